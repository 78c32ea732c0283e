#!/usr/bin/env python3
"""Stand-in art for the enemies and hazards, until the stage-1 art replaces it: simple shapes
of the right size with an outline and an eye, under the sprite names the stage-1 art uses
(sheets "enemies" and "level"), so templates and animations keep their names when it lands.

Run from anywhere: python3 assets/art/make_enemy_standins.py"""
import json
import os

from make_sprites import OUT, PIG, PALETTE, write_png

OUTLINE = (34, 26, 46, 255)
EYE = (34, 26, 46, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def rgb(hex_colour):
    v = int(hex_colour, 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, 255)


class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[CLEAR] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(self.h):
            for x in range(self.w):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                    self.px[y][x] = c
        return self

    def rect(self, x0, y0, w, h, c):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.put(x, y, c)
        return self

    def outline(self):
        """Every filled pixel that touches the clear outside becomes the outline."""
        out = [row[:] for row in self.px]
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] == CLEAR:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if not (0 <= nx < self.w and 0 <= ny < self.h) or self.px[ny][nx] == CLEAR:
                        out[y][x] = OUTLINE
                        break
        self.px = out
        return self

    def flipped_y(self):
        p = Pic(self.w, self.h)
        p.px = [row[:] for row in reversed(self.px)]
        return p

    def flipped_x(self):
        p = Pic(self.w, self.h)
        p.px = [list(reversed(row)) for row in self.px]
        return p


def from_rows(rows):
    p = Pic(len(rows[0]), len(rows))
    p.px = [[PALETTE[ch] for ch in row] for row in rows]
    return p


def eye(p, x, y):
    p.put(x, y, WHITE)
    p.put(x + 1, y, EYE)
    return p


# --- The enemies: they face left, the way they come. ---

def pig(step):
    rows = list(PIG)
    if step:  # the other pair of legs forward
        rows[12] = "...KnK.KnK..KnK.KnK."
        rows[13] = "...KK..KK...KK..KK.."
    return from_rows(rows).flipped_x()


def snail(step, shell):
    p = Pic(16, 12)
    p.rect(1 + step, 8, 14 - step, 4, rgb("9ad05a"))  # foot
    p.ellipse(3, 6, 3, 3, rgb("9ad05a"))  # head
    if shell:
        p.ellipse(10, 5, 5.5, 5, rgb("c07a3a"))
        p.ellipse(10, 5, 2.5, 2.2, rgb("e0a060"))
    p.outline()
    eye(p, 2, 5)
    return p


def skull(step):
    p = Pic(14, 14)
    p.ellipse(7, 6, 6.5, 6, rgb("f0ece0")).rect(3, 10, 8, 4, rgb("f0ece0")).outline()
    p.rect(3, 5, 3, 3, EYE).rect(8, 5, 3, 3, EYE)
    if step:
        p.put(4, 6, rgb("e04030"))
        p.put(9, 6, rgb("e04030"))
    for x in (4, 7, 10):
        p.put(x, 12, EYE)
    return p


def spider(step):
    p = Pic(14, 12)
    for i, x in enumerate((1, 4, 9, 12)):
        down = (i + step) % 2
        p.rect(x, 6 + down, 1, 5 - down, OUTLINE)
    p.rect(6, 0, 2, 4, rgb("d0d0d0"))  # the thread
    p.ellipse(7, 6, 4.5, 3.5, rgb("5a3a7a")).outline()
    eye(p, 4, 5)
    eye(p, 8, 5)
    return p


def bat(step):
    p = Pic(16, 10)
    if step:
        p.ellipse(3, 7, 3, 2.5, rgb("6a4a9a")).ellipse(13, 7, 3, 2.5, rgb("6a4a9a"))
    else:
        p.ellipse(3, 3, 3, 2.5, rgb("6a4a9a")).ellipse(13, 3, 3, 2.5, rgb("6a4a9a"))
    p.ellipse(8, 5, 3.5, 3.5, rgb("4a3a6a")).outline()
    eye(p, 6, 4)
    return p


