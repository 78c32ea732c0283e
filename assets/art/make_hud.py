#!/usr/bin/env python3
"""Builds the level HUD's demo pictures (touch buttons, pause and sound toggles) as the
sheet assets/sprites/hud.png with hud.json naming its sprites. Each button is a dark disc
with a white sign, 14 x 14 pixels, drawn 4 times larger on the HUD.

Run from anywhere: python3 assets/art/make_hud.py (uses make_sprites.py beside it)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sprites as art  # noqa: E402

art.PALETTE.update({
    "q": (28, 30, 52, 210),     # button disc
    "Q": (64, 70, 110, 230),    # pressed disc
    "M": (255, 96, 96, 255),    # the cross over a muted speaker
})

SIZE = 14


def disc(fill):
    rows = []
    for y in range(SIZE):
        row = ""
        for x in range(SIZE):
            dx, dy = x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2
            row += fill if dx * dx + dy * dy <= (SIZE / 2) ** 2 else "."
        rows.append(row)
    return rows


def button(sign, fill="q"):
    """The sign's letters laid over a disc; its dots let the disc show."""
    assert len(sign) == SIZE, "a sign has 14 rows"
    base = disc(fill)
    return ["".join(s if s != "." else b for s, b in zip(sr, br)) for sr, br in zip(sign, base)]


LEFT = [
    "..............",
    "..............",
    "..............",
    "......W.......",
    ".....WW.......",
    "....WWWWWWWW..",
    "...WWWWWWWWW..",
    "...WWWWWWWWW..",
    "....WWWWWWWW..",
    ".....WW.......",
    "......W.......",
    "..............",
    "..............",
    "..............",
]
RIGHT = [row[::-1] for row in LEFT]
JUMP = [
    "..............",
    "..............",
    "......WW......",
    ".....WWWW.....",
    "....WWWWWW....",
    "...WWWWWWWW...",
    "......WW......",
    "......WW......",
    "......WW......",
    "......WW......",
    "......WW......",
    "..............",
    "..............",
    "..............",
]
SHOOT = [
    "..............",
    "..............",
    "..............",
    "....WWWWWW....",
    "....WWWWWW....",
    "....WWWWWW....",
    "......WW......",
    "......WW......",
    "......WW......",
    "......WW......",
    "......WW......",
    "..............",
    "..............",
    "..............",
]
PAUSE = [
    "..............",
    "..............",
    "..............",
    "....WW..WW....",
    "....WW..WW....",
    "....WW..WW....",
    "....WW..WW....",
    "....WW..WW....",
    "....WW..WW....",
    "....WW..WW....",
    "....WW..WW....",
    "..............",
    "..............",
    "..............",
]
SOUND_ON = [
    "..............",
    "..............",
    "..............",
    "......W...W...",
    ".....WW....W..",
    "...WWWW..W.W..",
    "...WWWW...W.W.",
    "...WWWW...W.W.",
    "...WWWW..W.W..",
    ".....WW....W..",
    "......W...W...",
    "..............",
    "..............",
    "..............",
]
SOUND_OFF = [
    "..............",
    "..............",
    "..............",
    "......W.......",
    ".....WW.......",
    "...WWWW.M...M.",
    "...WWWW..M.M..",
    "...WWWW...M...",
    "...WWWW..M.M..",
    ".....WW.M...M.",
    "......W.......",
    "..............",
    "..............",
    "..............",
]

HUD = {
    "left": button(LEFT),
    "right": button(RIGHT),
    "jump": button(JUMP),
    "shoot": button(SHOOT),
    "pause": button(PAUSE),
    "soundOn": button(SOUND_ON),
    "soundOff": button(SOUND_OFF),
    "soundOnPressed": button(SOUND_ON, "Q"),
    "soundOffPressed": button(SOUND_OFF, "Q"),
}

if __name__ == "__main__":
    art.sheet("hud", HUD, [0.5, 0.5], columns=5)
    print("hud sheet written to", os.path.normpath(art.OUT))
