"""Shapes of stage 2, the forest at dusk, that its sources draw by name ('gen KIND ...'): the
far forest's crowns, the near trunks, bark and leaf texture for its tiles, fireflies and the
rising moon. Each strip repeats every W pixels (its shapes wrap round the canvas's edge), so a
backdrop layer tiles sideways without a seam. Scattered shapes come from a seeded generator,
so the same source gives the same pixels on every machine. Each is registered with gens under
its gen name.

Colours are palette letters; numbers are pixels from the canvas's top-left."""
import math
import random

from . import gens
from .drawing import int_param as _i, put_wrapped as _put


def _crown(img, cx, top, r, fill, shade, light):
    """A rounded crown of leaves: a disc lit from the top left, shaded below and right."""
    for y in range(top, top + 2 * r + 1):
        for x in range(cx - r, cx + r + 1):
            dx, dy = x - cx, y - (top + r)
            if dx * dx + dy * dy <= r * r + r * 0.6:
                d = dx + dy
                c = light if d < -r * 0.9 else shade if d > r * 0.5 else fill
                _put(img, x, y, c)


@gens.shape("forest")
def _forest(img, p, colour, renderer):
    # Far trees: a row of pointed and rounded crowns on trunks, standing on a dark floor.
    H, W = img.shape[:2]
    rng = random.Random(_i(p, "seed", 1))
    fill, shade, top = colour(p["c"]), colour(p["dark"]), colour(p.get("top", p["c"]))
    base, tall = _i(p, "base", H // 2), _i(p, "amp", 30)
    for y in range(base, H):
        img[y, :] = shade
    x = 0
    while x < W:
        h = tall // 2 + rng.randint(0, tall)
        r = rng.randint(9, 15)
        if rng.random() < 0.55:
            # A fir: a stack of widening triangles.
            for y in range(base - h, base + 2):
                half = int((y - (base - h)) * r / h * 1.1) + 1
                for xx in range(x - half, x + half + 1):
                    _put(img, xx, y, shade if xx > x + half // 3 else fill)
                if (y - (base - h)) % 7 == 6:
                    for xx in range(x - half, x + half + 1, 2):
                        _put(img, xx, y, top)
        else:
            for y in range(base - h + r, base + 2):
                for xx in range(x - 1, x + 3):
                    _put(img, xx, y, shade)
            _crown(img, x, base - h, r, fill, shade, top)
            _crown(img, x + r // 2, base - h + r, r * 2 // 3, fill, shade, top)
        x += rng.randint(r, r + 10)


@gens.shape("trunks")
def _trunks(img, p, colour, renderer):
    # Near trunks: tall columns of bark with a light left edge, roots spread at the foot and
    # a band of canopy across the top.
    H, W = img.shape[:2]
    rng = random.Random(_i(p, "seed", 2))
    bark, dark, light = colour(p["c"]), colour(p["dark"]), colour(p["light"])
    leaf, leaf_dark = colour(p["leaf"]), colour(p["leafdark"])
    canopy = _i(p, "canopy", 40)
    for cx in [int(v) for v in p["at"].split(",")]:
        w = rng.randint(_i(p, "wmin", 10), _i(p, "wmax", 18))
        for y in range(canopy // 2, H):
            foot = max(0, y - (H - 14))
            spread = foot * foot // 8
            for x in range(cx - w // 2 - spread, cx + w // 2 + spread + 1):
                rel = x - (cx - w // 2)
                c = light if rel <= 1 else dark if rel >= w - 3 or (rel + y // 9) % 6 == 0 else bark
                _put(img, x, y, c)
        # A branch stub or two.
        for _ in range(2):
            y = rng.randint(canopy + 20, H - 50)
            side = rng.choice((-1, 1))
            for k in range(12):
                for t in range(3):
                    _put(img, cx + side * (w // 2 + k), y - k // 3 + t, dark if t == 2 else bark)
    for x in range(W):
        edge = canopy + int(9 * math.sin(2 * math.pi * 5 * x / W) + 5 * math.sin(2 * math.pi * 17 * x / W + 1)
                            + 3 * math.sin(2 * math.pi * 37 * x / W + 2))
        for y in range(0, max(0, edge)):
            img[y, x] = leaf_dark if y > edge - 3 or (x * 7 + y * 3) % 11 == 0 else leaf


@gens.shape("bark")
def _bark(img, p, colour, renderer):
    # Bark for a trunk tile: vertical grain, lit on the left, dark on the right edge.
    H, W = img.shape[:2]
    x0, w = _i(p, "x", 0), _i(p, "w", W)
    bark, dark, light = colour(p["c"]), colour(p["dark"]), colour(p["light"])
    for y in range(H):
        for x in range(x0, x0 + w):
            rel = x - x0
            c = light if rel == 0 else dark if rel >= w - 2 or (rel * 5 + y // 4 * 3) % 7 == 0 else bark
            img[y, x] = c


@gens.shape("leaves")
def _leaves(img, p, colour, renderer):
    # A mass of leaves: small lit and shaded clumps over the fill.
    H, W = img.shape[:2]
    fill, shade, light = colour(p["c"]), colour(p["dark"]), colour(p["light"])
    img[:, :] = fill
    rng = random.Random(_i(p, "seed", 3))
    for _ in range(W * H // 24):
        x, y = rng.randrange(W), rng.randrange(H)
        _put(img, x, y, light)
        _put(img, x + 1, y + 1, shade)
        _put(img, x, y + 1, shade)


@gens.shape("fireflies")
def _fireflies(img, p, colour, renderer):
    # Fireflies on a see-through ground: a bright dot with a faint halo round it.
    H, W = img.shape[:2]
    glow, halo = colour(p["c"]), colour(p["halo"])
    rng = random.Random(_i(p, "seed", 4))
    for _ in range(_i(p, "n", 12)):
        x, y = rng.randrange(W), rng.randrange(2, H - 2)
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            _put(img, x + dx, y + dy, halo)
        _put(img, x, y, glow)


@gens.shape("moon")
def _moon(img, p, colour, renderer):
    # A low moon: a disc with a darker sea or two on it.
    cx, cy, r = _i(p, "x"), _i(p, "y"), _i(p, "r", 10)
    fill, shade = colour(p["c"]), colour(p["dark"])
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                sea = (x - cx + r // 3) ** 2 + (y - cy - r // 4) ** 2 <= (r // 3) ** 2
                _put(img, x, y, shade if sea or x - cx > r * 0.6 else fill)
