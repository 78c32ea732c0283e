#!/usr/bin/env python3
"""A level's figures, from its course script and its bot's run: length, enemies by kind, pits by
width, fruit, checkpoints, how much of the way leaves the level's most common ground height,
the lowest vitality on the bot's way, and, with --careless, how far the careless player gets
(tools/levels/careless.py, which plays him). Usage: python3 tools/levels/figures.py LEVEL... [--careless]"""
import collections
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import careless  # noqa: E402
from course import T  # noqa: E402

FRUIT = {"Fruit50", "Fruit100", "Fruit200", "HiddenFruit50", "HiddenFruit100", "HiddenFruit200"}


def pits(h):
    """Widths of the runs of columns without ground."""
    out, run = [], 0
    for v in h + [1]:
        if v == 0:
            run += 1
        elif run:
            out.append(run)
            run = 0
    return out


def height_share(course):
    """Share of the way (ground columns from the hero's start to the exit) whose ground stands
    more than two tiles above or below the level's most common ground height, and that height."""
    hero = next(o["col"] for o in course.objects if o["kind"] == "Hero")
    end = next((o["col"] for o in course.objects if o["kind"] in ("Exit", "BossBody")), course.col)
    way = [v for v in course.h[hero:int(end)] if v]
    mode = collections.Counter(way).most_common(1)[0][0]
    return sum(1 for v in way if abs(v - mode) > 2) / len(way), mode


def stood_share(frames):
    """Share of the columns the hero stands on (ground, a deck, a platform: the first frame he
    stands on each) more than two tiles above or below the height he stands at most."""
    heights = {}
    for f in frames:
        p = f["player"]
        if p and p["below"]:
            heights.setdefault(int(p["x"] * 100 // T), round(p["y"] * 100 / T))
    mode = collections.Counter(heights.values()).most_common(1)[0][0]
    return sum(1 for h in heights.values() if abs(h - mode) > 2) / len(heights)


def bot_run(level, game, tmp):
    inp = os.path.join(ROOT, "assets", "levels", f"{level}.input")
    trace = os.path.join(tmp, "trace")
    subprocess.run([game, "--headless", "--scene", level, "--frames", "40000", "--input", inp, "--trace",
                    trace, "--data-dir", tempfile.mkdtemp(dir=tmp), "--until-scene", "EndScene"],
                   check=True, capture_output=True)
    with open(trace) as f:
        frames = [json.loads(line) for line in f]
    mine = [f for f in frames if f["scene"] == level]
    end = next((f["frame"] for f in mine if f["levelCleared"]), None)
    way = [f for f in mine if end is None or f["frame"] <= end]
    return end, min(f["vitalityCount"] for f in way), stood_share(way)


def main():
    levels = [a for a in sys.argv[1:] if not a.startswith("--")]
    game = os.path.join(ROOT, "build", "app", "fruitrun")
    for level in levels:
        course = importlib.import_module("make_" + level.replace("-", "_")).build()
        kinds = collections.Counter(o["kind"] for o in course.objects)
        enemies = {k: n for k, n in sorted(kinds.items()) if k in careless.ENEMIES | {"Icicle", "Eggplant"}}
        widths = collections.Counter(pits(course.h))
        share, mode = height_share(course)
        with tempfile.TemporaryDirectory() as tmp:
            end, low, stood = bot_run(level, game, tmp)
            line = (f"{level}: {end / 60:.0f} s ({end} frames); enemies {enemies}; pits by width "
                    f"{dict(sorted(widths.items()))}; fruit {sum(kinds[k] for k in FRUIT)}; checkpoints "
                    f"{kinds['Checkpoint']}; {share * 100:.0f} % of the way over 2 tiles off {mode} "
                    f"({stood * 100:.1f} % where he stands, decks and platforms too); "
                    f"lowest vitality {low}; map {getattr(course, 'height', 20)} tiles high")
            if "--careless" in sys.argv:
                said = subprocess.run([sys.executable, os.path.join(HERE, "careless.py"), level, game],
                                      check=True, capture_output=True, text=True).stdout.strip()
                line += "; " + said.split(": ", 1)[1]
        print(line)


if __name__ == "__main__":
    main()