def crow(step):
    p = Pic(18, 14)
    p.ellipse(10, 8, 6, 4, rgb("303048"))
    p.ellipse(4, 6, 3.5, 3.5, rgb("303048"))
    p.rect(14, 7, 4, 2, rgb("303048"))  # tail
    if step:
        p.ellipse(11, 11, 4, 2.5, rgb("484868"))
    else:
        p.ellipse(11, 3, 4, 2.5, rgb("484868"))
    p.outline()
    p.rect(0, 6, 2, 1, rgb("f0c040"))  # beak
    eye(p, 3, 5)
    return p


def frog(jump, shell):
    p = Pic(16, 14)
    green = rgb("5ab04a")
    if jump:
        p.ellipse(8, 6, 6, 4, green).rect(2, 9, 3, 5, green).rect(11, 9, 3, 5, green)
    else:
        p.ellipse(8, 9, 7, 4.5, green).rect(1, 11, 4, 3, green).rect(11, 11, 4, 3, green)
    top = 2 if jump else 5
    p.ellipse(5, top + 1, 2, 2, green).ellipse(11, top + 1, 2, 2, green)
    if shell:
        p.ellipse(8, top - 0.5, 5, 2.5, rgb("8090a0"))  # the helmet
    p.outline()
    eye(p, 4, top + 1)
    eye(p, 10, top + 1)
    return p


def octopus(step, shell):
    p = Pic(16, 16)
    body = rgb("e06a8a")
    for i, x in enumerate(range(2, 15, 3)):
        p.rect(x + (step if i % 2 else -step), 10, 2, 6, body)
    p.ellipse(8, 7, 6.5, 6, body)
    if shell:
        p.ellipse(8, 3, 6, 3, rgb("f0d060"))
    p.outline()
    eye(p, 4, 7)
    eye(p, 9, 7)
    return p


def snake(step, shoot=False):
    p = Pic(16, 14)
    green = rgb("7ac040")
    p.ellipse(10, 11, 6, 3, green)
    p.rect(3, 4 - step, 4, 8, green)
    p.ellipse(4, 4 - step, 4, 3, green)
    p.outline()
    eye(p, 2, 3 - step)
    if shoot:
        p.rect(0, 5 - step, 2, 2, rgb("e04030"))
    return p


def snake_shot(step):
    p = Pic(8, 8)
    p.ellipse(4, 4, 3.5 - 0.5 * step, 3.5 - 0.5 * step, rgb("a0e050")).outline()
    p.put(3, 3, WHITE)
    return p


def swordfish(step):
    p = Pic(22, 12)
    blue = rgb("4a8ad0")
    p.rect(0, 5, 6, 2, rgb("d0d8e0"))  # the sword
    p.ellipse(11, 6, 6, 4, blue)
    p.rect(16, 3 + step, 5, 6 - 2 * step, blue)  # tail
    p.ellipse(11, 2, 3, 1.5, rgb("3a6ab0"))
    p.outline()
    eye(p, 7, 5)
    return p


# --- The hazards and the coyote. ---

def boulder():
    p = Pic(20, 20)
    p.ellipse(10, 10, 10, 10, rgb("9a8a7a")).ellipse(7, 7, 3, 3, rgb("b8a898")).outline()
    p.put(12, 13, OUTLINE)
    p.put(13, 12, OUTLINE)
    return p


def icicle(cracked):
    p = Pic(8, 16)
    ice = rgb("c8eaff")
    for y in range(16):
        half = round(4 - 3.2 * y / 15)
        p.rect(4 - half, y, 2 * half, 1, ice)
    if cracked:
        for y in range(3, 16, 4):
            p.rect(0, y, 8, 1, CLEAR)
    p.outline()
    return p


def fire(step):
    p = Pic(12, 16)
    p.ellipse(6, 11, 5.5, 5, rgb("e04030"))
    p.ellipse(6 + (step - 1), 6, 3, 6, rgb("e04030"))
    p.ellipse(6, 12, 3, 3.5, rgb("f0a030")).ellipse(6, 13, 1.5, 2, rgb("f8e070"))
    return p.outline()


def coyote(step, damage=False):
    p = Pic(22, 16)
    fur = rgb("c08a50")
    p.ellipse(12, 8, 7, 4, fur)
    p.ellipse(19, 5, 3, 3, fur)  # head, facing right: it runs after the hero
    p.rect(19, 0, 2, 3, fur)  # ear
    p.rect(1, 6, 5, 2, fur)  # tail
    legs = (6, 9, 14, 17)
    for i, x in enumerate(legs):
        p.rect(x + (1 if (i + step) % 2 else -1), 11, 3, 5, fur)
    p.outline()
    if damage:
        p.rect(19, 4, 2, 1, EYE)
    else:
        eye(p, 19, 4)
    return p


