#!/usr/bin/env python3
"""Draws a stage's picture, docs/levels/stage<N>.png: one row per level that has a scene and a
bot, six frames of its bot's run from the start to the exit (or the boss's defeat), each at
half size, so the whole stage is seen start to end on one page. Also writes single frames
at full size when asked: --shot LEVEL FRAME NAME (docs/levels/NAME.png).
Usage: python3 tools/levels/stage_picture.py STAGE [--shot LEVEL FRAME NAME ...]
(build first: scripts/build fruitrun)"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, ROOT)

import numpy as np  # noqa: E402

from tools.assetgen.pngio import read_png, write_png  # noqa: E402

GAME = os.path.join(ROOT, "build", "app", "fruitrun")
OUT = os.path.join(ROOT, "docs", "levels")
PER_ROW = 6


def frame(level, at):
    """The level's bot played headless to frame `at`: that frame's picture (RGBA rows)."""
    with tempfile.TemporaryDirectory() as tmp:
        shot = os.path.join(tmp, "shot.png")
        subprocess.run([GAME, "--headless", "--scene", level, "--frames", str(at), "--input",
                        os.path.join(ROOT, "assets", "levels", level + ".input"), "--screenshot", shot,
                        "--data-dir", tmp], check=True, capture_output=True)
        w, h, data = read_png(shot)
    return np.frombuffer(data, np.uint8).reshape(h, w, 4)


def clearing_frame(level):
    """The frame the bot's first comment says it clears the level at."""
    with open(os.path.join(ROOT, "assets", "levels", level + ".input")) as f:
        first = f.readline()
    return int(first.rsplit("frame", 1)[1].strip(" .\n"))


def half(img):
    """Half size, each pixel the mean of four."""
    h, w = img.shape[0] // 2 * 2, img.shape[1] // 2 * 2
    quads = img[:h, :w].reshape(h // 2, 2, w // 2, 2, 4).astype(np.uint16)
    return quads.mean(axis=(1, 3)).astype(np.uint8)


def save(path, img):
    write_png(path, img.shape[1], img.shape[0], np.ascontiguousarray(img).tobytes())


def stage_picture(stage):
    rows = []
    for number in range(1, 5):
        level = f"{stage}-{number}"
        if not os.path.exists(os.path.join(ROOT, "assets", "levels", level + ".input")):
            continue
        end = clearing_frame(level)
        at = [30 + (end - 30) * k // (PER_ROW - 1) for k in range(PER_ROW)]
        shots = [half(frame(level, f)) for f in at]
        h, w = shots[0].shape[:2]
        row = np.zeros((h + 2, PER_ROW * (w + 2), 4), np.uint8)
        row[..., 3] = 255
        for k, s in enumerate(shots):
            row[1:1 + h, k * (w + 2) + 1:k * (w + 2) + 1 + w] = s
        rows.append(row)
        print(f"{level}: frames {at}")
    path = os.path.join(OUT, f"stage{stage}.png")
    save(path, np.concatenate(rows))
    print(f"wrote {path}")


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    stage, rest = args[0], args[1:]
    while rest[:1] == ["--shot"]:
        level, at, name = rest[1:4]
        save(os.path.join(OUT, name + ".png"), frame(level, int(at)))
        rest = rest[4:]
    stage_picture(stage)


if __name__ == "__main__":
    main()
