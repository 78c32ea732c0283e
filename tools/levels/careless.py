#!/usr/bin/env python3
"""Plays a level as a careless player would and prints how far he gets: he holds run all the
way; jumps 0.15 units before a pit's edge, 0.3 before a step up of two tiles or more, 0.45
before an enemy's place in the map, or when he has been stuck for 8 frames; throws every 21
frames while an enemy's place is within 3 units ahead; and plays all his lives. His share is
the furthest x he reaches over the level's exit x (or the boss's place).
The player reacts to what the game shows, so he is played closed-loop: the game runs headless
with the actions chosen so far, the trace is read on from the last action to the first moment
a rule asks for another, that action is added and the game runs again.
Usage: python3 tools/levels/careless.py LEVEL [build/app/fruitrun]"""
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ENEMIES = {"Snail", "Spider", "Bat", "Crow", "Frog", "Pig", "Skull", "Boulder", "Icicle", "Fire",
           "Octopus", "Snake", "Swordfish", "Coyote", "BossBody", "ForestBoss", "PotFrog"}
T = 0.16


def features(c):
    """(x, what) marks from the course: pit edges, steps of two tiles or more, enemies' places."""
    jumps, enemies = [], []
    for x in range(len(c.h) - 1):
        if c.h[x] and not c.h[x + 1]:
            jumps.append(((x + 1) * T - 0.15, "pit"))
        elif c.h[x] and c.h[x + 1] - c.h[x] >= 2:
            jumps.append(((x + 1) * T - 0.3, "step"))
    for o in c.objects:
        if o["kind"] in ENEMIES:
            ex = (o["col"] + 0.5) * T
            jumps.append((ex - 0.45, "enemy"))
            enemies.append(ex)
    return sorted(jumps), sorted(enemies)


def run(game, level, lines, frames, tmp):
    """Plays the level from a record of it with two lives (as a player who has come this far
    holds), afresh each time; returns the trace up to the game-over card."""
    inp, trace, data = os.path.join(tmp, "in"), os.path.join(tmp, "trace"), os.path.join(tmp, "data")
    os.makedirs(data, exist_ok=True)
    stage, number = level.split("-")
    subprocess.run([os.path.join(ROOT, "build", "tools", "fruitrun-save"), "write", os.path.join(data, "save.sgd"),
                    stage, number, "2", "0", "0", "0", "0", "0"], check=True, capture_output=True)
    with open(inp, "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([game, "--headless", "--scene", level, "--until-scene", "GameOver", "--frames", str(frames), "--input", inp,
                    "--trace", trace, "--data-dir", os.path.join(tmp, "data")], check=True, capture_output=True)
    with open(trace) as f:
        return [json.loads(line) for line in f]


def main():
    level = sys.argv[1]
    game = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "app", "fruitrun")
    sys.path.insert(0, HERE)
    c = importlib.import_module("make_" + level.replace("-", "_")).build()
    goal = next(((o["col"] + 0.5) * T for o in c.objects if o["kind"] in ("Exit", "BossBody", "ForestBoss")
                 or o["name"] == "BossBody"), len(c.h) * T)
    jumps, enemies = features(c)
    frames = int(goal / 1.0 * 60 * 5)
    lines, decided, done = ["0 down D"], 0, set()
    with tempfile.TemporaryDirectory() as tmp:
        while True:
            trace = run(game, level, lines, frames, tmp)
            throws = [int(line.split()[0]) for line in lines if line.endswith("down F")]
            action, life, last_throw, xs = None, 0, max(throws, default=-99), []
            prev_scene = None
            for f in trace:
                if f["scene"] != prev_scene:
                    if f["scene"] == level and prev_scene is not None:
                        life += 1  # a new life: the level again from a checkpoint
                    prev_scene = f["scene"]
                if f["scene"] != level or not f["player"] or f["isDead"] or f["levelCleared"]:
                    xs = []
                    continue
                x = f["player"]["x"]
                xs.append(x)
                if f["frame"] < decided:
                    continue
                for jx, what in jumps:
                    key = (life, jx, what)
                    if key not in done and jx <= x < jx + 0.5:
                        done.add(key)
                        action = (f["frame"], "Space", 10)
                        break
                if action is None and len(xs) > 8 and xs[-1] - xs[-9] < 0.005 and f["player"]["below"]:
                    action = (f["frame"], "Space", 10)
                if action is None and f["frame"] - last_throw >= 21 and any(0 < e - x <= 3 for e in enemies):
                    action = (f["frame"], "F", 3)
                if action:
                    break
            if action is None:
                break
            at, key, held = action
            lines += [f"{at + 1} down {key}", f"{at + 1 + held} up {key}"]
            decided = at + 1 + held
    play = [f for f in trace if f["scene"] == level and f["player"]]
    furthest = max(f["player"]["x"] for f in play)
    cleared = any(f["levelCleared"] for f in play)
    lives = 1 + sum(1 for a, b in zip(trace, trace[1:]) if b["scene"] == level and a["scene"] != level)
    scenes = [trace[0]["scene"]] + [b["scene"] for a, b in zip(trace, trace[1:]) if a["scene"] != b["scene"]]
    print(f"{level}: the careless player gets to x {furthest:.1f} of {goal:.1f} "
          f"({100 * min(furthest, goal) / goal:.0f} %), {'clears it' if cleared else 'does not clear it'}, "
          f"in {lives} lives, {len(lines) // 2} actions; scenes {' '.join(scenes)}")


if __name__ == "__main__":
    main()