ENEMIES = {
    "pig_walk_0": (pig(0), [0.5, 0]),
    "pig_walk_1": (pig(1), [0.5, 0]),
    "snail_walk_0": (snail(0, True), [0.5, 0]),
    "snail_walk_1": (snail(1, True), [0.5, 0]),
    "snail_bare_0": (snail(0, False), [0.5, 0]),
    "snail_bare_1": (snail(1, False), [0.5, 0]),
    "skull_walk_0": (skull(0), [0.5, 0]),
    "skull_walk_1": (skull(1), [0.5, 0]),
    "spider_0": (spider(0), [0.5, 0.5]),
    "spider_1": (spider(1), [0.5, 0.5]),
    "bat_fly_0": (bat(0), [0.5, 0.5]),
    "bat_fly_1": (bat(1), [0.5, 0.5]),
    "crow_fly_0": (crow(0), [0.5, 0.5]),
    "crow_fly_1": (crow(1), [0.5, 0.5]),
    "frog_shell_sit": (frog(False, True), [0.5, 0]),
    "frog_shell_jump": (frog(True, True), [0.5, 0]),
    "frog_sit": (frog(False, False), [0.5, 0]),
    "frog_jump": (frog(True, False), [0.5, 0]),
    "octopus_shell_0": (octopus(0, True), [0.5, 0]),
    "octopus_shell_1": (octopus(1, True), [0.5, 0]),
    "octopus_0": (octopus(0, False), [0.5, 0]),
    "octopus_1": (octopus(1, False), [0.5, 0]),
    "snake_0": (snake(0), [0.5, 0]),
    "snake_1": (snake(1), [0.5, 0]),
    "snake_shoot": (snake(0, True), [0.5, 0]),
    "snake_shot_0": (snake_shot(0), [0.5, 0.5]),
    "snake_shot_1": (snake_shot(1), [0.5, 0.5]),
    "swordfish_0": (swordfish(0), [0.5, 0.5]),
    "swordfish_1": (swordfish(1), [0.5, 0.5]),
}
# Dead enemies drop away turned over: the first frame upside down.
for kind, first in [("pig", "pig_walk_0"), ("snail", "snail_bare_0"), ("skull", "skull_walk_0"),
                    ("spider", "spider_0"), ("bat", "bat_fly_0"), ("crow", "crow_fly_0"),
                    ("frog", "frog_sit"), ("octopus", "octopus_0"), ("snake", "snake_0"),
                    ("swordfish", "swordfish_0")]:
    pic, pivot = ENEMIES[first]
    ENEMIES[kind + "_death"] = (pic.flipped_y(), pivot)

LEVEL = {
    "boulder": (boulder(), [0.5, 0.5]),
    "icicle": (icicle(False), [0.5, 0.5]),
    "icicle_cracked": (icicle(True), [0.5, 0.5]),
    "fire_0": (fire(0), [0.5, 0]),
    "fire_1": (fire(1), [0.5, 0]),
    "fire_2": (fire(2), [0.5, 0]),
    "coyote_run_0": (coyote(0), [0.5, 0]),
    "coyote_run_1": (coyote(1), [0.5, 0]),
    "coyote_damage": (coyote(0, True), [0.5, 0]),
}


def pack(name, sprites):
    """One row, left to right; each sprite keeps its own size and pivot."""
    width = sum(p.w for p, _ in sprites.values())
    height = max(p.h for p, _ in sprites.values())
    pixels = [CLEAR] * (width * height)
    desc = {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "sprites": {}}
    x0 = 0
    for sprite, (p, pivot) in sprites.items():
        for y in range(p.h):
            for x in range(p.w):
                pixels[y * width + x0 + x] = p.px[y][x]
        desc["sprites"][sprite] = {"rect": [x0, 0, p.w, p.h], "pivot": pivot}
        x0 += p.w
    write_png(os.path.join(OUT, name + ".png"), width, height, pixels)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(desc, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    pack("enemies", ENEMIES)
    pack("level", LEVEL)
    print("stand-in sprites written to", os.path.normpath(OUT))
