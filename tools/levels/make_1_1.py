#!/usr/bin/env python3
"""Draws level 1-1 as a Tiled map (.tmx) from a list of stretches, then has Tiled export it
to assets/levels/1-1.tmj, the file the game reads. Run from anywhere after changing the
course: python3 tools/levels/make_1_1.py (Tiled must be installed: scripts/install-deps).
Opening the .tmj in Tiled and saving it works as well; this script only draws the first
version and keeps the course readable as a list."""
import os

from tmx import csv, prop, save_with_tiled

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LEVELS = os.path.join(ROOT, "assets", "levels")
T = 16        # tile size in pixels
H = 20        # map height in tiles
BASE = 4      # ground height in tiles where the level starts (surface at y = 0.64)

# Global tile ids of the stage-1 tileset (first gid 1): the tile id + 1.
TOP, TOP_LEFT, TOP_RIGHT, EARTH = 1, 2, 3, 4
S45_UP, S45_DOWN = 9, 10
S27_UP = (11, 12)
S27_DOWN = (13, 14)
S14_UP = (30, 31, 32, 33)
S14_DOWN = (34, 35, 36, 37)
PLANK = (16, 17, 18)
FLOWER_W, FLOWER_R, BUSH, ROCK, TUFT, SIGN, FENCE = 23, 24, 25, 26, 27, 28, 29


class Course:
    """The level left to right: each column's ground height (0: a pit), slope tiles on top,
    one-way planks, decoration and placed objects."""

    def __init__(self):
        self.h = []            # ground height per column, in tiles
        self.slope = {}        # column -> (level, gid): a slope tile standing on the ground
        self.planks = []       # (first column, length, level)
        self.deco = {}         # column -> gid, on the ground
        self.objects = []      # (type, name, column, height in px above the ground, props)
        self.level = BASE

    @property
    def col(self):
        return len(self.h)

    def flat(self, n):
        self.h += [self.level] * n

    def pit(self, n):
        self.h += [0] * n

    def step(self, dh):
        self.level += dh

    def slope45(self, up):
        c = self.col
        if up:
            self.slope[c] = (self.level, S45_UP)
            self.h.append(self.level)
            self.level += 1
        else:
            self.level -= 1
            self.slope[c] = (self.level, S45_DOWN)
            self.h.append(self.level)

    def slope_tiles(self, tiles, up):
        if not up:
            self.level -= 1
        for gid in tiles:
            self.slope[self.col] = (self.level, gid)
            self.h.append(self.level)
        if up:
            self.level += 1

    def put(self, kind, name="", dy=0, props=(), col=None):
        self.objects.append((kind, name, self.col if col is None else col, dy, list(props)))

    def fruit(self, kind="Fruit100", dy=14, col=None):
        self.put(kind, "", dy, col=col)


