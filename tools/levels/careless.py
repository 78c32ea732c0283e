#!/usr/bin/env python3
"""Plays a level as a careless player would and prints how far he gets: he holds run all the
way; jumps 0.15 units before a pit's edge, 0.3 before a step up of two tiles or more, 0.45
before an enemy's place in the map, or when stuck for 8 frames; throws every 21 frames while
an enemy's place is within 3 units ahead; and plays all his lives. The places come from the
level's course script; the game runs headless, and each action is added on the frame the trace
of the run so far calls for it, then the run is played again from the start.
Usage: python3 tools/levels/careless.py LEVEL [build/app/fruitrun]"""
import importlib
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
from course import x_of  # noqa: E402
from figures import ENEMIES  # noqa: E402
from write_bot import run  # noqa: E402

PIT, STEP, ENEMY, RANGE, THROW_EVERY, STUCK = 0.15, 0.3, 0.45, 3.0, 21, 8
JUMP_HELD = 10


def places(c):
    """The x of each pit's near edge, each step up of two tiles or more, and each enemy."""
    pits, steps = [], []
    for col in range(1, len(c.h)):
        if c.h[col - 1] and not c.h[col]:
            pits.append(x_of(col))
        elif c.h[col - 1] and c.h[col] - c.h[col - 1] >= 2:
            steps.append(x_of(col))
    enemies = [x_of(o["col"]) + 0.08 for o in c.objects if o["kind"] in ENEMIES]
    return pits, steps, enemies


def next_action(frames, after, pits, steps, enemies, level):
    """The first frame from `after` on at which a rule acts, and the key, or None."""
    used, last_throw, life, still, last_x, was_dead = set(), -THROW_EVERY, 0, 0, None, False
    for f in frames:
        if f["scene"] != level or not f["player"]:
            continue
        if f["isDead"]:
            if not was_dead:  # a life lost: the next starts afresh at its checkpoint
                life += 1
                last_x, still, was_dead = None, 0, True
            continue
        was_dead = False
        x = f["player"]["x"]
        still = still + 1 if last_x is not None and abs(x - last_x) < 1e-4 else 0
        last_x = x
        fired = None
        for kind, marks, ahead in (("pit", pits, PIT), ("step", steps, STEP), ("enemy", enemies, ENEMY)):
            for k, at in enumerate(marks):
                if (kind, k, life) not in used and at - ahead <= x < at:
                    used.add((kind, k, life))
                    fired = fired or "Space"
        if still >= STUCK:
            still = 0
            fired = fired or "Space"
        if not fired and f["frame"] - last_throw >= THROW_EVERY and any(x < e <= x + RANGE for e in enemies):
            last_throw = f["frame"]
            fired = "F"
        if fired and f["frame"] >= after:
            return f["frame"], fired
    return None


def main():
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    c = importlib.import_module("make_" + level.replace("-", "_")).build()
    pits, steps, enemies = places(c)
    exit_x = next((x_of(o["col"]) for o in c.objects if o["kind"] in ("Exit", "BossBody")), x_of(len(c.h)))
    frames_max = int(c.x * 60 * 4)
    lines, after = ["0 down D"], 0
    with tempfile.TemporaryDirectory() as tmp:
        while True:
            # Played only as far as the next action needs, further when none comes.
            length, act = after + 900, None
            while act is None:
                frames = run(game, level, lines, min(length, frames_max), tmp)
                act = next_action(frames, after, pits, steps, enemies, level)
                if act is not None or length >= frames_max or len(frames) < min(length, frames_max):
                    break
                length *= 2
            if act is None:
                break
            at, key = act
            held = JUMP_HELD if key == "Space" else 3
            lines += [f"{at + 1} down {key}", f"{at + 1 + held} up {key}"]
            lines.sort(key=lambda l: int(l.split()[0]))
            after = at + 1
    in_level = [f for f in frames if f["scene"] == level and f["player"]]
    furthest = max(f["player"]["x"] for f in in_level)
    cleared = any(f["levelCleared"] for f in in_level)
    share = 100 if cleared else min(100, round(100 * furthest / exit_x))
    deaths, was = [], False
    for f in in_level:
        if f["isDead"] and not was:
            deaths.append(round(f["player"]["x"], 1))
        was = f["isDead"]
    print(f"{level}: the careless player {'clears it' if cleared else 'does not clear it'}; "
          f"he gets {share} % of the way (x {furthest:.1f} of {exit_x:.1f}); lives lost at x {deaths}")


if __name__ == "__main__":
    main()
