"""Shapes of stage 4, snow and ice, that its sources draw by name ('gen KIND ...'): the far
peaks with their snow caps, the near row of snowy pines on drifts, falling snow, the gloss and
cracks of clear ice and icicles hanging under a ledge. Each strip repeats every W pixels (its
shapes wrap round the canvas's edge), so a backdrop layer tiles sideways without a seam.
Scattered shapes come from a seeded generator, so the same source gives the same pixels on
every machine.

Colours are palette letters; numbers are pixels from the canvas's top-left."""
import math
import random

from .gens import shape
from .drawing import int_param as _i, put_wrapped as _put


@shape("peaks")
def _peaks(img, p, colour, renderer=None):
    # Far mountains: a jagged ridge of straight flanks between peaks, the left flank of each
    # lit, the right in shade, with a snow cap down to `cap` pixels below each summit.
    H, W = img.shape[:2]
    rng = random.Random(_i(p, "seed", 1))
    fill, shade = colour(p["c"]), colour(p["dark"])
    snow, snow_shade = colour(p["snow"]), colour(p.get("snowdark", p["snow"]))
    base, amp, cap = _i(p, "base", H // 2), _i(p, "amp", 30), _i(p, "cap", 12)
    n = _i(p, "n", 7)
    # Summits evenly spaced with a jitter; the ridge between two is a straight line down to
    # a saddle and up again, so the strip wraps at W.
    xs = [int(W * k / n + rng.randint(-W // (4 * n), W // (4 * n))) for k in range(n)]
    tops = [base - amp // 2 - rng.randint(0, amp) for _ in range(n)]
    saddles = [base - rng.randint(0, amp // 3) for _ in range(n)]
    height = [H] * W
    summit_of = [0] * W
    lit = [False] * W
    for k in range(n):
        x0, x1 = xs[k], xs[(k + 1) % n] + (W if k == n - 1 else 0)
        mid = (x0 + x1) // 2 + rng.randint(-4, 4)
        for x in range(x0, x1):
            if x < mid:
                y = tops[k] + (saddles[k] - tops[k]) * (x - x0) / max(1, mid - x0)
                s, light = k, False
            else:
                y = saddles[k] + (tops[(k + 1) % n] - saddles[k]) * (x - mid) / max(1, x1 - mid)
                s, light = (k + 1) % n, True
            height[x % W] = int(y)
            summit_of[x % W] = s
            lit[x % W] = light
    for x in range(W):
        y0 = height[x]
        s = summit_of[x]
        rising = lit[x]  # the flank rising to the right faces the light
        for y in range(max(0, y0), H):
            in_cap = y - tops[s] < cap + ((x * 7) % 5) - 2
            if in_cap:
                c = snow if rising else snow_shade
            else:
                c = fill if rising else shade
            img[y, x] = c


@shape("snowpines")
def _snowpines(img, p, colour, renderer=None):
    # Near pines standing in a band of drifts: each a stack of widening tiers of needles with
    # snow lying on every tier's upper edge, on a short trunk; the drifts roll along the foot.
    H, W = img.shape[:2]
    rng = random.Random(_i(p, "seed", 2))
    leaf, leaf_dark = colour(p["c"]), colour(p["dark"])
    snow, snow_shade = colour(p["snow"]), colour(p["snowdark"])
    drift, drift_dark = colour(p["drift"]), colour(p["driftdark"])
    trunk = colour(p.get("trunk", "t"))
    base = _i(p, "base", H - 16)
    x = rng.randint(0, 20)
    while x < W:
        h = rng.randint(_i(p, "hmin", 30), _i(p, "hmax", 56))
        r = h // 4 + rng.randint(0, 3)
        top = base - h
        for y in range(base - 6, base + 2):
            for xx in range(x - 1, x + 2):
                _put(img, xx, y, trunk)
        tiers = 3 + h // 20
        for y in range(top, base - 4):
            t = (y - top) / max(1, base - 4 - top)
            within = (t * tiers) % 1.0
            half = int(1 + r * (0.35 + 0.65 * t) * (0.55 + 0.45 * within))
            for xx in range(x - half, x + half + 1):
                c = leaf_dark if xx > x + half // 4 else leaf
                if within < 0.18 + 0.1 * ((xx * 3) % 2):
                    c = snow if xx <= x else snow_shade
                _put(img, xx, y, c)
        x += rng.randint(r + 4, r * 2 + 14)
    for x in range(W):
        edge = base + int(3 * math.sin(2 * math.pi * 6 * x / W) + 2 * math.sin(2 * math.pi * 15 * x / W + 1))
        for y in range(max(0, edge), H):
            img[y, x] = drift if y < edge + 3 or (x * 5 + y * 3) % 23 else drift_dark


@shape("snowfall")
def _snowfall(img, p, colour, renderer=None):
    # Flakes on a see-through ground: single pixels and a few small crosses, bigger ones
    # lighter; the layer drifts down and a little sideways by itself.
    H, W = img.shape[:2]
    flake, soft = colour(p["c"]), colour(p["soft"])
    rng = random.Random(_i(p, "seed", 4))
    for _ in range(_i(p, "n", 60)):
        x, y = rng.randrange(W), rng.randrange(1, H - 1)
        if rng.random() < 0.25:
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                _put(img, x + dx, y + dy, soft)
            _put(img, x, y, flake)
        else:
            _put(img, x, y, flake if rng.random() < 0.5 else soft)


@shape("icegloss")
def _icegloss(img, p, colour, renderer=None):
    # Clear ice over a rectangle: the fill, light streaks running down to the right (the gloss
    # of a smooth face lit from the top left) and a few dark hairline cracks.
    H, W = img.shape[:2]
    x0, y0, w, h = _i(p, "x", 0), _i(p, "y", 0), _i(p, "w", W), _i(p, "h", H)
    fill, shade, gloss = colour(p["c"]), colour(p["dark"]), colour(p["light"])
    rng = random.Random(_i(p, "seed", 5))
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            img[y, x] = shade if (x - x0) + (y - y0) > w + h - 6 else fill
    for _ in range(_i(p, "streaks", 2)):
        sx, sy = rng.randrange(x0, x0 + w), rng.randrange(y0, y0 + h)
        for k in range(rng.randint(3, 6)):
            if x0 <= sx + k < x0 + w and y0 <= sy + k < y0 + h:
                img[sy + k, sx + k] = gloss
    for _ in range(_i(p, "cracks", 1)):
        cx, cy = rng.randrange(x0, x0 + w), rng.randrange(y0, y0 + h)
        for k in range(rng.randint(2, 4)):
            cx += rng.choice((-1, 0, 1))
            cy += 1
            if x0 <= cx < x0 + w and y0 <= cy < y0 + h:
                img[cy, cx] = shade


@shape("icicles")
def _icicles(img, p, colour, renderer=None):
    # A row of icicles hanging from row y: tapering spikes of different lengths, each lit on
    # its left side, with an outline.
    H, W = img.shape[:2]
    y0 = _i(p, "y", 0)
    fill, shade, edge = colour(p["c"]), colour(p["dark"]), colour(p.get("edge", "K"))
    light = colour(p.get("light", p["c"]))
    for piece in p["at"].split(";"):
        cx, length, half = (int(v) for v in piece.split(","))
        for k in range(length):
            w = max(0, round(half * (1 - k / length)))
            for x in range(cx - w - 1, cx + w + 2):
                if 0 <= x < W and 0 <= y0 + k < H:
                    if x in (cx - w - 1, cx + w + 1):
                        img[y0 + k, x] = edge
                    else:
                        img[y0 + k, x] = light if x < cx - w + 1 and w else shade if x > cx else fill
        if 0 <= y0 + length < H:
            img[y0 + length, cx] = edge

