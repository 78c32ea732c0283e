#!/usr/bin/env python3
"""Helps write a level's bot (its scripted input): the hero holds "D" (run right) all the way;
each action below happens on the first frame the hero's x reaches its mark, found by running
the game headless and reading its trace, one action at a time. Writes the input file with a
comment per action. Usage: python3 tools/levels/write_bot.py [build/app/fruitrun]"""
import json, os, subprocess, sys, tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GAME = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "app", "fruitrun")
OUT = os.path.join(ROOT, "assets", "levels", "1-1.input")
FRAMES = 6000

# (x mark, key, frames held, what for). Marks lie ahead of each obstacle by a margin, so a
# few frames early or late still clear it (a running jump is 0.7 long and 0.7 high).
ACTIONS = [
    (5.00, "Space", 10, "jump the first pit (5.12 to 5.60)"),
    (7.70, "Space", 10, "jump up the step at 8.16 (0.32 high)"),
    (12.5, "F", 3, "throw the hammer picked up at 12.4"),
    (14.0, "F", 3, "and again"),
    (21.2, "F", 3, "throw at the snail that wakes at 24.4"),
    (22.2, "F", 3, "and again, in case the first throw missed"),
    (25.17, "Space", 10, "jump the pit 25.28 to 25.76"),
    (35.57, "Space", 10, "jump the pit on the hill, 35.68 to 36.16"),
    (41.65, "Space", 10, "jump onto the springboard at the foot of the wall at 42.24"),
    (41.95, "Space", 10, "again, in case he stopped short against the board"),
    (51.35, "Space", 12, "jump up through the one-way plank 51.52 to 53.44"),
    (62.93, "Space", 10, "jump the pit 63.04 to 63.52"),
    (74.44, "F", 3, "throw at the pig that wakes at 78.0 and walks to meet him"),
    (75.24, "F", 3, "and again, in case the first throw missed"),
    (78.45, "Space", 10, "jump the pit 78.56 to 79.04"),
    (79.89, "Space", 10, "jump up the step at 80.32"),
    (83.09, "Space", 10, "jump the pit 83.20 to 83.68"),
]


def run(lines, frames, tmp):
    inp = os.path.join(tmp, "bot.input")
    with open(inp, "w") as f:
        f.write("\n".join(lines) + "\n")
    trace = os.path.join(tmp, "trace")
    data = tempfile.mkdtemp(dir=tmp)
    subprocess.run([GAME, "--headless", "--scene", "1-1", "--frames", str(frames), "--input", inp,
                    "--trace", trace, "--data-dir", data], check=True, capture_output=True)
    with open(trace) as f:
        return [json.loads(line) for line in f]


def main():
    lines = ["0 down D  # run right all the way"]
    with tempfile.TemporaryDirectory() as tmp:
        for mark, key, held, why in ACTIONS:
            frames = run(lines, FRAMES, tmp)
            at = next((f["frame"] for f in frames if f["player"] and f["player"]["x"] >= mark), None)
            if at is None:
                last = frames[-1]["player"]
                sys.exit(f"never reached x {mark} ({why}); stopped at {last}")
            lines.append(f"{at + 1} down {key}  # x {mark}: {why}")
            lines.append(f"{at + 1 + held} up {key}")
        frames = run(lines, FRAMES, tmp)
        end = next((f["frame"] for f in frames if f["levelCleared"]), None)
        dead = next((f["frame"] for f in frames if f["isDead"]), None)
        if end is None or (dead is not None and dead <= end):
            sys.exit(f"not cleared (dead at {dead}); last {frames[-1]}")
        lines.insert(0, f"# Level 1-1's bot, written by tools/levels/write_bot.py: it clears the level at frame {end}.")
        lines.append(f"{end + 60} up D")
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"cleared at frame {end}; wrote {OUT}")


if __name__ == "__main__":
    main()
