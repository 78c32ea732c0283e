#!/usr/bin/env python3
"""Measures a level's timing windows from its bot (assets/levels/<level>.input): for each of
its actions (a key pressed or let go at a mark, with its release or resumption), how many frames
earlier and later it can come, the other actions staying where they are, with the level still
cleared without a death. The window is earlier + later + 1 frames, up to a cap; the narrowest
ones are what a player must hit. Runs the game headless, a few runs side by side.
Usage: python3 tools/levels/windows.py LEVEL [build/app/fruitrun]"""
import os
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
from write_bot import cleared, run  # noqa: E402

CAP = 30  # frames looked at either way


def read(path):
    """The input's lines as (frame, rest) and the frame its first comment says it clears at."""
    lines, clears = [], None
    for raw in open(path):
        raw = raw.rstrip("\n")
        if raw.startswith("#"):
            if clears is None and "clears the level at frame" in raw:
                clears = int(raw.rsplit(" ", 1)[1].rstrip("."))
            continue
        frame, rest = raw.split(" ", 1)
        lines.append((int(frame), rest))
    return lines, clears


def actions(lines):
    """(the indexes of the lines that move with the action, what it is for). A key pressed
    moves with its release; a stop (D let go) with everything after it, since every later
    action waits on where the hero is when he runs on."""
    out = []
    for i, (_, rest) in enumerate(lines):
        if "# x " not in rest:
            continue
        key = rest.split()[1]
        end = next(j for j in range(i + 1, len(lines)) if lines[j][1].split()[1] == key)
        moved = range(i, len(lines)) if key == "D" else (i, end)
        out.append((tuple(moved), rest.split("# ", 1)[1]))
    return out


def clears_with(game, level, lines, frames, shift):
    moved = [f"{f + shift.get(i, 0)} {rest}" for i, (f, rest) in enumerate(lines)]
    with tempfile.TemporaryDirectory() as tmp:
        end, dead = cleared(run(game, level, sorted(moved, key=lambda l: int(l.split()[0])), frames, tmp), level)
    return end is not None and (dead is None or dead > end)


def reach(game, level, lines, frames, action, sign):
    """How many frames the action can move in direction `sign` (1 later, -1 earlier)."""
    moved, _ = action
    ok, step = 0, 1
    while step <= CAP and clears_with(game, level, lines, frames + CAP, {i: sign * step for i in moved}):
        ok, step = step, step * 2
    bad = min(step, CAP + 1)
    while bad - ok > 1:
        mid = (ok + bad) // 2
        if clears_with(game, level, lines, frames + CAP, {i: sign * mid for i in moved}):
            ok = mid
        else:
            bad = mid
    return ok


def window(args):
    game, level, lines, frames, action = args
    return action[1], reach(game, level, lines, frames, action, -1), reach(game, level, lines, frames, action, 1)


def main():
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    lines, clears = read(os.path.join(ROOT, "assets", "levels", level + ".input"))
    frames = clears + 120
    jobs = [(game, level, lines, frames, a) for a in actions(lines)]
    with ProcessPoolExecutor(max_workers=6) as pool:
        results = list(pool.map(window, jobs))
    for why, early, late in sorted(results, key=lambda r: r[1] + r[2]):
        width = early + late + 1
        print(f"{width:3d} frames ({early} earlier, {late} later): {why}")
    narrow = min(results, key=lambda r: r[1] + r[2])
    print(f"{level}: narrowest window {narrow[1] + narrow[2] + 1} frames: {narrow[0]}")


if __name__ == "__main__":
    main()
