#!/usr/bin/env python3
"""The timing windows of a level's bot: for each action of assets/levels/<level>.input (a key
pressed and let go, or a stop), how many frames it can move, earlier or later, with the rest
kept, and the level still cleared without a death. Prints each action's window and the
narrowest. Usage: python3 tools/levels/windows.py LEVEL [--widest N] (N: frames tried each
way, default 6)"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
from write_bot import cleared, run  # noqa: E402


def actions(lines):
    """(index of the line that starts it, index of the line that ends it, what for)."""
    out = []
    for i, line in enumerate(lines):
        if "# x" in line and not line.startswith("#") and i + 1 < len(lines):
            out.append((i, i + 1, line.split("# x", 1)[1].strip()))
    return out


def shifted(lines, act, by):
    out = list(lines)
    for i in act[:2]:
        frame, rest = out[i].split(" ", 1)
        out[i] = f"{int(frame) + by} {rest}"
    return out


def main():
    level = sys.argv[1]
    widest = int(sys.argv[sys.argv.index("--widest") + 1]) if "--widest" in sys.argv else 6
    game = os.path.join(ROOT, "build", "app", "fruitrun")
    with open(os.path.join(ROOT, "assets", "levels", f"{level}.input")) as f:
        lines = [l.rstrip("\n") for l in f]
    end = int(lines[0].split("at frame ")[1].rstrip("."))
    narrowest = None
    with tempfile.TemporaryDirectory() as tmp:
        def clears(trial):
            frames = [f for f in run(game, level, trial, end + 120, tmp) if f["scene"] == level]
            done, dead = cleared(frames, level)
            return done is not None and (dead is None or dead > done)

        for act in actions(lines):
            span = 1
            for sign in (-1, 1):
                for by in range(1, widest + 1):
                    if not clears(shifted(lines, act, sign * by)):
                        break
                    span += 1
            print(f"{level}: {span:2d} frames{'+' if span == 2 * widest + 1 else ' '} x {act[2]}", flush=True)
            if narrowest is None or span < narrowest[0]:
                narrowest = (span, act[2])
    print(f"{level}: narrowest window {narrowest[0]} frames ({narrowest[1]})")


if __name__ == "__main__":
    main()
