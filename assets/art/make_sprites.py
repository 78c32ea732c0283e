#!/usr/bin/env python3
"""Builds the demo's pixel art: each sheet below is drawn as rows of palette letters,
written as assets/sprites/NAME.png with NAME.json naming its sprites.

Run from anywhere: python3 assets/art/make_sprites.py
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
    "S": (242, 192, 150, 255),  # skin
    "s": (208, 150, 112, 255),  # skin shade
    "H": (214, 58, 58, 255),    # cap
    "h": (150, 34, 42, 255),    # cap brim
    "W": (255, 255, 255, 255),
    "E": (34, 26, 46, 255),     # eye
    "B": (58, 110, 208, 255),   # shirt
    "b": (38, 72, 148, 255),    # shirt shade
    "P": (92, 62, 40, 255),     # trousers
    "p": (64, 42, 28, 255),     # far leg
    "O": (48, 34, 26, 255),     # shoes
    "G": (88, 178, 64, 255),    # grass
    "g": (54, 128, 46, 255),    # grass shade
    "D": (150, 98, 58, 255),    # dirt
    "d": (116, 72, 42, 255),    # dirt shade
    "R": (220, 40, 48, 255),    # apple red
    "r": (160, 24, 36, 255),    # apple shade
    "L": (86, 170, 60, 255),    # leaf
    "T": (100, 64, 30, 255),    # stem
    "N": (246, 160, 176, 255),  # pig pink
    "n": (214, 112, 136, 255),  # pig shade
    "C": (255, 255, 255, 255),  # cloud
    "c": (206, 226, 246, 255),  # cloud shade
    "A": (60, 140, 220, 255),   # water
    "a": (120, 190, 240, 255),  # water light
    "Y": (250, 210, 70, 255),   # banana
    "y": (200, 150, 40, 255),   # banana shade
}

HEAD = [
    "......KKKKK.....",
    ".....KHHHHHK....",
    "....KHHHHHHHK...",
    "....KhhhhhhhhKK.",
    "....KSSSSSWESK..",
    "....KSSSSSWESK..",
    "....KsSSSSSSSK..",
    ".....KsSSKKKK...",
    "......KSSSK.....",
    ".....KBBBBBK....",
    "....KBBBBBBBK...",
    "...KBBKBBBBBBK..",
    "...KSKBBBBBKSK..",
    "....KKbbbbbKK...",
    ".....KPPPPPK....",
    ".....KPPKPPK....",
]

LEGS = {
    "stand": [
        ".....KpPKPPK....",
        ".....KpPKPPK....",
        ".....KpPKPPK....",
        ".....KpPKPPK....",
        ".....KpPKPPK....",
        "....KOOOKOOOK...",
        "....KOOOKOOOK...",
        ".....KKK.KKK....",
    ],
    "stride": [
        ".....KpPKPPK....",
        "....KppK.KPPK...",
        "...KppK...KPPK..",
        "...KppK....KPPK.",
        "..KppK.....KPPK.",
        ".KOOOK......KOOK",
        ".KOOK.......KOOK",
        "..KK.........KK.",
    ],
    "pass": [
        ".....KpPKPPK....",
        ".....KpPKPPK....",
        ".....KPPKppK....",
        "......KPPKpK....",
        "......KPPKOOK...",
        ".....KOOOKKK....",
        ".....KOOOK......",
        "......KKK.......",
    ],
    "stride2": [
        ".....KPPKppK....",
        "....KPPK.KppK...",
        "...KPPK...KppK..",
        "...KPPK....KppK.",
        "..KPPK.....KppK.",
        ".KOOOK......KOOK",
        ".KOOK.......KOOK",
        "..KK.........KK.",
    ],
}


def blink(rows):
    """Closes the eye: skin above, a dark lash line below."""
    out = list(rows)
    out[4] = out[4].replace("WE", "SS")
    out[5] = out[5].replace("WE", "KK")
    return out


HERO = {
    "idle0": HEAD + LEGS["stand"],
    "idle1": blink(HEAD) + LEGS["stand"],
    "run0": HEAD + LEGS["stride"],
    "run1": HEAD[:1] + HEAD + LEGS["pass"][:-1],  # the body bobs down a pixel while the legs pass
    "run2": HEAD + LEGS["stride2"],
    "run3": HEAD[:1] + HEAD + LEGS["pass"][:-1],
}
HERO["run1"][0] = "................"
HERO["run3"][0] = "................"

TILES = {
    "grass": [
        "GGGGGGGGGGGGGGGG",
        "GGGgGGGGGGGgGGGG",
        "gGgggGGgGGgggGgG",
        "gggDgggggggDgggg",
        "DgDDDgDDgDDDDgDD",
        "DDDDDDDDDDDDDDDD",
        "DDdDDDDDDDDdDDDD",
        "DDDDDDDdDDDDDDDD",
        "DDDDDDDDDDDDDdDD",
        "DdDDDDDDDDDDDDDD",
        "DDDDDdDDDDDDDDDD",
        "DDDDDDDDDDdDDDDD",
        "DDDDDDDDDDDDDDDD",
        "DDdDDDDDDDDDDDdD",
        "DDDDDDDDdDDDDDDD",
        "DDDDDDDDDDDDDDDD",
    ],
    "dirt": [
        "DDDDDDDDDDDDDDDD",
        "DDdDDDDDDDDdDDDD",
        "DDDDDDDdDDDDDDDD",
        "DDDDDDDDDDDDDdDD",
        "DdDDDDDDDDDDDDDD",
        "DDDDDdDDDDDDDDDD",
        "DDDDDDDDDDdDDDDD",
        "DDDDDDDDDDDDDDDD",
        "DDdDDDDDDDDDDDdD",
        "DDDDDDDDdDDDDDDD",
        "DDDDDDDDDDDDDDDD",
        "DDDDDdDDDDDDDDDD",
        "DDDDDDDDDDDDDdDD",
        "DdDDDDDDDDDDDDDD",
        "DDDDDDDdDDDDDDDD",
        "DDDDDDDDDDDDDDDD",
    ],
    "water": [
        "aaAAAaaAAAAaaAAA",
        "AAAAAAAAAAAAAAAA",
        "AAAaAAAAAAAaAAAA",
        "AAAAAAAAAAAAAAAA",
        "AAAAAAAaAAAAAAAA",
        "AAAAAAAAAAAAAAAA",
        "AaAAAAAAAAAAAaAA",
        "AAAAAAAAAAAAAAAA",
        "AAAAAAAAAaAAAAAA",
        "AAAAAAAAAAAAAAAA",
        "AAAAaAAAAAAAAAAA",
        "AAAAAAAAAAAAAAaA",
        "AAAAAAAAAAAAAAAA",
        "AAAAAAAaAAAAAAAA",
        "AAAAAAAAAAAAAAAA",
        "AaAAAAAAAAAAAAAA",
    ],
}

ITEMS = {
    "apple": [
        ".....KK...",
        "....KTLK..",
        "..KKKTKLK.",
        ".KRRRRRRK.",
        "KRRWRRRRRK",
        "KRWRRRRRRK",
        "KRRRRRRRrK",
        "KRRRRRRrrK",
        ".KRRRRrrK.",
        "..KKKKKK..",
    ],
    "banana": [
        "........KK",
        ".......KTK",
        "......KYYK",
        ".....KYYyK",
        "....KYYYyK",
        "KK.KYYYYyK",
        "KYKYYYYyK.",
        ".KYYYYyyK.",
        "..KyyyyK..",
        "...KKKK...",
    ],
}

PIG = [
    "...KK.......KK......",
    "..KnNK.....KNnK.....",
    "..KNNNKKKKKNNNK.....",
    ".KNNNNNNNNNNNNNKK...",
    "KNNNNNNNNNNNNWENKK..",
    "KNNNNNNNNNNNNWENNNK.",
    "KNNNNNNNNNNNNNNNnnNK",
    "KNNNNNNNNNNNNNNNKnNK",
    "KnNNNNNNNNNNNNNNnnNK",
    ".KnNNNNNNNNNNNNNNNK.",
    ".KnnNNNNNNNNNNNNnK..",
    "..KnnnnnnnnnnnnnK...",
    "..KnK.KnK..KnK.KnK..",
    "..KK..KK...KK..KK...",
]

CLOUD = [
    "..........KKKKK.................",
    "........KKCCCCCKK...............",
    ".......KCCCCCCCCCK..KKKKK.......",
    "......KCCCCCCCCCCCKKCCCCCKK.....",
    "..KKKKCCCCCCCCCCCCCCCCCCCCCK....",
    ".KCCCCCCCCCCCCCCCCCCCCCCCCCCK...",
    "KCCCCCCCCCCCCCCCCCCCCCCCCCCCCK..",
    "KCCCCCCCCCCCCCCCCCCCCCCCCCCCCCK.",
    "KcCCCCCCCCCCCCCCCCCCCCCCCCCCCcK.",
    "KccCCCCCCCCCCCCCCCCCCCCCCCCCccK.",
    ".KcccccccCCCCCCCCCCCCCcccccccK..",
    "..KKKKKKKcccccccccccccKKKKKKK...",
    ".........KKKKKKKKKKKKK..........",
]

HEART = [
    ".KK...KK.",
    "KRRK.KRRK",
    "KRWRKRRRK",
    "KRRRRRRrK",
    ".KRRRRrK.",
    "..KRRrK..",
    "...KrK...",
    "....K....",
]


def check(name, rows):
    width = len(rows[0])
    for i, r in enumerate(rows):
        assert len(r) == width, f"{name}: row {i} is {len(r)} wide, not {width}"
        for ch in r:
            assert ch in PALETTE, f"{name}: row {i}: no colour {ch!r}"
    return width, len(rows)


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(sum((pixels[y * width + x] for x in range(width)), ())) for y in range(height))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def sheet(name, frames, pivot, columns=None, ppu=100):
    """Lays the frames (all the same size) left to right, wrapping after `columns`."""
    names = list(frames)
    w, h = check(f"{name}/{names[0]}", frames[names[0]])
    for n in names:
        assert check(f"{name}/{n}", frames[n]) == (w, h), f"{name}/{n}: frames of one sheet share a size"
    columns = columns or len(names)
    rows = (len(names) + columns - 1) // columns
    W, H = w * columns, h * rows
    pixels = [PALETTE["."]] * (W * H)
    for i, n in enumerate(names):
        ox, oy = (i % columns) * w, (i // columns) * h
        for y, row in enumerate(frames[n]):
            for x, ch in enumerate(row):
                pixels[(oy + y) * W + ox + x] = PALETTE[ch]
    write_png(os.path.join(OUT, name + ".png"), W, H, pixels)
    desc = {"pixelsPerUnit": ppu, "pivot": pivot, "grid": {"cell": [w, h], "names": names}}
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(desc, f, indent=2)
        f.write("\n")


def single(name, rows, pivot, ppu=100):
    sheet(name, {"": rows}, pivot, ppu=ppu)
    # A one-picture sheet needs no names: the sheet's own name is the whole image.
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump({"pixelsPerUnit": ppu, "pivot": pivot}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    sheet("hero", HERO, [0.5, 0.5])
    sheet("tiles", TILES, [0, 0])
    sheet("items", ITEMS, [0.5, 0.5])
    single("pig", PIG, [0.5, 0])
    single("cloud", CLOUD, [0.5, 0.5])
    single("heart", HEART, [0.5, 0.5])
    print("sprites written to", os.path.normpath(OUT))