def build():
    c = Course()
    # Running: the start, two fruit to eat on the way.
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.flat(12); c.fruit(); c.flat(12); c.fruit(); c.flat(8)
    # Jumping: a pit of three tiles, then a step up two tiles (0.32).
    c.pit(3); c.flat(10); c.fruit(); c.flat(6)
    c.step(2); c.flat(8); c.fruit(); c.flat(8)
    # Slopes: down at 27 degrees, flat, up at 14 degrees, a hidden fruit on the top.
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(6)
    # Throwing: the hammer lies on the way; the hero throws it over the next stretch.
    c.put("HammerPickUp", "Hammer", 14); c.flat(10); c.fruit(); c.flat(10)
    c.slope_tiles(S14_UP, up=True); c.flat(6); c.fruit("HiddenFruit200"); c.flat(6)
    c.slope45(up=False); c.flat(10); c.fruit(); c.flat(10)
    # Checkpoint 2, about a quarter of the way.
    c.put("Checkpoint", "Checkpoint 2", 0, [prop("checkPointNo", 2)]); c.put("", "Start 2", 15)
    c.flat(14); c.fruit(); c.flat(4); c.put("Snail", "Snail 1", 0); c.flat(6)
    # Another pit and a long flat with fruit.
    c.pit(3); c.flat(12); c.fruit(); c.flat(12); c.fruit(); c.flat(6)
    # Up a hill and over a pit on its top, down by 45 degrees.
    c.flat(10); c.fruit(); c.flat(4)
    c.slope_tiles(S27_UP, up=True); c.flat(2); c.slope_tiles(S27_UP, up=True); c.flat(8); c.fruit(); c.flat(4)
    c.pit(3); c.flat(8); c.fruit("HiddenFruit100"); c.flat(4); c.slope45(up=False); c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(6)
    # The springboard: a wall five tiles high (0.8, above a running jump) with the board at
    # its foot; the hero jumps onto the board (or falls onto it off the wall) and is thrown up.
    c.flat(8); c.put("Springboard", "Springboard", 11, col=c.col - 1 - 5 / T)  # its right edge at the wall
    c.step(5); c.flat(10); c.fruit(); c.flat(6)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S27_DOWN, up=False); c.slope45(up=False); c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(8)
    # Checkpoint 3, half way.
    c.put("Checkpoint", "Checkpoint 3", 0, [prop("checkPointNo", 3)]); c.put("", "Start 3", 15)
    c.flat(12)
    # One-way planks: jumped through from below, stood on, with fruit along them.
    c.planks.append((c.col + 4, 12, c.level + 2))
    for k in range(3):
        c.fruit(dy=14 + 32, col=c.col + 7 + 3 * k)
    c.flat(24); c.fruit(); c.flat(8)
    # A gentle hill with a hidden fruit on its top.
    c.slope_tiles(S14_UP, up=True); c.flat(8); c.fruit("HiddenFruit200"); c.flat(8)
    c.slope_tiles(S14_DOWN, up=False); c.flat(10); c.fruit(); c.flat(10)
    c.pit(3); c.flat(10); c.fruit(); c.flat(8)
    c.slope_tiles(S27_UP, up=True); c.flat(4); c.slope_tiles(S27_UP, up=True); c.flat(10)
    c.fruit("HiddenFruit100"); c.flat(10); c.slope45(up=False); c.slope45(up=False)
    c.flat(14); c.fruit(); c.flat(10)
    # Checkpoint 4, three quarters of the way.
    c.put("Checkpoint", "Checkpoint 4", 0, [prop("checkPointNo", 4)]); c.put("", "Start 4", 15)
    c.flat(12); c.fruit(); c.flat(6); c.put("Pig", "Pig 1", 0); c.flat(4)
    c.pit(3); c.flat(8); c.step(2); c.flat(10); c.fruit(); c.flat(8)
    c.pit(3); c.flat(12); c.fruit(); c.flat(12); c.fruit(); c.flat(8)
    c.slope_tiles(S14_DOWN, up=False); c.slope_tiles(S14_DOWN, up=False)
    c.flat(12); c.fruit(); c.flat(12); c.fruit("Fruit200"); c.flat(14)
    # The exit: checkpoint number 0, where level 1-2 starts.
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    # After the exit the hero runs on by himself until the tally comes (4 s, at up to 1.5
    # units/s): ground enough for that, then a wall as high as the map.
    c.flat(50); c.step(H - c.level); c.flat(2)
    for col, gid in [(20, FLOWER_W), (27, TUFT), (44, BUSH), (70, FLOWER_R), (96, ROCK),
                     (140, TUFT), (160, FLOWER_W), (205, BUSH), (250, FLOWER_R), (290, FENCE),
                     (291, FENCE), (330, TUFT), (380, BUSH), (420, FLOWER_W), (470, ROCK)]:
        if col < c.col and c.h[col] and col not in c.slope:
            c.deco[col] = gid
    return c


def cells(c):
    W = c.col
    ground = [[0] * W for _ in range(H)]
    for x, h in enumerate(c.h):
        for level in range(h):
            row = H - 1 - level
            top = level == h - 1 and x not in c.slope
            if top:
                left = x > 0 and c.h[x - 1] < h and (x - 1) not in c.slope
                right = x + 1 < W and c.h[x + 1] < h and (x + 1) not in c.slope
                ground[row][x] = TOP_LEFT if left and not right else TOP_RIGHT if right and not left else TOP
            else:
                ground[row][x] = EARTH
    for x, (level, gid) in c.slope.items():
        ground[H - 1 - level][x] = gid
    for first, n, level in c.planks:
        for k in range(n):
            ground[H - 1 - level][first + k] = PLANK[0] if k == 0 else PLANK[2] if k == n - 1 else PLANK[1]
    deco = [[0] * W for _ in range(H)]
    for x, gid in c.deco.items():
        deco[H - 1 - c.h[x]][x] = gid
    strip = [[0] * W for _ in range(H)]
    for x in range(W):
        strip[H - 1][x] = EARTH
    return ground, deco, strip


