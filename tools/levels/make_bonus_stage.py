#!/usr/bin/env python3
"""Draws the bonus stage as a Tiled map (.tmx) and has Tiled export it to
assets/levels/BonusStage.tmj, the file the game reads. Run from anywhere after changing the
layout: python3 tools/levels/make_bonus_stage.py (Tiled must be installed:
scripts/install-deps). Opening the .tmj in Tiled and saving it works as well.

The stage: the hero rides a platform across the top of an evening sky for 1.45 s, through a
flower (fruit counts double from then on) and a row of fruit; then the platform lets him go
and he drops past clouds onto a meadow far below: straight down through a column of fruit,
or, steering left or right from the moment he is let go, along a curve of richer fruit and
rings. All that can be taken lies in
the upper part of the drop: the points are saved when he falls out of the view's bottom,
which the following camera lets happen about 5.5 units into the drop."""
import os

import stage1
from stage1 import BUSH, FENCE, FLOWER_R, FLOWER_W, ROCK, SIGN, TUFT
from tmx import prop, save_with_tiled, tile_layer

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LEVELS = os.path.join(ROOT, "assets", "levels")
T = 16        # tile size in pixels
W = 40        # map width in tiles (6.4 units)
H = 72        # map height in tiles (11.52 units)
FLOOR = 10    # the meadow's depth in tiles: its top at y 1.6

# The meadow is drawn in stage 1's tiles (its stage description, stage1.py).
STAGE = stage1.STAGE
TOP, EARTH, DEEP = STAGE.tiles.top, STAGE.tiles.earth, STAGE.tiles.earth_deep

PLATFORM_X, PLATFORM_TOP = 1.0, 10.1   # the platform's centre x and its top, units
PLATFORM_SPEED, PLATFORM_RUN = 1.4, 2.4
HERO_Y = PLATFORM_TOP + 0.13          # the hero's centre, standing on it
RELEASE_X = PLATFORM_X + PLATFORM_SPEED * 1.45   # where the ride ends

# What there is to take: (template, x, y) in units.
ITEMS = [("Flower", PLATFORM_X + 0.2, HERO_Y)]
# The ride: a row at the hero's height, taken as he is carried (a jump off the moving
# platform leaves it behind him).
ITEMS += [("Fruit50", PLATFORM_X + 0.45 + 0.3 * k, HERO_Y) for k in range(5)] + [("Fruit200", PLATFORM_X + 1.95, HERO_Y)]
# The drop: a column straight down for a hero who lets himself fall, and to each side a curve
# of fruit and two rings along the way he falls while steering from the moment he is let go
# (measured from his trace: sideways offset, depth below the ride).
ITEMS += [("Fruit100", RELEASE_X, HERO_Y - 0.6 - 0.55 * k) for k in range(7)]
ITEMS += [("Fruit50", RELEASE_X, HERO_Y - 0.875 - 0.55 * k) for k in range(6)]
# The way he falls steering right from the moment he is let go: (depth, sideways offset).
STEER_PATH = [(0.0, 0.0), (0.483, 0.096), (1.027, 0.206), (1.569, 0.30), (2.225, 0.397),
              (2.995, 0.495), (3.88, 0.595), (4.879, 0.695)]


def steered(depth):
    """The sideways offset of the steering fall at a depth below the ride."""
    for (d0, x0), (d1, x1) in zip(STEER_PATH, STEER_PATH[1:]):
        if d0 <= depth <= d1:
            return x0 + (x1 - x0) * (depth - d0) / (d1 - d0)
    raise ValueError(depth)


STEERED = [("Fruit200", 0.95), ("Fruit100", 1.25), ("Fruit200", 1.55), ("Fruit100", 1.85),
           ("Fruit200", 2.15), ("Fruit200", 2.45), ("Ring", 2.8), ("Ring", 3.15), ("Ring", 3.5)]
for side in (-1, 1):
    ITEMS += [(kind, RELEASE_X + side * steered(depth), HERO_Y - depth) for kind, depth in STEERED]

# Clouds drifting past as he falls: (x, y, sorting order).
CLOUDS = [(0.6, 10.6, -250), (4.9, 9.9, -250), (3.0, 8.8, -240), (2.2, 7.6, -240), (5.6, 6.8, -250),
          (0.9, 6.0, -240), (4.2, 5.1, -250), (1.8, 4.2, -240), (5.2, 3.4, -250), (0.4, 2.9, -250),
          (3.6, 2.4, -240), (6.1, 10.9, -240), (1.6, 9.4, -250), (5.9, 8.1, -240), (0.2, 7.3, -250),
          (3.9, 6.4, -240), (2.6, 5.5, -250), (6.2, 4.6, -240), (0.7, 3.8, -250), (2.9, 3.2, -250),
          (4.6, 11.2, -250), (2.3, 10.2, -240), (4.4, 7.2, -250), (1.2, 4.9, -250), (4.8, 4.0, -240),
          (1.4, 2.6, -240), (5.4, 2.3, -250)]
CLOUD_TINT = "#ffffe0ec"


