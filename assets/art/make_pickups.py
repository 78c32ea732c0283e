#!/usr/bin/env python3
"""Builds the stand-in art of the fruit, the milk and the points labels until the art set
replaces it: assets/sprites/pickups.png (sprites "grapes" and "milk") and
assets/sprites/labels.png (sprites "50", "100", "200", "400", "1000", "5000", each named by
the points it shows), each with its JSON beside it.

Run from anywhere: python3 assets/art/make_pickups.py
Only the standard library is used (PNG written with zlib and struct)."""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "sprites")

PALETTE = {
    ".": (0, 0, 0, 0),
    "K": (34, 26, 46, 255),     # outline
    "V": (132, 60, 170, 255),   # grape
    "v": (92, 36, 124, 255),    # grape shade
    "L": (86, 170, 60, 255),    # leaf
    "T": (100, 64, 30, 255),    # stem
    "W": (255, 255, 255, 255),  # milk, label face
    "w": (206, 220, 236, 255),  # milk shade
    "B": (58, 110, 208, 255),   # bottle cap
}

PICKUPS = {
    "grapes": [
        "....TL....",
        "...KTKK...",
        "..KVVKVK..",
        ".KVVvVVvK.",
        ".KVvVVvVK.",
        "..KVVvVK..",
        "..KvVVvK..",
        "...KVvK...",
        "....KK....",
        "..........",
    ],
    "milk": [
        "...KKKK...",
        "...KBBK...",
        "...KWWK...",
        "..KWWWwK..",
        "..KWWWwK..",
        "..KWBBwK..",
        "..KWBBwK..",
        "..KWWWwK..",
        "..KWWWwK..",
        "...KKKK...",
    ],
}

# Digits of three by five pixels; each label is its digits in white, outlined.
DIGITS = {
    "0": ["WWW", "W.W", "W.W", "W.W", "WWW"],
    "1": [".W.", "WW.", ".W.", ".W.", "WWW"],
    "2": ["WWW", "..W", "WWW", "W..", "WWW"],
    "4": ["W.W", "W.W", "WWW", "..W", "..W"],
    "5": ["WWW", "W..", "WWW", "..W", "WWW"],
}
LABELS = ["50", "100", "200", "400", "1000", "5000"]


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(sum((pixels[y * width + x] for x in range(width)), ())) for y in range(height))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def label_rows(text):
    """The digits side by side with a pixel between them, inside a one-pixel outline."""
    inner = ["".join((DIGITS[d][y] + ".") for d in text)[:-1] for y in range(5)]
    w, h = len(inner[0]) + 2, 7
    grid = [["."] * w for _ in range(h)]
    for y, row in enumerate(inner):
        for x, ch in enumerate(row):
            if ch == "W":
                grid[y + 1][x + 1] = "W"
    for y in range(h):
        for x in range(w):
            if grid[y][x] == "." and any(
                0 <= y + dy < h and 0 <= x + dx < w and grid[y + dy][x + dx] == "W"
                for dy in (-1, 0, 1) for dx in (-1, 0, 1)):
                grid[y][x] = "K"
    return ["".join(r) for r in grid]


def write_sheet(name, frames):
    """Lays the frames left to right, top-aligned, and names each by its rectangle."""
    W = sum(len(rows[0]) for rows in frames.values())
    H = max(len(rows) for rows in frames.values())
    pixels = [PALETTE["."]] * (W * H)
    sprites, ox = {}, 0
    for n, rows in frames.items():
        w = len(rows[0])
        assert all(len(r) == w for r in rows), f"{name}/{n}: ragged rows"
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                pixels[y * W + ox + x] = PALETTE[ch]
        sprites[n] = {"rect": [ox, 0, w, len(rows)]}
        ox += w
    write_png(os.path.join(OUT, name + ".png"), W, H, pixels)
    desc = {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "sprites": sprites}
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(desc, f, indent=2)
        f.write("\n")


write_sheet("pickups", PICKUPS)
write_sheet("labels", {text: label_rows(text) for text in LABELS})
