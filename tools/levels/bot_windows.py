#!/usr/bin/env python3
"""Measures a level bot's timing windows: for each action of assets/levels/<level>.input (a
key pressed and let go, or a stop), how many frames it can be moved, earlier or later, with
the rest of the bot as it is, and the level still cleared with the hero never dead. Prints
each action's window and the narrowest. An action the level clears without (a throw "in
case") has no limit within the frames tried and is left out of the narrowest.
Usage: python3 tools/levels/bot_windows.py LEVEL [REACH] [build/app/fruitrun]
(REACH: the frames tried either way, 12 unless given.)"""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from write_bot import ROOT, cleared, run  # noqa: E402


def actions(lines):
    """The bot's actions: pairs of line numbers (the press or stop, and its end)."""
    pairs, open_at = [], {}
    for i, line in enumerate(lines):
        words = line.split("#", 1)[0].split()
        if len(words) != 3 or not words[0].isdigit():
            continue
        frame, how, key = words
        if key == "D" and int(frame) == 0:
            continue  # running right all the way
        start = (how == "down") != (key == "D")  # D's stops begin with "up"
        if start:
            open_at[key] = i
        elif key in open_at:
            pairs.append((open_at.pop(key), i))
    return pairs


def shifted(lines, pair, by):
    out = list(lines)
    for i in pair:
        frame, rest = out[i].split(" ", 1)
        out[i] = f"{int(frame) + by} {rest}"
    return sorted(out, key=lambda line: int(line.split()[0]) if line[:1].isdigit() else -1)


def clears(game, level, lines, frames, tmp):
    end, dead = cleared([f for f in run(game, level, lines, frames, tmp) if f["scene"] == level], level)
    return end is not None and (dead is None or dead > end)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    level = sys.argv[1]
    reach = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    game = sys.argv[3] if len(sys.argv) > 3 else os.path.join(ROOT, "build", "app", "fruitrun")
    with open(os.path.join(ROOT, "assets", "levels", f"{level}.input")) as f:
        lines = [line.rstrip("\n") for line in f]
    end = int(lines[0].rsplit("frame", 1)[1].strip(" ."))
    frames = end + 120
    narrowest = None
    with tempfile.TemporaryDirectory() as tmp:
        for pair in actions(lines):
            ok = {0: True}
            for step in (-1, 1):
                for by in range(step, step * (reach + 1), step):
                    ok[by] = clears(game, level, shifted(lines, pair, by), frames, tmp)
                    if not ok[by]:
                        break
            low = min(b for b in ok if ok[b] and all(ok.get(k, False) for k in range(b, 1)))
            high = max(b for b in ok if ok[b] and all(ok.get(k, False) for k in range(0, b + 1)))
            bounded = not ok.get(-reach, False) or not ok.get(reach, False)
            width = high - low + 1
            what = lines[pair[0]].split("#", 1)[1].strip() if "#" in lines[pair[0]] else lines[pair[0]]
            print(f"{width:3d} frames ({low:+d} to {high:+d}){'' if bounded else ' or more'}: {what}")
            if bounded and (narrowest is None or width < narrowest[0]):
                narrowest = (width, what)
    if narrowest:
        print(f"{level}: narrowest window {narrowest[0]} frames ({narrowest[1]})")


if __name__ == "__main__":
    main()
