#!/usr/bin/env python3
"""The careless player: how far a player who reads nothing gets through a level. He holds run;
jumps 0.15 units before a pit's edge, 0.3 before a step up of two tiles or more, 0.45 before an
enemy's place in the map, or when he has been stuck for 8 frames; throws every 21 frames while
an enemy's place lies within 3 units ahead; and plays all his lives. The places come from the
level's course script (make_<level>.py), the hero's from the game's trace: each action is added
on the frame the trace shows its moment, and the game is played again from the start with it
(the game is deterministic, so the frames before an action stay as they were).
Usage: python3 tools/levels/careless.py LEVEL [build/app/fruitrun]
Prints the share of the level he got through (his furthest x from the start to the exit)."""
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
from course import x_of  # noqa: E402

# Map objects a careless player reacts to: enemies and the hazards that stand in his way.
ENEMIES = {"Snail", "Pig", "Bat", "Crow", "Frog", "PotFrog", "Skull", "Spider", "Octopus", "Snake",
           "Swordfish", "Boulder", "Fire", "Coyote", "BossBody"}
JUMP_HELD, THROW_HELD, THROW_EVERY, STUCK = 12, 3, 21, 8


def places(course):
    """(x, why) of every jump trigger, and the x of every enemy's place."""
    h, jumps = course.h, []
    for col in range(len(h) - 1):
        if h[col] and not h[col + 1]:
            jumps.append((round(x_of(col + 1) - 0.15, 3), f"pit at column {col + 1}"))
        elif h[col] and h[col + 1] - h[col] >= 2:
            jumps.append((round(x_of(col + 1) - 0.3, 3), f"step at column {col + 1}"))
    enemies = sorted(x_of(o["col"]) + 0.08 for o in course.objects if o["kind"] in ENEMIES)
    jumps += [(round(x - 0.45, 3), "enemy") for x in enemies]
    return sorted(jumps), enemies


def decide(frames, level, jumps, enemies):
    """Replays the careless player's rules over a trace: every action (frame, key, held) they
    call for, in order, and whether the trace ran to the end of his play."""
    actions, life, fired, last_throw, stuck, best_x = [], -1, set(), None, 0, None
    in_level = False
    for f in frames:
        if f["scene"] != level or not f["player"]:
            in_level = False
            continue
        if not in_level:  # a new life: every trigger can fire again
            life, fired, last_throw, stuck, best_x, in_level = life + 1, set(), None, 0, None, True
        if f["isDead"] or f["levelCleared"]:
            continue
        x, at = f["player"]["x"], f["frame"] + 1
        for i, (jx, why) in enumerate(jumps):
            if i not in fired and x >= jx:
                fired.add(i)
                if x - jx < 0.5:  # passed just now, not a trigger left behind at a restart
                    actions.append((at, "Space", JUMP_HELD))
        if best_x is None or x > best_x + 1e-4:
            best_x, stuck = x, 0
        else:
            stuck += 1
            if stuck >= STUCK:
                actions.append((at, "Space", JUMP_HELD))
                stuck = 0
        if any(0 < e - x <= 3 for e in enemies) and (last_throw is None or at - last_throw >= THROW_EVERY):
            actions.append((at, "F", THROW_HELD))
            last_throw = at
    return actions


def play(game, level, course, tmp, frames_max):
    jumps, enemies = places(course)
    inp, trace = os.path.join(tmp, "careless.input"), os.path.join(tmp, "trace")
    actions, horizon = [], 600
    while True:
        limit = min(frames_max, (actions[-1][0] if actions else 0) + horizon)
        lines = ["0 down D"]
        for at, key, held in actions:
            lines += [f"{at} down {key}", f"{at + held} up {key}"]
        with open(inp, "w") as f:
            f.write("\n".join(lines) + "\n")
        data = tempfile.mkdtemp(dir=tmp)
        subprocess.run([game, "--headless", "--scene", level, "--frames", str(limit), "--input", inp,
                        "--trace", trace, "--data-dir", data, "--until-scene", "GameOver"],
                       check=True, capture_output=True)
        with open(trace) as f:
            frames = [json.loads(line) for line in f]
        wanted = decide(frames, level, jumps, enemies)
        # Actions agree up to the first new one: add it and play again from the start.
        known = set(actions)
        new = [a for a in wanted if a not in known]
        if not new:
            over = any(f["scene"] == "GameOver" or f["levelCleared"] for f in frames)
            if over or limit >= frames_max:
                return frames
            horizon *= 2
            continue
        horizon = 600
        first = min(a[0] for a in new)
        actions = sorted(set(a for a in wanted if a[0] <= first) | known)


def share(course, frames, level):
    hero = next(o for o in course.objects if o["kind"] == "Hero")
    start = x_of(hero["col"])
    exit_x = next((x_of(o["col"]) for o in course.objects if o["kind"] in ("Exit", "BossBody")), course.x)
    furthest = max((f["player"]["x"] for f in frames if f["scene"] == level and f["player"]), default=start)
    cleared = any(f["levelCleared"] for f in frames if f["scene"] == level)
    return (1.0 if cleared else min(1.0, (furthest - start) / (exit_x - start))), cleared


def lives(frames, level):
    """(start x, furthest x, died) of each life played."""
    out, inside = [], False
    for f in frames:
        if f["scene"] != level or not f["player"]:
            inside = False
            continue
        x = f["player"]["x"]
        if not inside:
            out.append([x, x, False])
            inside = True
        out[-1][1] = max(out[-1][1], x)
        out[-1][2] = out[-1][2] or f["isDead"]
    return out


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    course = importlib.import_module("make_" + level.replace("-", "_")).build()
    with tempfile.TemporaryDirectory() as tmp:
        frames = play(game, level, course, tmp, int(course.x * 60 * 4))
    part, cleared = share(course, frames, level)
    for life in lives(frames, level):
        print(f"  a life from x {life[0]:.1f}: " + (f"died at x {life[1]:.1f}" if life[2] else f"to x {life[1]:.1f}"))
    print(f"{level}: the careless player gets through {part * 100:.0f} %" + (" and clears it" if cleared else ""))


if __name__ == "__main__":
    main()
