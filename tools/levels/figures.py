#!/usr/bin/env python3
"""Prints a level's figures as its bot plays it from a fresh record: the frame it is cleared
at, the lowest vitality on the way, the share of the columns the hero stands on more than two
tiles above or below the most common height he stands at (the "not a corridor" figure), and
from its course script the enemies by kind, eggs, pits by width and fruit.
Usage: python3 tools/levels/figures.py LEVEL [build/app/fruitrun]"""
import collections
import importlib
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from careless import ENEMIES  # noqa: E402
from course import T  # noqa: E402
from write_bot import ROOT, cleared, run  # noqa: E402


def stand_heights(frames):
    """The height (tiles, from the first column's) the hero stands at on each column he stands on."""
    heights = {}
    for f in frames:
        p = f["player"]
        if p and p["below"]:
            heights.setdefault(int(p["x"] * 100 // T), round(p["y"] * 100 / T))
    return heights


def main():
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    course = importlib.import_module("make_" + level.replace("-", "_")).build()
    with open(os.path.join(ROOT, "assets", "levels", f"{level}.input")) as f:
        lines = f.read().splitlines()
    with tempfile.TemporaryDirectory() as tmp:
        frames = [f for f in run(game, level, lines, int(course.x * 60 * 3), tmp) if f["scene"] == level]
    end, dead = cleared(frames, level)
    way = [f for f in frames if end is None or f["frame"] <= end]
    heights = stand_heights(way)
    common = collections.Counter(heights.values()).most_common(1)[0][0]
    off = sum(1 for h in heights.values() if abs(h - common) > 2)
    pits, width = collections.Counter(), 0
    for h in course.h + [1]:
        if h == 0:
            width += 1
        elif width:
            pits[width], width = pits[width] + 1, 0
    kinds = collections.Counter(o["kind"] for o in course.objects if o["kind"] in ENEMIES)
    eggs = [o["name"] for o in course.objects if o["kind"] == "Egg"]
    fruit = sum(1 for o in course.objects if o["kind"].startswith("Fruit"))
    print(f"{level}: cleared at frame {end} ({end / 60:.0f} s), dead at {dead}; map {course.x:.1f} units, "
          f"{course.height} tiles high")
    print(f"  lowest vitality {min(f['vitalityCount'] for f in way)}; off the common height "
          f"{100 * off / len(heights):.1f} % of {len(heights)} columns")
    print(f"  enemies {dict(kinds)}; eggs {eggs}; fruit {fruit}; pits {dict(sorted(pits.items()))}")


if __name__ == "__main__":
    main()
