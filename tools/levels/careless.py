#!/usr/bin/env python3
"""Plays a level as a careless player would, over all his lives, and prints how far he got:
he holds run all the way; jumps 0.15 units before a pit's edge, 0.3 before a step up of two
tiles or more, 0.45 before an enemy's place in the map, or when he has not moved for 8 frames;
throws every 21 frames while an enemy's place lies within 3 units ahead. He reacts to what
the game shows, so the input is found a press at a time: the game runs headless with the
presses so far, and the next press goes on the first later frame its rule asks for (each rule
fires once per pass of its place, again after a death brings him back before it).
Usage: python3 tools/levels/careless.py LEVEL [build/app/fruitrun]"""
import importlib
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from course import x_of  # noqa: E402
from write_bot import ROOT, run  # noqa: E402

ENEMIES = {"Bat", "Boulder", "Coyote", "Crow", "Fire", "Frog", "Octopus", "Pig", "PotFrog", "Skull", "Snail",
           "Snake", "Spider", "Swordfish", "BossBody", "ForestBoss"}
JUMP_HELD, THROW_EVERY, STUCK = 10, 21, 8


def places(course):
    """The places a careless player jumps at: (x where he jumps, what)."""
    out = []
    h = course.h
    for col in range(1, len(h)):
        if h[col] == 0 and h[col - 1] > 0:
            out.append((x_of(col) - 0.15, f"pit at {x_of(col):.2f}"))
        elif h[col - 1] > 0 and h[col] - h[col - 1] >= 2:
            out.append((x_of(col) - 0.3, f"step at {x_of(col):.2f}"))
    for o in course.objects:
        if o["kind"] in ENEMIES:
            out.append((x_of(o["col"]) + 0.08 - 0.45, f"{o['kind']} at {x_of(o['col']):.2f}"))
    return sorted(out)


def next_press(frames, after, jumps, enemies, last_throw):
    """The first frame after `after` on which a rule asks for a press: (frame, key)."""
    passed = set()
    still, last_x = 0, None
    for f in frames:
        p = f["player"]
        if f["isDead"] or not p:
            passed.clear()
            still, last_x = 0, None
            continue
        x = p["x"]
        if last_x is not None and abs(x - last_x) < 1e-4:
            still += 1
        else:
            still = 0
        last_x = x
        # Places behind him count as passed; a death that puts him before them again re-arms them.
        for i, (at, _) in enumerate(jumps):
            if x < at:
                passed.discard(i)
        if f["frame"] <= after:
            passed.update(i for i, (at, _) in enumerate(jumps) if x >= at)
            continue
        if p["below"]:
            for i, (at, _) in enumerate(jumps):
                if x >= at and i not in passed:
                    return f["frame"], "Space"
            if still >= STUCK:
                return f["frame"], "Space"
        passed.update(i for i, (at, _) in enumerate(jumps) if x >= at)
        if f["frame"] - last_throw >= THROW_EVERY and any(0 <= e - x <= 3 for e in enemies):
            return f["frame"], "F"
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    course = importlib.import_module("make_" + level.replace("-", "_")).build()
    exit_x = next((x_of(o["col"]) for o in course.objects if o["kind"] in ("Exit", "BossBody")), course.x)
    jumps = places(course)
    enemies = [x_of(o["col"]) for o in course.objects if o["kind"] in ENEMIES]
    lines, after, last_throw = ["0 down D"], 0, -THROW_EVERY
    limit = int(course.x * 60 * 3) + 1200  # every life at running speed, the cards between
    with tempfile.TemporaryDirectory() as tmp:
        while True:
            trace = run(game, level, lines, limit, tmp)
            frames = [f for f in trace if f["scene"] == level]
            press = next_press(frames, after, jumps, enemies, last_throw)
            if press is None or any(f["levelCleared"] for f in frames if f["frame"] <= press[0]):
                break
            at, key = press
            held = JUMP_HELD if key == "Space" else 3
            lines += [f"{at + 1} down {key}", f"{at + 1 + held} up {key}"]
            after = at + 1
            if key == "F":
                last_throw = at + 1
        furthest = max((f["player"]["x"] for f in frames if f["player"]), default=0)
        won = any(f["levelCleared"] for f in frames)
    share = 100 if won else min(100, round(100 * furthest / exit_x))
    print(f"{level}: the careless player {'clears it' if won else f'gets {furthest:.1f} of {exit_x:.1f} units'}"
          f" ({share} %), {len(lines) // 2} presses")


if __name__ == "__main__":
    main()
