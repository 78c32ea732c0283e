#!/usr/bin/env python3
"""Stand-in pictures for the eggs, pick-ups and companions, until the finished item art
lands: simple shapes in clear colours, one sprite each, named as the item art names them
(egg, egg_cracked, fairy_0, ..., value_400). Written as assets/sprites/itemart.png with
itemart.json beside it.

Run from anywhere: python3 assets/art/make_item_standins.py
Only the standard library is used."""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "sprites")
CELL = 16
K = (34, 26, 46, 255)

DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
}


def ellipse(w, h, cx, cy, rx, ry, fill, outline=K):
    px = {}
    for y in range(h):
        for x in range(w):
            d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
            if d <= 1:
                px[(x, y)] = fill
    return with_outline(px, outline)


def with_outline(px, outline):
    out = dict(px)
    for (x, y) in px:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + dx, y + dy) not in px:
                out[(x, y)] = outline
                break
    return out


def rect(px, x0, y0, x1, y1, colour):
    for y in range(y0, y1):
        for x in range(x0, x1):
            px[(x, y)] = colour
    return px


def egg(cracked):
    px = ellipse(CELL, CELL, 8, 8.5, 6, 7.5, (250, 246, 232, 255))
    for (x, y) in [(9, 9), (10, 9), (10, 10)]:
        px[(x, y)] = (236, 200, 120, 255)
    if cracked:
        for (x, y) in [(3, 7), (4, 8), (5, 7), (6, 8), (7, 7), (8, 8), (9, 7), (10, 8), (11, 7), (12, 8)]:
            px[(x, y)] = K
    return px


def fairy(frame):
    px = ellipse(CELL, CELL, 8, 9, 3, 3.5, (255, 150, 200, 255))
    wing = (190, 230, 255, 255)
    up = 0 if frame == 0 else 1
    for (x, y) in [(3, 4 + up), (4, 4 + up), (4, 5 + up), (12, 4 + up), (11, 4 + up), (11, 5 + up), (3, 5 + up), (12, 5 + up)]:
        px[(x, y)] = wing
    px[(7, 8)] = K
    px[(9, 8)] = K
    return px


def eggplant(frame):
    px = ellipse(CELL, CELL, 8, 9.5, 5, 6, (120, 60, 160, 255))
    rect(px, 6, 2, 10, 4, (80, 160, 60, 255))
    px[(6, 8 + frame)] = (250, 250, 250, 255)
    px[(10, 8 + frame)] = (250, 250, 250, 255)
    return px


def flower():
    px = {}
    for cx, cy in [(8, 4), (4, 8), (12, 8), (8, 12)]:
        px.update(ellipse(CELL, CELL, cx, cy, 3, 3, (250, 250, 250, 255)))
    px.update(ellipse(CELL, CELL, 8, 8, 2.5, 2.5, (250, 210, 40, 255)))
    return px


def key():
    gold = (250, 200, 40, 255)
    px = ellipse(CELL, CELL, 5, 8, 3.5, 3.5, gold)
    px[(5, 8)] = (0, 0, 0, 0)
    rect(px, 8, 7, 15, 9, gold)
    rect(px, 12, 9, 13, 11, gold)
    rect(px, 14, 9, 15, 11, gold)
    return px


def ring():
    px = ellipse(CELL, CELL, 8, 8, 6, 6, (250, 210, 40, 255))
    for (x, y) in list(px):
        if ((x + 0.5 - 8) / 3.5) ** 2 + ((y + 0.5 - 8) / 3.5) ** 2 <= 1:
            del px[(x, y)]
    px[(6, 3)] = (120, 220, 255, 255)
    return px


def extra_life():
    red = (230, 40, 60, 255)
    px = {}
    px.update(ellipse(CELL, CELL, 5.5, 6, 3.5, 3.5, red))
    px.update(ellipse(CELL, CELL, 10.5, 6, 3.5, 3.5, red))
    for y in range(7, 14):
        half = 13 - y
        for x in range(8 - half, 8 + half):
            px[(x, y)] = red
    px = with_outline({p: c for p, c in px.items() if c == red}, K)
    rect(px, 7, 7, 9, 8, (250, 250, 250, 255))
    return px


def pot():
    brown = (170, 100, 50, 255)
    px = ellipse(CELL, CELL, 8, 9.5, 6, 5.5, brown)
    rect(px, 4, 3, 12, 5, (120, 70, 30, 255))
    rect(px, 5, 8, 11, 10, (250, 210, 40, 255))
    return px


def pickup_hammer():
    px = {}
    rect(px, 3, 3, 13, 7, (160, 160, 170, 255))
    rect(px, 7, 7, 9, 14, (150, 98, 58, 255))
    return with_outline(px, K)


def pickup_fireball():
    px = ellipse(CELL, CELL, 8, 8, 5, 5, (250, 120, 30, 255))
    px.update({p: (250, 220, 60, 255) for p in ellipse(CELL, CELL, 8, 8, 2.5, 2.5, (0, 0, 0, 0))})
    return px


def pickup_skateboard():
    px = {}
    rect(px, 1, 8, 15, 10, (220, 60, 50, 255))
    px = with_outline(px, K)
    rect(px, 3, 11, 5, 13, K)
    rect(px, 11, 11, 13, 13, K)
    return px


def label(text):
    px = {}
    x = 0
    for ch in text:
        for y, row in enumerate(DIGITS[ch]):
            for dx, c in enumerate(row):
                if c == "#":
                    px[(x + dx, 5 + y)] = (255, 255, 255, 255)
        x += 4
    return with_outline_around(px)


def with_outline_around(px):
    out = dict(px)
    for (x, y) in px:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                q = (x + dx, y + dy)
                if q not in px and 0 <= q[0] < CELL and 0 <= q[1] < CELL:
                    out[q] = K
    return out


SPRITES = [
    ("egg", egg(False)), ("egg_cracked", egg(True)), ("fairy_0", fairy(0)), ("fairy_1", fairy(1)),
    ("eggplant_0", eggplant(0)), ("eggplant_1", eggplant(1)), ("flower", flower()), ("key", key()),
    ("ring", ring()), ("extra_life", extra_life()), ("pot", pot()), ("pickup_hammer", pickup_hammer()),
    ("pickup_fireball", pickup_fireball()), ("pickup_skateboard", pickup_skateboard()),
    ("value_400", label("400")), ("value_1000", label("1000")), ("value_5000", label("5000")),
]


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(sum((pixels[y * width + x] for x in range(width)), ())) for y in range(height))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    columns = 6
    rows = (len(SPRITES) + columns - 1) // columns
    width, height = columns * CELL, rows * CELL
    pixels = [(0, 0, 0, 0)] * (width * height)
    names = []
    for i, (name, px) in enumerate(SPRITES):
        ox, oy = (i % columns) * CELL, (i // columns) * CELL
        for (x, y), c in px.items():
            if 0 <= x < CELL and 0 <= y < CELL:
                pixels[(oy + y) * width + ox + x] = c
        names.append(name)
    write_png(os.path.join(OUT, "itemart.png"), width, height, pixels)
    with open(os.path.join(OUT, "itemart.json"), "w") as f:
        json.dump({"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "grid": {"cell": [CELL, CELL], "names": names}}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
