"""Stage 3's own shapes, sand and sea under a hot white sky, drawn by name from its sources
(assets/art/sprites/stage3_tiles.pix and stage3_sky.pix: 'gen KIND key=value ...'): sand with
its grains, palms, sand castles, shells, starfish, crates, sea rocks, pier posts, breaking
waves, and the backdrop's sky, far sea with sails and near dunes.

Colours are palette letters (the [stage3] palette of assets/art/palettes.txt); numbers are
pixels from the canvas's top-left. Every shape is a pure function of its parameters (grains
and ripples come from integer hashes, not a random generator), so the same source always makes
the same picture."""
import math

import numpy as np

from .gens import shape
from .pixelart import add_outline
from .drawing import grain_hash, int_param, put_clipped as _put


def _i(p, k, d=0):
    return int_param(p, k, d)


def _hash(x, y, seed):
    """A small integer hash of a pixel: the same grain pattern on every run."""
    return grain_hash(x, y, seed, 2147483647)


def _disc(img, cx, cy, r, c, squash=1.0):
    H, W = img.shape[:2]
    for y in range(max(0, int(cy - r)), min(H, int(cy + r) + 1)):
        for x in range(max(0, int(cx - r * 2)), min(W, int(cx + r * 2) + 1)):
            if ((x - cx) / squash) ** 2 + (y - cy) ** 2 <= r * r:
                img[y, x] = c


@shape("sand")
def sand(img, p, colour, renderer):
    """Sand filling the canvas: its colour with scattered grains of two others and, now and
    then, a tiny shell fragment (`bits`), repeating every tile so neighbours meet."""
    fill, grain, dark = colour(p["c"]), colour(p["grain"]), colour(p["dark"])
    bits = colour(p["bits"]) if "bits" in p else None
    seed = _i(p, "seed", 1)
    H, W = img.shape[:2]
    img[:, :] = fill
    for y in range(H):
        for x in range(W):
            h = _hash(x, y, seed) % 97
            if h < 7:
                img[y, x] = grain
            elif h < 11:
                img[y, x] = dark
            elif bits is not None and h == 50 and 2 < y < H - 2:
                img[y, x] = bits


@shape("sandtop")
def sandtop(img, p, colour, renderer):
    """The dry top of the sand: an outline row, a light crust that ripples one pixel, and a
    shaded lip below it."""
    edge, top, shade = colour(p.get("edge", "K")), colour(p["top"]), colour(p["shade"])
    W = img.shape[1]
    for x in range(W):
        ripple = 1 if (x % 8) in (2, 3, 4) else 0
        img[0, x] = edge
        for y in range(1, 4 + ripple):
            img[y, x] = top
        img[4 + ripple, x] = shade


