#!/usr/bin/env python3
"""Draws a stage's picture, docs/levels/stageN.png: each of its levels from start to end, one
row per level, as its bot plays it (headless screenshots at evenly spaced frames from the
first to the one where the bot clears the level), each shot at half size.
Usage: /usr/bin/python3 tools/levels/stage_picture.py STAGE [SHOTS] [build/app/fruitrun]
(Debian's Python with python3-numpy, as the asset pipeline.)"""
import os
import subprocess
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, ROOT)
from tools.assetgen.pngio import read_png, write_png  # noqa: E402


def clearing_frame(bot):
    """The frame the bot's first comment says it clears its level at."""
    with open(bot) as f:
        first = f.readline()
    return int(first.rsplit("frame", 1)[1].strip(" .\n"))


def shot(game, level, bot, frame, tmp):
    out = os.path.join(tmp, f"{level}-{frame}.png")
    subprocess.run([game, "--headless", "--scene", level, "--frames", str(frame), "--input", bot,
                    "--screenshot", out, "--data-dir", tempfile.mkdtemp(dir=tmp)], check=True, capture_output=True)
    w, h, data = read_png(out)
    img = np.frombuffer(data, np.uint8).reshape(h, w, -1)[..., :3]
    return img[::2, ::2]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    stage = sys.argv[1]
    shots = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    game = sys.argv[3] if len(sys.argv) > 3 else os.path.join(ROOT, "build", "app", "fruitrun")
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        for n in range(1, 5):
            level = f"{stage}-{n}"
            bot = os.path.join(ROOT, "assets", "levels", f"{level}.input")
            if not os.path.exists(bot):
                continue
            end = clearing_frame(bot)
            # From half a second in: each scene fades in from black as it loads.
            frames = [max(30, round(end * k / (shots - 1))) for k in range(shots)]
            row = [shot(game, level, bot, f, tmp) for f in frames]
            gap = np.full((row[0].shape[0], 2, 3), 28, np.uint8)
            rows.append(np.concatenate([p for img in row for p in (img, gap)][:-1], 1))
    if not rows:
        sys.exit(f"stage {stage} has no level with a bot")
    sep = np.full((2, rows[0].shape[1], 3), 28, np.uint8)
    picture = np.concatenate([p for r in rows for p in (r, sep)][:-1], 0)
    alpha = np.full(picture.shape[:2] + (1,), 255, np.uint8)
    out = os.path.join(ROOT, "docs", "levels", f"stage{stage}.png")
    write_png(out, picture.shape[1], picture.shape[0], np.concatenate([picture, alpha], 2).tobytes())
    print(f"wrote {out}: {len(rows)} levels, {shots} shots each")


if __name__ == "__main__":
    main()