def objects(c, first_id):
    out, ids, oid = [], {}, first_id
    def add(kind, name, x, y, props=(), size=None):
        nonlocal oid
        oid += 1
        body = "" if size else "<point/>"
        s = f' width="{size[0]}" height="{size[1]}"' if size else ""
        p = f"<properties>{''.join(props)}</properties>" if props else ""
        out.append(f'  <object id="{oid}" name="{name}" type="{kind}" x="{x}" y="{y}"{s}>{p}{body}</object>\n')
        if name:
            ids[name] = oid
        return oid
    def surface(col):
        return (H - c.h[col]) * T
    for kind, name, col, dy, props in c.objects:
        add(kind, name, round(col * T + T // 2), surface(int(col)) - dy, props)
    hero_x = [o for o in c.objects if o[0] == "Hero"][0][2] * T + T // 2
    ground_y = surface(8)
    start0 = add("", "Start 0", hero_x, ground_y - 15)
    target = add("CameraTarget", "Camera Target", hero_x, ground_y - 56,
                 [prop("player", ids["Hero"], "object"), prop("cameraCollider", "Camera Wall")])
    starts = [start0, ids["Start 2"], ids["Start 3"], ids["Start 4"]]
    props = [prop("player", ids["Hero"], "object"), prop("target", target, "object")]
    props += [prop(f"childs[{i}]", s, "object") for i, s in enumerate(starts)]
    # The target's height above the start: the camera strip lies flat, so one height for all.
    props += [prop(f"targetYPos[{i}]", (H * T - ground_y + 56) / 100) for i in range(4)]
    add("CheckpointManager", "Checkpoints", 8, 8, props)
    add("Borders", "Fall Out", -320, H * T + 32, props=(), size=(c.col * T + 640, 64))
    return "".join(out), oid


def main():
    c = build()
    W = c.col
    ground, deco, strip = cells(c)
    objs, last = objects(c, 0)
    cam_x, cam_y = (8 * T + T // 2) / 100 + 1.2, 1.65
    top = H * T / 100
    def backdrop(lid, name, sprite, fx, fy, dy, order):
        ox, oy = cam_x * 100, (top - (cam_y + dy)) * 100
        return (f' <imagelayer id="{lid}" name="{name}" offsetx="{ox:.0f}" offsety="{oy:.0f}" '
                f'parallaxx="{fx}" parallaxy="{fy}">\n'
                f'  <properties>{prop("sprite", sprite)}{prop("repeatX", True)}'
                f'{prop("origin", f"{cam_x:g}, {cam_y:g}")}{prop("sortingOrder", order)}</properties>\n'
                f'  <image source="{ROOT}/assets/sprites/stage1_sky.png" width="480" height="455"/>\n'
                f' </imagelayer>\n')
    text = f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" width="{W}" height="{H}" tilewidth="{T}" tileheight="{T}" infinite="0" nextlayerid="9" nextobjectid="{last + 1}">
 <tileset firstgid="1" source="{ROOT}/assets/tilesets/stage1.tsj"/>
{backdrop(1, "Sky", "stage1_sky/sky", 0, 0, -1.35, -300)}{backdrop(2, "Far Hills", "stage1_sky/hills_far", 0.25, 0.25, -1.05, -290)}{backdrop(3, "Near Hills", "stage1_sky/hills_near", 0.5, 0.5, -1.12, -280)} <layer id="4" name="Decoration" width="{W}" height="{H}">
  <properties>{prop("collision", False)}</properties>
  <data encoding="csv">
{csv(deco)}
</data>
 </layer>
 <layer id="5" name="Ground" width="{W}" height="{H}">
  <data encoding="csv">
{csv(ground)}
</data>
 </layer>
 <layer id="6" name="SelfCollision" width="{W}" height="{H}">
  <properties>{prop("drawn", False)}{prop("tag", "Untagged")}</properties>
  <data encoding="csv">
{csv(strip)}
</data>
 </layer>
 <objectgroup id="7" name="Objects">
{objs} </objectgroup>
</map>
"""
    os.makedirs(LEVELS, exist_ok=True)
    save_with_tiled(text, os.path.join(LEVELS, "1-1.tmj"))
    print(f"1-1: {W} columns ({W * T / 100:.1f} units)")
    # Where the ground changes height, for writing the level's bot.
    for x in range(1, W):
        if c.h[x] != c.h[x - 1] or (x in c.slope) != ((x - 1) in c.slope):
            print(f"  x {x * T / 100:6.2f}: column {x} height {c.h[x]}{' slope' if x in c.slope else ''}")
    for kind, name, col, dy, props in c.objects:
        if kind in ("Snail", "Pig", "Springboard", "HammerPickUp", "Checkpoint", "Exit"):
            print(f"  {name} x {(col * T + T // 2) / 100:.2f}")
    for first, n, level in c.planks:
        print(f"  plank x {first * T / 100:.2f} to {(first + n) * T / 100:.2f}, {level * T / 100:.2f} high")


if __name__ == "__main__":
    main()