def cells():
    floor = [[0] * W for _ in range(H)]
    for level in range(FLOOR):
        row = H - 1 - level
        for x in range(W):
            floor[row][x] = TOP if level == FLOOR - 1 else EARTH if level >= FLOOR - 4 else DEEP
    return floor


# Plants and a sign on the meadow, each a tile of its own: (column, tile).
MEADOW = [(2, TUFT), (5, FLOWER_W), (8, BUSH), (12, FLOWER_R), (15, SIGN), (21, FLOWER_W),
          (24, TUFT), (27, ROCK), (30, FLOWER_R), (33, FENCE), (34, FENCE), (37, BUSH)]


def px(x, y):
    """Units (y up from the map's bottom) to Tiled's pixels (y down from its top)."""
    return round(x * 100, 1), round((H * T) - y * 100, 1)


def objects():
    out = []
    oid = 0

    def add(kind, name, x, y, props=(), size=None, body="<point/>"):
        nonlocal oid
        oid += 1
        tx, ty = px(x, y)
        s = ""
        if size:
            s = f' width="{size[0] * 100:g}" height="{size[1] * 100:g}"'
            tx, ty = round(tx - size[0] * 50, 1), round(ty - size[1] * 50, 1)
            body = "" if body == "<point/>" else body
        p = f"<properties>{''.join(props)}</properties>" if props else ""
        out.append(f'  <object id="{oid}" name="{name}" type="{kind}" x="{tx:g}" y="{ty:g}"{s}>{p}{body}</object>\n')
        return oid

    add("Hero", "Hero", PLATFORM_X, HERO_Y)
    # The platform's path: a polyline from its centre to where the ride would end.
    path = oid + 2
    platform = add("MovingPlatform", "Platform", PLATFORM_X, PLATFORM_TOP - 0.05,
                   [prop("localWaypoints", path, "object"), prop("speed", PLATFORM_SPEED),
                    prop("waitTime", 0.0), prop("easeAmount", 0.0)])
    add("", "Platform Path", PLATFORM_X, PLATFORM_TOP - 0.05,
        body=f'<polyline points="0,0 {PLATFORM_RUN * 100:g},0"/>')
    # The meadow's ground, which the bonus stage switches on when the platform lets go.
    ground = add("BoxCollider2D", "Ground", W * T / 200, FLOOR * T / 100 - 0.24,
                 [prop("size", f"{W * T / 100:g}, 0.48"), prop("tag", "Ground"), prop("layer", "Ground")],
                 size=(W * T / 100, 0.48))
    add("BonusStage", "Bonus Stage", RELEASE_X, PLATFORM_TOP + 0.6,
        [prop("platform", platform, "object"), prop("groundCollider", ground, "object")])
    for kind, x, y in ITEMS:
        add(kind, "", round(x, 3), round(y, 3))
    for col, gid in MEADOW:
        oid += 1
        out.append(f'  <object id="{oid}" gid="{gid}" x="{col * T}" y="{(H - FLOOR) * T}" width="{T}" height="{T}"/>\n')
    for k, (x, y, order) in enumerate(CLOUDS):
        add("SpriteRenderer", f"Cloud {k + 1}", x, y,
            [prop("sprite", "stage1_sky/cloud"), prop("sortingOrder", order), prop("color", CLOUD_TINT, "color")])
    # The backdrop: the hills stand at the meadow's edge when the camera rests there, and
    # scroll at a quarter and a half of the camera's speed, so they rise into view as he falls.
    rest = f"{RELEASE_X:g}, {FLOOR * T / 100 + 0.13 - 0.3:g}"
    for name, sprite, factor, dy, order, tint in [
            ("Far Hills", "stage1_sky/hills_far", 0.25, 0.1, -290, "#ffb58fc8"),
            ("Near Hills", "stage1_sky/hills_near", 0.5, 0.15, -280, "#ff8f9a78")]:
        add("ParallaxLayer", name, RELEASE_X, FLOOR * T / 100 - dy,
            [prop("sprite", sprite), prop("factorX", factor), prop("factorY", factor), prop("origin", rest),
             prop("repeatX", True), prop("sortingOrder", order), prop("color", tint, "color")])
    return "".join(out), oid


def main():
    floor = cells()
    objs, last = objects()
    text = f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" width="{W}" height="{H}" tilewidth="{T}" tileheight="{T}" infinite="0" nextlayerid="3" nextobjectid="{last + 1}">
 <tileset firstgid="1" source="{ROOT}/assets/tilesets/{STAGE.tileset}.tsj"/>
{tile_layer(1, "Meadow", floor, prop("collision", False))} <objectgroup id="2" name="Objects">
{objs} </objectgroup>
</map>
"""
    os.makedirs(LEVELS, exist_ok=True)
    save_with_tiled(text, os.path.join(LEVELS, "BonusStage.tmj"))
    print(f"BonusStage: {W} x {H} tiles; the ride ends near x {RELEASE_X:.2f}; {len(ITEMS)} things to take")


if __name__ == "__main__":
    main()
