#!/usr/bin/env python3
"""Prints a level's figures from its course script and a headless run of its bot: length in
seconds, enemies by kind, pits (by width), fruit, checkpoints, the lowest vitality on the way,
and how much of the hero's way runs more than two tiles above or below the level's most common
ground height (the share of the x travelled, from the trace).
Usage: python3 tools/levels/figures.py LEVEL [build/app/fruitrun]"""
import collections
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ENEMIES = {"Snail", "Spider", "Bat", "Crow", "Frog", "Pig", "Skull", "Boulder", "Icicle", "Fire",
           "Octopus", "Snake", "Swordfish", "Coyote", "BossBody"}


def pits(c):
    """Widths of the pits (runs of columns without ground) before the exit."""
    exit_col = next((o["col"] for o in c.objects if o["kind"] == "Exit"), len(c.h))
    out, run = [], 0
    for x, h in enumerate(c.h[:int(exit_col)]):
        if h == 0:
            run += 1
        elif run:
            out.append(run)
            run = 0
    return out


def main():
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    sys.path.insert(0, HERE)
    c = importlib.import_module("make_" + level.replace("-", "_")).build()
    kinds = collections.Counter(o["kind"] for o in c.objects if o["kind"] in ENEMIES)
    fruit = sum(1 for o in c.objects if o["kind"].startswith(("Fruit", "HiddenFruit")))
    eggs = sum(1 for o in c.objects if o["kind"] == "Egg")
    checkpoints = sum(1 for o in c.objects if o["kind"] == "Checkpoint")
    heights = [h for h in c.h if h]
    common = collections.Counter(heights).most_common(1)[0][0] * 0.16
    with tempfile.TemporaryDirectory() as tmp:
        trace = os.path.join(tmp, "trace")
        subprocess.run([game, "--headless", "--scene", level, "--frames", "40000", "--until-scene", "EndScene",
                        "--input", os.path.join(ROOT, "assets", "levels", level + ".input"),
                        "--trace", trace, "--data-dir", tmp], check=True, capture_output=True)
        frames = [json.loads(line) for line in open(trace)]
    play = [f for f in frames if f["scene"] == level and f["player"]]
    end = next((f["frame"] for f in play if f["levelCleared"]), play[-1]["frame"])
    lowest = min(f["vitalityCount"] for f in play if f["frame"] <= end)
    way = off = 0.0
    for a, b in zip(play, play[1:]):
        if b["frame"] > end:
            break
        dx = abs(b["player"]["x"] - a["player"]["x"])
        way += dx
        if abs(b["player"]["y"] - 0.15 - common) > 0.32 + 0.005:
            off += dx
    widths = collections.Counter(pits(c))
    print(f"{level}: cleared at frame {end} ({end / 60:.0f} s); map {c.col * 0.16:.1f} units")
    print(f"  enemies {dict(kinds)}; eggs {eggs}; fruit {fruit}; checkpoints {checkpoints}")
    print(f"  pits {sum(widths.values())} by width in tiles {dict(sorted(widths.items()))}")
    print(f"  lowest vitality {lowest}; away from the common ground ({common:.2f}): {100 * off / max(way, 1e-9):.0f} % of the way")


if __name__ == "__main__":
    main()
