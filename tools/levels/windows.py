#!/usr/bin/env python3
"""Measures a level's timing windows from its bot (assets/levels/<level>.input): for each
action the bot takes (a key pressed and let go, with the comment its mark gave), how many
frames earlier and later it can come, everything else as it is, and the level still clears
without a death. Prints each action's window (frames it can move, its own frame included)
and the narrowest. Runs the game headless, several plays side by side.
Usage: python3 tools/levels/windows.py LEVEL [build/app/fruitrun]"""
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
REACH = 15  # frames tried each way


def read(level):
    """The input's lines and its actions: (index of the press line, index of the release line).
    write_bot.py writes each action as two lines, the first with its mark's comment; a stop
    ("up D") counts as an action too, the first line's "run right all the way" does not."""
    with open(os.path.join(ROOT, "assets", "levels", level + ".input")) as f:
        lines = f.read().splitlines()
    actions = [(i, i + 1) for i, line in enumerate(lines)
               if "#" in line and not line.startswith("#") and not line.startswith("0 ")]
    return lines, actions


def clears(game, level, lines, frames):
    with tempfile.TemporaryDirectory() as tmp:
        inp, trace = os.path.join(tmp, "bot.input"), os.path.join(tmp, "trace")
        with open(inp, "w") as f:
            f.write("\n".join(lines) + "\n")
        subprocess.run([game, "--headless", "--scene", level, "--frames", str(frames), "--input", inp,
                        "--trace", trace, "--data-dir", tmp], check=True, capture_output=True)
        play = [json.loads(line) for line in open(trace)]
    play = [f for f in play if f["scene"] == level]
    end = next((f["frame"] for f in play if f["levelCleared"]), None)
    dead = next((f["frame"] for f in play if f["isDead"]), None)
    return end is not None and (dead is None or dead > end)


def shifted(lines, action, d):
    out = list(lines)
    for i in action:
        frame, rest = out[i].split(" ", 1)
        out[i] = f"{int(frame) + d} {rest}"
    return out


def window(game, level, lines, action, frames):
    """Frames the action can come earlier and later and the level still clears."""
    def reach(sign):
        for d in range(1, REACH + 1):
            if not clears(game, level, shifted(lines, action, sign * d), frames):
                return d - 1
        return REACH
    return reach(-1), reach(1)


def main():
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    lines, actions = read(level)
    end = int(lines[0].rsplit("frame", 1)[1].strip(" .\n"))
    frames = end + 120
    with ThreadPoolExecutor(max_workers=6) as pool:
        results = list(pool.map(lambda a: window(game, level, lines, a, frames), actions))
    narrowest = None
    for (press, _), (early, late) in zip(actions, results):
        size = early + late + 1
        why = lines[press].split("#", 1)[1].strip()
        capped = "+" if early == REACH or late == REACH else ""
        print(f"{size:3d}{capped:1s} frames (-{early} +{late})  {why}")
        if narrowest is None or size < narrowest[0]:
            narrowest = (size, why)
    print(f"{level}: narrowest window {narrowest[0]} frames ({narrowest[1]})")


if __name__ == "__main__":
    main()
