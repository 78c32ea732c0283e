"""Shapes of stage 6, the crystal caves, that its sources draw by name ('gen KIND ...'):
crystal shards (pointing up from the floor or down from a roof), stalactites and stalagmites,
the far cave walls studded with crystal and the near pillars joining floor and roof. Each
backdrop strip repeats every W pixels (its shapes wrap round the canvas's edge), so a layer
tiles sideways without a seam; scattered shapes come from a seeded generator, so the same
source gives the same pixels on every machine.

Colours are palette letters; numbers are pixels from the canvas's top-left."""
import math
import random

from . import gens
from .drawing import int_param as _i, put_wrapped as _put


def _shard(img, x, y, h, w, up, fill, dark, light, lean=0):
    """One crystal: a six-sided prism seen from the side, its foot w pixels wide either side
    of x at row y, its point h pixels up (or down, for one hanging from a roof). The left face
    catches the light, the right face is in shade, a bright edge runs up the middle."""
    tip = max(2, h // 3)
    for k in range(h):
        yy = y - k if up else y + k
        half = w if k < h - tip else max(0, round(w * (h - k) / tip))
        cx = x + round(lean * k / h)
        for xx in range(cx - half, cx + half + 1):
            c = light if xx < cx else dark if xx > cx else fill
            if xx == cx and k % 3 == 0:
                c = light
            _put(img, xx, yy, c)


@gens.shape("shard")
def _shard_gen(img, p, colour, renderer):
    # A cluster of shards from one foot: 'at' lists x:height:half-width[:lean] for each.
    fill, dark, light = colour(p["c"]), colour(p["dark"]), colour(p["light"])
    up = p.get("dir", "up") == "up"
    y = _i(p, "y")
    for piece in p["at"].split(","):
        v = [int(n) for n in piece.split(":")]
        _shard(img, v[0], y, v[1], v[2], up, fill, dark, light, v[3] if len(v) > 3 else 0)


@gens.shape("spike")
def _spike(img, p, colour, renderer):
    # A stalactite (dir=down, from row y) or stalagmite (dir=up): rock narrowing to a point,
    # lit on the left, with rings where it dripped.
    x, y, h, w = _i(p, "x"), _i(p, "y"), _i(p, "h"), _i(p, "w")
    fill, dark, light = colour(p["c"]), colour(p["dark"]), colour(p["light"])
    up = p.get("dir", "down") == "up"
    for k in range(h):
        yy = y - k if up else y + k
        half = w * (h - k) / h
        for xx in range(round(x - half), round(x + half) + 1):
            rel = (xx - (x - half)) / max(1.0, 2 * half)
            c = light if rel < 0.3 else dark if rel > 0.65 or k % 5 == 4 else fill
            _put(img, xx, yy, c)


@gens.shape("cavewall")
def _cavewall(img, p, colour, renderer):
    # The far cave: a jagged roof hanging from the top and a broken floor rising from the
    # bottom, both in the wall colour, crystals glowing in them; between, the open dark.
    H, W = img.shape[:2]
    rng = random.Random(_i(p, "seed", 1))
    wall, shade = colour(p["c"]), colour(p["dark"])
    fill, dark, light = colour(p["gem"]), colour(p["gemdark"]), colour(p["gemlight"])
    roof, floor = _i(p, "roof", H // 4), _i(p, "floor", H * 2 // 3)
    n = 2 * math.pi / W
    phases = [rng.random() * 6.28 for _ in range(6)]
    for x in range(W):
        r = roof + int(10 * math.sin(3 * n * x + phases[0]) + 6 * math.sin(7 * n * x + phases[1])
                       + 3 * math.sin(19 * n * x + phases[2]))
        f = floor + int(12 * math.sin(2 * n * x + phases[3]) + 7 * math.sin(5 * n * x + phases[4])
                        + 3 * math.sin(23 * n * x + phases[5]))
        for y in range(0, max(0, r)):
            img[y, x] = shade if y > r - 3 else wall
        for y in range(max(0, f), H):
            img[y, x] = shade if y < f + 2 else wall
    # Stalactites off the roof, crystals on the floor and in the roof.
    for _ in range(_i(p, "spikes", 14)):
        x = rng.randrange(W)
        r = roof + int(10 * math.sin(3 * n * x + phases[0]) + 6 * math.sin(7 * n * x + phases[1]))
        h = rng.randint(10, 30)
        for k in range(h):
            half = 4 * (h - k) / h
            for xx in range(round(x - half), round(x + half) + 1):
                _put(img, xx, r - 2 + k, shade if xx > x else wall)
    for _ in range(_i(p, "gems", 10)):
        x = rng.randrange(W)
        f = floor + int(12 * math.sin(2 * n * x + phases[3]) + 7 * math.sin(5 * n * x + phases[4]))
        for dx in (-4, 0, 3):
            _shard(img, x + dx, f + 3, rng.randint(8, 20), 2, True, fill, dark, light, rng.randint(-3, 3))
    for _ in range(_i(p, "gems", 10) // 2):
        x = rng.randrange(W)
        _shard(img, x, rng.randint(2, max(3, roof - 12)), rng.randint(6, 12), 1, False, fill, dark, light)


@gens.shape("pillars")
def _pillars(img, p, colour, renderer):
    # Near pillars: rock columns from roof to floor at the given x, waisted in the middle
    # (a stalactite and a stalagmite grown together), lit on the left, crystals at the foot.
    H, W = img.shape[:2]
    rng = random.Random(_i(p, "seed", 2))
    rock, dark, light = colour(p["c"]), colour(p["dark"]), colour(p["light"])
    gem, gemdark, gemlight = colour(p["gem"]), colour(p["gemdark"]), colour(p["gemlight"])
    for cx in [int(v) for v in p["at"].split(",")]:
        w = rng.randint(_i(p, "wmin", 12), _i(p, "wmax", 22))
        waist = rng.randint(H // 3, H * 2 // 3)
        for y in range(H):
            t = abs(y - waist) / max(waist, H - waist)
            half = w * (0.35 + 0.65 * t * t) + (10 if y > H - 12 or y < 12 else 0) * (1 - min(y, H - y) / 12)
            x0 = round(cx - half)
            for x in range(x0, round(cx + half) + 1):
                rel = x - x0
                c = light if rel <= 1 else dark if x > cx + half * 0.4 or (y // 7 + rel) % 9 == 0 else rock
                _put(img, x, y, c)
        for dx in (-w // 2, w // 3, w):
            _shard(img, cx + dx, H - 4, rng.randint(10, 24), 2, True, gem, gemdark, gemlight, rng.randint(-4, 4))


@gens.shape("glints")
def _glints(img, p, colour, renderer):
    # Motes of crystal light on a see-through ground: a bright point, sometimes a cross.
    H, W = img.shape[:2]
    glow, halo = colour(p["c"]), colour(p["halo"])
    rng = random.Random(_i(p, "seed", 4))
    for k in range(_i(p, "n", 12)):
        x, y = rng.randrange(W), rng.randrange(2, H - 2)
        if k % 3 == 0:
            for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2)):
                _put(img, x + dx, y + dy, halo)
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            _put(img, x + dx, y + dy, halo)
        _put(img, x, y, glow)

