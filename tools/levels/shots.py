#!/usr/bin/env python3
"""Pictures of levels as their bots play them: screenshots at chosen frames, and a montage of
several levels start to end (one row per level, its frames left to right, at half size) for
the stage's picture in docs/levels/.
Usage: python3 tools/levels/shots.py OUT.png LEVEL[:N] ... [--game build/app/fruitrun]
  each LEVEL gives a row of N (default 4) shots spread from its start to the frame its bot
  clears it; a LEVEL@F1,F2,... takes those frames instead."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, ROOT)
from tools.assetgen.pngio import read_png, write_png  # noqa: E402


def clearing_frame(level):
    with open(os.path.join(ROOT, "assets", "levels", f"{level}.input")) as f:
        head = f.readline()
    return int(head.split("at frame ")[1].rstrip(".\n"))


def shot(game, level, frame, out, tmp):
    data = tempfile.mkdtemp(dir=tmp)
    subprocess.run([game, "--headless", "--scene", level, "--frames", str(frame), "--input",
                    os.path.join(ROOT, "assets", "levels", f"{level}.input"), "--data-dir", data,
                    "--screenshot", out], check=True, capture_output=True)
    return read_png(out)


def half(w, h, rgba):
    """Every second pixel of every second row."""
    out = bytearray((w // 2) * (h // 2) * 4)
    for y in range(h // 2):
        for x in range(w // 2):
            i, o = ((2 * y) * w + 2 * x) * 4, (y * (w // 2) + x) * 4
            out[o:o + 4] = rgba[i:i + 4]
    return w // 2, h // 2, out


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    game = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--game=")),
                os.path.join(ROOT, "build", "app", "fruitrun"))
    if len(args) < 2:
        sys.exit(__doc__)
    out, rows = args[0], []
    with tempfile.TemporaryDirectory() as tmp:
        for spec in args[1:]:
            if "@" in spec:
                level, frames = spec.split("@")
                frames = [int(v) for v in frames.split(",")]
            else:
                level, n = (spec.split(":") + ["4"])[:2]
                end = clearing_frame(level)
                frames = [max(30, round(end * k / (int(n) - 1))) - (30 if k == int(n) - 1 else 0)
                          for k in range(int(n))]
            row = []
            for i, frame in enumerate(frames):
                w, h, rgba = shot(game, level, frame, os.path.join(tmp, f"{level}-{i}.png"), tmp)
                row.append(half(w, h, rgba))
            rows.append(row)
    cw, ch = rows[0][0][0], rows[0][0][1]
    cols = max(len(r) for r in rows)
    W, H = cw * cols, ch * len(rows)
    img = bytearray(W * H * 4)
    for r, row in enumerate(rows):
        for c, (w, h, rgba) in enumerate(row):
            for y in range(h):
                o = ((r * ch + y) * W + c * cw) * 4
                img[o:o + w * 4] = rgba[y * w * 4:(y + 1) * w * 4]
    write_png(out, W, H, bytes(img))
    print(f"wrote {out}: {len(rows)} rows of up to {cols} shots")


if __name__ == "__main__":
    main()
