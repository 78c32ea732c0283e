#!/usr/bin/env python3
"""Writes a level's bot (its scripted input, assets/levels/<level>.input) from the marks its
make_<level>.py script sets along the course: the hero holds "D" (run right) all the way, and
each action happens on the first frame the hero's x reaches its mark, found by running the game
headless and reading its trace, one action at a time. A key written "-D" lets go of D for the
frames given (the hero stands and waits); "?D" lets go of D and waits for something that keeps
its own time (a spider on its thread, a platform): the script tries waits up to the frames
given, keeps those after which the hero stands alive at the next mark (or where the course
says), and takes the middle of the first run of them, so a few frames either way still work;
"wait" presses nothing and holds the next mark back for the frames given. Each mark is looked
for after the action before it (after a wait, after its end), so marks where the hero stands
(throws while he waits, a jump once a stop is over) come one after the other.
At the end the script checks that the level is cleared without a death and writes the input
file with a comment per action.
With --checkpoint N the bot starts at checkpoint N's start position, from the record the
title's shortcut leaves (stage and level of LEVEL, 2 lives, that checkpoint, the weapon
--weapon gives), takes only the marks past that start and is written to
assets/levels/<level>-checkpointN.input.
Usage: python3 tools/levels/write_bot.py LEVEL [build/app/fruitrun] [--checkpoint N [--weapon W]]"""
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


RECORD = None  # the save record each run starts from (its eight values), or None: no record


def run(game, level, lines, frames, tmp):
    inp = os.path.join(tmp, "bot.input")
    with open(inp, "w") as f:
        f.write("\n".join(lines) + "\n")
    trace = os.path.join(tmp, "trace")
    data = tempfile.mkdtemp(dir=tmp)
    if RECORD is not None:
        tool = os.path.join(os.path.dirname(game), "..", "tools", "fruitrun-save")
        subprocess.run([tool, "write", os.path.join(data, "save.sgd"), *map(str, RECORD)], check=True,
                       capture_output=True)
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


class Bot:
    """Places a level's actions one mark at a time, each on the frame a run of the game so far
    shows the hero reaching its mark."""

    def __init__(self, game, level, course, tmp):
        self.game, self.level, self.course, self.tmp = game, level, course, tmp
        # Enough frames to walk the whole map at a third of the running speed.
        self.frames_max = int(course.x * 60 * 3)

    def frames(self, lines):
        return [f for f in run(self.game, self.level, lines, self.frames_max, self.tmp) if f["scene"] == self.level]

    def place(self, lines, marks, after=0):
        """The lines with the actions of `marks` added, each looked for from frame `after` on and
        after the action before it; None with the reason when one cannot be placed. Leaves in
        `self.after` the frame from which the next mark is looked for."""
        lines = list(lines)
        for mark, key, held, why in marks:
            frames = self.frames(lines)
            at = next((f["frame"] for f in frames
                       if f["frame"] >= after and f["player"] and f["player"]["x"] >= mark), None)
            if at is None:
                last = frames[-1]
                return None, f"never reached x {mark} ({why}); stopped at {last['player']} frame {last['frame']}"
            if key.startswith("?"):
                longest, until = held
                wait = self.best_wait(lines, at, key[1:], longest, mark, until)
                if wait is None:
                    return None, f"no wait at x {mark} lets the hero on ({why})"
                lines.append(f"{at + 1} up {key[1:]}  # x {mark}: {why}")
                lines.append(f"{at + 1 + wait} down {key[1:]}")
                after = at + 1 + wait
                continue
            elif key == "wait":
                lines.append(f"# {at + 1} to {at + 1 + held}, x {mark}: {why}")
                after = at + 1 + held
                continue
            elif key.startswith("-"):
                lines.append(f"{at + 1} up {key[1:]}  # x {mark}: {why}")
                lines.append(f"{at + 1 + held} down {key[1:]}")
            else:
                lines.append(f"{at + 1} down {key}  # x {mark}: {why}")
                lines.append(f"{at + 1 + held} up {key}")
            after = at + 1
        self.after = after
        return lines, None

    def best_wait(self, lines, at, key, longest, mark, until):
        """The wait after which the hero stands alive at `until` (default: the next mark),
        with the actions of the marks on the way placed after it."""
        later = [m for m in self.course.marks if m[0] > mark]
        goal = until if until is not None else (later[0][0] if later else None)
        between = [m for m in later if goal is not None and m[0] < goal and not m[1].startswith("?")]
        alive = []
        for wait in range(STEP, longest + 1, STEP):
            trial, _ = self.place(lines + [f"{at + 1} up {key}", f"{at + 1 + wait} down {key}"], between,
                                  at + 1 + wait)
            ok = False
            if trial is not None:
                frames = self.frames(trial)
                if goal is None:
                    end, dead = cleared(frames, self.level)
                    ok = end is not None and dead is None
                else:
                    # Standing there: a hero who falls past the mark into a pit does not count.
                    reach = next((f for f in frames if f["frame"] > at and f["player"]
                                  and f["player"]["x"] >= goal and f["player"]["below"]), None)
                    ok = reach is not None and not any(f["isDead"] for f in frames if f["frame"] <= reach["frame"])
            alive.append(ok)
            if not ok and any(alive):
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


def option(args, name, default=None):
    """The value after `name` in args (removed from them), or default."""
    if name not in args:
        return default
    i = args.index(name)
    value = args[i + 1]
    del args[i:i + 2]
    return value


def main():
    global RECORD
    args = sys.argv[1:]
    checkpoint = option(args, "--checkpoint")
    weapon = int(option(args, "--weapon", "0"))
    if not args:
        sys.exit(__doc__)
    level = args[0]
    game = args[1] if len(args) > 1 else os.path.join(ROOT, "build", "app", "fruitrun")
    sys.path.insert(0, HERE)
    course = importlib.import_module("make_" + level.replace("-", "_")).build()
    name = level
    if checkpoint is not None:
        stage_no, level_no = (int(v) for v in level.split("-"))
        RECORD = [stage_no, level_no, 2, 0, int(checkpoint), 0, weapon, 0]
        start = next(o for o in course.objects if o["name"] == f"Start {checkpoint}")
        course.marks = [m for m in course.marks if m[0] > start["col"] * 16 / 100]
        name = f"{level}-checkpoint{checkpoint}"
    start = ["0 down D  # run right all the way"]
    with tempfile.TemporaryDirectory() as tmp:
        bot = Bot(game, level, course, tmp)
        lines, after = list(start), 0
        for m in course.marks:  # one at a time, so a failure leaves the input so far
            placed, why = bot.place(lines, [m], after)
            if placed is None:
                give_up(level, lines, why)
            lines, after = placed, bot.after
        end, dead = cleared(bot.frames(lines), level)
        if end is None or (dead is not None and dead <= end):
            give_up(level, lines, f"not cleared (dead at {dead})")
    how = level if checkpoint is None else f"{level} --checkpoint {checkpoint} --weapon {weapon}"
    lines.insert(0, f"# Level {name}'s bot, written by tools/levels/write_bot.py {how}: "
                    f"it clears the level at frame {end}.")
    lines.append(f"{end + 60} up D")
    out = os.path.join(ROOT, "assets", "levels", f"{name}.input")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{level}: cleared at frame {end}; wrote {out}")


if __name__ == "__main__":
    main()
