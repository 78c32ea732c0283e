#!/usr/bin/env python3
"""Writes a level's bot (its scripted input, assets/levels/<level>.input) from the marks its
make_<level>.py script sets along the course: the hero holds "D" (run right) all the way, and
each action happens on the first frame the hero's x reaches its mark, found by running the game
headless and reading its trace, one action at a time. A key written "-D" lets go of D for the
frames given (the hero stands and waits); "?D" lets go of D and waits for something that
keeps its own time (a spider on its thread): the script tries waits up to the frames given,
keeps those after which the hero stands at the next mark alive, and takes the middle of the
first run of them, so a few frames either way still work. At the end the script checks that the level is
cleared without a death and writes the input file with a comment per action.
Usage: python3 tools/levels/write_bot.py LEVEL [build/app/fruitrun]"""
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def run(game, level, lines, frames, tmp):
    inp = os.path.join(tmp, "bot.input")
    with open(inp, "w") as f:
        f.write("\n".join(lines) + "\n")
    trace = os.path.join(tmp, "trace")
    data = tempfile.mkdtemp(dir=tmp)
    subprocess.run([game, "--headless", "--scene", level, "--frames", str(frames), "--input", inp,
                    "--trace", trace, "--data-dir", data], check=True, capture_output=True)
    with open(trace) as f:
        return [json.loads(line) for line in f]


def cleared(frames, level):
    """The first frame the level is cleared, and the first the hero is dead (None: never)."""
    in_level = [f for f in frames if f["scene"] == level]
    end = next((f["frame"] for f in in_level if f["levelCleared"]), None)
    dead = next((f["frame"] for f in in_level if f["isDead"]), None)
    return end, dead


STEP = 6  # frames between the waits tried


def next_mark(course, mark):
    """Where the hero must get to alive after a wait: the next mark, or the exit."""
    later = [m[0] for m in course.marks if m[0] > mark]
    return min(later) if later else None


def best_wait(game, level, lines, frames_max, tmp, at, key, longest, goal):
    alive = []
    for wait in range(STEP, longest + 1, STEP):
        trial = lines + [f"{at + 1} up {key}", f"{at + 1 + wait} down {key}"]
        frames = [f for f in run(game, level, trial, frames_max, tmp) if f["scene"] == level]
        if goal is None:
            ok = cleared(frames, level)[0] is not None and cleared(frames, level)[1] is None
        else:
            # Standing there: a hero who falls past the mark into a pit does not count.
            reach = next((f for f in frames if f["frame"] > at and f["player"] and f["player"]["x"] >= goal
                          and f["player"]["below"]), None)
            ok = reach is not None and not any(f["isDead"] for f in frames if f["frame"] <= reach["frame"])
        alive.append(ok)
        if alive[-1] is False and any(alive):
            break
    if not any(alive):
        return None
    first = alive.index(True)
    block = first
    while block + 1 < len(alive) and alive[block + 1]:
        block += 1
    return STEP * (1 + (first + block) // 2)


def give_up(level, lines, why):
    """Stops with the reason, leaving the input so far beside the temporary files to look at."""
    kept = os.path.join(tempfile.gettempdir(), f"{level}.input.failed")
    with open(kept, "w") as f:
        f.write("\n".join(lines) + "\n")
    sys.exit(f"{level}: {why} (the input so far: {kept})")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    sys.path.insert(0, HERE)
    course = importlib.import_module("make_" + level.replace("-", "_")).build()
    # Enough frames to walk the whole map at a third of the running speed.
    frames_max = int(course.x * 60 * 3)
    lines = ["0 down D  # run right all the way"]
    with tempfile.TemporaryDirectory() as tmp:
        for mark, key, held, why in course.marks:
            frames = run(game, level, lines, frames_max, tmp)
            at = next((f["frame"] for f in frames
                       if f["scene"] == level and f["player"] and f["player"]["x"] >= mark), None)
            if at is None:
                last = [f for f in frames if f["scene"] == level][-1]
                give_up(level, lines, f"never reached x {mark} ({why}); stopped at {last['player']} frame {last['frame']}")
            if key.startswith("?"):
                wait = best_wait(game, level, lines, frames_max, tmp, at, key[1:], held, next_mark(course, mark))
                if wait is None:
                    give_up(level, lines, f"no wait at x {mark} lets the hero on ({why})")
                lines.append(f"{at + 1} up {key[1:]}  # x {mark}: {why}")
                lines.append(f"{at + 1 + wait} down {key[1:]}")
            elif key.startswith("-"):
                lines.append(f"{at + 1} up {key[1:]}  # x {mark}: {why}")
                lines.append(f"{at + 1 + held} down {key[1:]}")
            else:
                lines.append(f"{at + 1} down {key}  # x {mark}: {why}")
                lines.append(f"{at + 1 + held} up {key}")
        frames = run(game, level, lines, frames_max, tmp)
        end, dead = cleared(frames, level)
        if end is None or (dead is not None and dead <= end):
            last = [f for f in frames if f["scene"] == level][-1]
            give_up(level, lines, f"not cleared (dead at {dead}); last {last}")
    lines.insert(0, f"# Level {level}'s bot, written by tools/levels/write_bot.py {level}: "
                    f"it clears the level at frame {end}.")
    lines.append(f"{end + 60} up D")
    out = os.path.join(ROOT, "assets", "levels", f"{level}.input")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{level}: cleared at frame {end}; wrote {out}")


if __name__ == "__main__":
    main()