@shape("palm")
def palm(img, p, colour, renderer):
    """A palm on a canvas of whole tiles: a trunk of ringed segments leaning right from the
    bottom middle, a crown of drooping fronds and three coconuts, all outlined."""
    H, W = img.shape[:2]
    trunk, ring = colour(p["trunk"]), colour(p["ring"])
    leaf, vein = colour(p["leaf"]), colour(p["vein"])
    nut = colour(p["nut"])
    lean = float(p.get("lean", "6"))
    top_y = 12
    base_x = W // 2 - 3
    # The trunk: a curve from the foot to the crown, 5 pixels thick, a ring every 4 rows.
    for y in range(top_y, H):
        t = (H - 1 - y) / (H - 1 - top_y)
        cx = base_x + lean * t * t
        for dx in range(-2, 3):
            x = int(round(cx + dx))
            c = ring if (y % 4 == 0 or dx == 2) else trunk
            _put(img, x, y, c)
    tip_x = int(round(base_x + lean))
    # Fronds: arcs out from the crown, each a line of leaf with a vein, drooping at the end.
    for angle, length in ((-160, 22), (-130, 18), (-95, 14), (-60, 18), (-25, 22), (-195, 16), (10, 16)):
        a = math.radians(angle)
        for k in range(length):
            droop = (k / length) ** 2 * 10
            x = tip_x + math.cos(a) * k
            y = top_y + math.sin(a) * k * 0.9 + droop
            width = 3 if k < length * 0.7 else 2
            for w in range(-width // 2, width - width // 2):
                _put(img, int(round(x)), int(round(y + w)), leaf)
            _put(img, int(round(x)), int(round(y)), vein if k % 3 else leaf)
    for dx, dy in ((-3, 3), (1, 4), (4, 2)):
        _disc(img, tip_x + dx, top_y + dy, 1.6, nut)
    img[...] = add_outline(img, colour("K"))


@shape("castle")
def castle(img, p, colour, renderer):
    """A sand castle on a canvas of whole tiles: a keep between two towers with battlements,
    a dark doorway, windows, and a little red flag on the keep."""
    H, W = img.shape[:2]
    wall, shade, dark = colour(p["c"]), colour(p["shade"]), colour(p["door"])
    flag, pole = colour(p["flag"]), colour(p["pole"])

    def block(x0, y0, x1, y1, teeth):
        img[y0:y1, x0:x1] = wall
        img[y0:y1, x1 - 2:x1] = shade
        for x in range(x0, x1, 2 * teeth):
            img[y0 - 2:y0, x:min(x1, x + teeth)] = wall
    block(2, H - 18, 10, H, 2)
    block(W - 10, H - 18, W - 2, H, 2)
    block(9, H - 24, W - 9, H, 2)
    img[H - 8:H, W // 2 - 3:W // 2 + 3] = dark
    img[H - 9, W // 2 - 2:W // 2 + 2] = dark
    for x in (5, W - 7):
        img[H - 14:H - 11, x:x + 2] = dark
    img[H - 34:H - 25, W // 2] = pole
    img[H - 34:H - 30, W // 2 + 1:W // 2 + 6] = flag
    img[H - 3:H, 0:W] = np.where(img[H - 3:H, 0:W, 3:4] > 0, img[H - 3:H, 0:W], wall)
    img[...] = add_outline(img, colour("K"))


@shape("wave")
def wave(img, p, colour, renderer):
    """A breaking wave over the water tiles of its canvas: a curl of light sea rising to the
    left, its foam crest and spray; below the crest the water as the sea tiles draw it."""
    H, W = img.shape[:2]
    sea, light, foam = colour(p["sea"]), colour(p["light"]), colour(p["foam"])
    edge = colour(p.get("edge", "K"))
    surface = _i(p, "surface", 3)
    img[surface:, :] = sea
    for x in range(W):
        t = x / (W - 1)
        crest = int(round(surface - 1 - 9 * math.sin(math.pi * t) * (1.0 - 0.4 * t)))
        for y in range(max(0, crest), surface + 3):
            img[y, x] = light if y < crest + 4 else sea
        _put(img, x, crest, foam)
        _put(img, x, crest + 1, foam if x % 3 else light)
        _put(img, x, crest - 1, edge)
    # The curl breaking over at the top left, and spray above it.
    peak = int(W * 0.4)
    for k in range(6):
        _put(img, peak - k, 1 + k // 2, foam)
        _put(img, peak - k, k // 2, edge)
    for x, y in ((peak - 8, 2), (peak - 10, 4), (peak + 3, 0)):
        _put(img, x, y, foam)


@shape("sails")
def sails(img, p, colour, renderer):
    """The far sea: a band of sea from the horizon down (row `horizon`), lighter glints on it
    in rows, and white sails with dark hulls sitting on the horizon at the given x's; the
    strip repeats every W pixels."""
    H, W = img.shape[:2]
    sea, glint, deep = colour(p["sea"]), colour(p["glint"]), colour(p["deep"])
    sail, hull = colour(p["sail"]), colour(p["hull"])
    horizon = _i(p, "horizon", 20)
    img[horizon:, :] = sea
    img[horizon, :] = deep
    for y in range(horizon + 3, H, 5):
        for x in range(W):
            if _hash(x // 6, y, 7) % 9 == 0:
                img[y, x] = glint
    for y in range(H - H // 3, H):
        img[y, ::2] = deep if y % 2 else img[y, ::2]
    for at in p["at"].split(";"):
        x0, size = (int(v) for v in at.split(","))
        base = horizon - 1
        for k in range(size):
            w = max(1, (k + 1) * size // (size + 2))
            for dx in range(w):
                _put(img, (x0 + dx) % W, base - size + k, sail)
        img[base, (x0 - 2) % W:(x0 + size) % W or W] = hull


@shape("sun")
def sun(img, p, colour, renderer):
    """The hot sun: a white disc inside two rings of glare, fading into the sky round it."""
    cx, cy, r = _i(p, "x"), _i(p, "y"), _i(p, "r")
    glare, core = colour(p["glare"]), colour(p["c"])
    H, W = img.shape[:2]
    for y in range(max(0, cy - 3 * r), min(H, cy + 3 * r + 1)):
        for x in range(max(0, cx - 3 * r), min(W, cx + 3 * r + 1)):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                img[y, x] = core
            elif d <= r * 1.6 or (d <= r * 2.4 and (x + y) % 2 == 0):
                img[y, x] = glare


@shape("dunes")
def dunes(img, p, colour, renderer):
    """Near dunes: rounded sand crests that repeat every W pixels, a light windward face, a
    shaded lee, ripple lines across them and tufts of dune grass on a few crests."""
    H, W = img.shape[:2]
    fill, light, shade = colour(p["c"]), colour(p["top"]), colour(p["dark"])
    grass = colour(p["grass"])
    base, amp = _i(p, "base"), _i(p, "amp")
    waves = [int(v) for v in p.get("waves", "2,5").split(",")]
    heights = []
    for x in range(W):
        h = sum(math.sin(2 * math.pi * k * x / W + 0.9 * i) / (i + 1) for i, k in enumerate(waves))
        heights.append(int(round(base - amp * h)))
    for x in range(W):
        y0 = max(0, heights[x])
        slope = heights[(x + 1) % W] - heights[x - 1]
        for y in range(y0, H):
            img[y, x] = fill
        face = light if slope > 0 else shade
        for y in range(y0, min(H, y0 + 3)):
            img[y, x] = face
        for y in range(y0 + 6, H, 7):
            if (x + y * 3) % 11 < 5:
                img[y, x] = shade
    for x in range(3, W, 37):
        y0 = heights[x]
        for k, dx in enumerate((-2, 0, 2)):
            for dy in range(1, 4 + k % 2):
                _put(img, x + dx + (dy // 2) * (dx // 2), y0 - dy, grass)
