"""Stage 5's own shapes, the volcano: ash and black basalt under an orange and red sky, drawn by
name from its sources (assets/art/sprites/stage5_tiles.pix, stage5_sky.pix and stage5_boss.pix:
'gen KIND key=value ...'): basalt with its column joints, the ash on top, glowing cracks, lava
pools and falls, basalt columns, charred trees, smoking vents, and the backdrop's far cone with
its plume, the near crags and the drifting ash.

Colours are palette letters (the [stage5] palette of assets/art/palettes.txt); numbers are
pixels from the canvas's top-left. Every shape is a pure function of its parameters (speckles
come from an integer hash, not a random generator), so the same source makes the same picture."""
import math

from .gens import shape
from .drawing import grain_hash, int_param, put_clipped as _put


def _i(p, k, d=0):
    return int_param(p, k, d)


def _hash(x, y, seed):
    """A small integer hash of a pixel: the same speckle on every run."""
    return grain_hash(x, y, seed, 2246822519)


@shape("basalt")
def basalt(img, p, colour, renderer):
    """Black basalt in columns: the joints between columns run down in dark lines, offset from
    one course of rock to the next, with deeper specks and, with glow=N, N glowing pixels of a
    crack in 1000."""
    H, W = img.shape[:2]
    seed, glow = _i(p, "seed", 1), _i(p, "glow", 0)
    base, shade, deep = colour(p.get("c", "D")), colour(p.get("shade", "d")), colour(p.get("deep", "e"))
    ember = colour(p.get("ember", "E"))
    y0 = _i(p, "y", 0)
    for y in range(y0, H):
        course = y // 6
        for x in range(W):
            off = (course % 2) * 3
            joint = (x + off) % 6 == 0
            ledge = y % 6 == 5 and (x + off) % 6 in (1, 2, 3)
            h = _hash(x, y, seed) % 1000
            c = shade if joint or ledge else base
            if h < 60:
                c = deep
            elif glow and h >= 1000 - glow and joint:
                c = ember
            img[y, x] = c


@shape("ash_top")
def ash_top(img, p, colour, renderer):
    """A crust of grey ash over the rock: the outline where it meets the air, light flakes in the
    ash, its shade below and a ragged edge into the basalt."""
    H, W = img.shape[:2]
    seed = _i(p, "seed", 2)
    out, ash, shade, light = colour("K"), colour("A"), colour("a"), colour("v")
    ember = colour("E")
    for x in range(W):
        img[0, x] = out
        for y in (1, 2, 3):
            h = _hash(x, y, seed) % 100
            img[y, x] = light if h < 12 else ember if h > 97 else ash
        img[4, x] = shade
        if _hash(x, 5, seed) % 3:
            img[5, x] = shade


@shape("crack")
def crack(img, p, colour, renderer):
    """A glowing crack in the rock: a zigzag from (x, y) downwards `len` pixels long, white-hot
    at its heart, orange round it."""
    H, W = img.shape[:2]
    x, y, n, seed = _i(p, "x", W // 2), _i(p, "y", 0), _i(p, "len", 10), _i(p, "seed", 3)
    hot, glow, rim = colour("Y"), colour("O"), colour("E")
    for k in range(n):
        _put(img, x - 1, y + k, rim)
        _put(img, x + 1, y + k, rim)
        _put(img, x, y + k, hot if k % 3 else glow)
        step = _hash(k, 0, seed) % 3 - 1
        if k % 2 == 1:
            x += step
    _put(img, x, y + n, rim)


@shape("lava")
def lava(img, p, colour, renderer):
    """Molten rock from row `surf` down: a white-hot crest that waves with `phase` (two phases
    make its two frames), yellow and orange below, darker red lower down."""
    H, W = img.shape[:2]
    surf, phase = _i(p, "surf", 0), float(p.get("phase", "0"))
    crest, hot, glow, mid, dark = colour("F"), colour("Y"), colour("O"), colour("E"), colour("R")
    for x in range(W):
        top = surf + int(round(1 + math.sin(2 * math.pi * x / W * 2 + phase)))
        for y in range(max(0, top), H):
            d = y - top
            wave = math.sin(2 * math.pi * (x / W + y / 7.0) + phase)
            if d == 0:
                c = crest
            elif d < 3:
                c = hot if wave > -0.3 else glow
            elif d < 8:
                c = glow if wave > -0.5 else mid
            else:
                c = mid if wave > 0.2 else dark
            img[y, x] = c


@shape("lavafall")
def lavafall(img, p, colour, renderer):
    """Lava pouring down: streaks of hot and glowing rock that shift with `phase`, dark red at
    the edges of the stream."""
    H, W = img.shape[:2]
    x0, w, phase = _i(p, "x", 2), _i(p, "w", W - 4), _i(p, "phase", 0)
    crest, hot, glow, dark = colour("F"), colour("Y"), colour("O"), colour("r")
    for y in range(H):
        for x in range(x0, x0 + w):
            if x in (x0, x0 + w - 1):
                img[y, x] = dark
                continue
            s = (x * 5 + (y + phase * 4) * 3) % 11
            img[y, x] = crest if s == 0 else hot if s < 5 else glow


@shape("column")
def column(img, p, colour, renderer):
    """A basalt column standing in the ground, `w` pixels wide from x: a six-sided cap (with
    cap=1) and its faces, lit left, shaded right, outlined."""
    H, W = img.shape[:2]
    x0, w, cap = _i(p, "x", 2), _i(p, "w", 12), _i(p, "cap", 0)
    light, shade, out, hi = colour("Q"), colour("q"), colour("K"), colour("G")
    y0 = _i(p, "y", 0)
    for y in range(y0, H):
        for x in range(x0, x0 + w):
            edge = x in (x0, x0 + w - 1)
            if cap and y - y0 < 3:
                inset = 2 - (y - y0)
                if x < x0 + inset or x > x0 + w - 1 - inset:
                    continue
                img[y, x] = out if y == y0 or x in (x0 + inset, x0 + w - 1 - inset) else hi
                continue
            face = light if x < x0 + w // 2 else shade
            if (y - y0) % 9 == 8 and not edge:
                face = out
            img[y, x] = out if edge else face


@shape("charred_tree")
def charred_tree(img, p, colour, renderer):
    """A tree burnt black: a trunk from the bottom, bare branches forking up and out, embers
    still glowing in the bark."""
    H, W = img.shape[:2]
    cx, seed = _i(p, "x", W // 2), _i(p, "seed", 4)
    bark, out, ember = colour("z"), colour("K"), colour("E")
    top = _i(p, "top", 4)

    def limb(x, y, dx, n, width):
        for k in range(n):
            for w in range(width):
                _put(img, int(x) + w, int(y), bark)
            _put(img, int(x) - 1, int(y), out)
            _put(img, int(x) + width, int(y), out)
            x += dx
            y -= 1

    limb(cx - 1, H - 1, 0, H - top - 2, 3)
    limb(cx, H - (H - top) // 2, -0.6, (H - top) // 2, 1)
    limb(cx + 1, H - (H - top) * 2 // 3, 0.7, (H - top) // 3 + 2, 1)
    limb(cx, top + 4, -0.4, 4, 1)
    for k in range(4):
        h = _hash(k, seed, seed)
        _put(img, cx + (h % 3) - 1, H - 3 - (h >> 4) % (H - top - 4), ember)


@shape("vent")
def vent(img, p, colour, renderer):
    """A smoking vent: a low mound of ash round a glowing mouth, a puff of smoke rising from
    it (`puff`: the puff's height above the mouth, for its frames)."""
    H, W = img.shape[:2]
    cx, puff = W // 2, _i(p, "puff", 4)
    ash, shade, out, hot, glow = colour("A"), colour("a"), colour("K"), colour("Y"), colour("O")
    smoke, light = colour("u"), colour("x")
    for x in range(W):
        d = abs(x - cx + 0.5)
        top = H - 5 + int(d * d / 20)
        for y in range(max(top, 0), H):
            img[y, x] = out if y == top else (ash if x < cx else shade)
    for x in range(cx - 2, cx + 2):
        _put(img, x, H - 5, hot if x in (cx - 1, cx) else glow)
    base = H - 6 - puff
    for r, (ox, oy) in ((3, (0, 0)), (2, (2, -3)), (2, (-1, -5))):
        for y in range(base + oy - r, base + oy + r + 1):
            for x in range(cx + ox - r, cx + ox + r + 1):
                if (x - cx - ox) ** 2 + (y - base - oy) ** 2 <= r * r:
                    _put(img, x, y, light if y < base + oy else smoke)


@shape("cone")
def cone(img, p, colour, renderer):
    """The far volcano: a cone whose flanks curve in towards its crater at (x, peak), lava
    glowing in the crater and running down in threads, a plume of smoke leaning right above
    it. The rest of the strip holds low hills, so it repeats every width."""
    H, W = img.shape[:2]
    cx, peak, half = _i(p, "x", W // 2), _i(p, "peak", 20), _i(p, "half", 170)
    fill, shade, out = colour("I"), colour("i"), colour("K")
    hot, glow = colour("Y"), colour("O")
    smoke, light, dark = colour("u"), colour("x"), colour("z")
    low = H - _i(p, "hills", 18)
    crater = _i(p, "crater", 14)
    for x in range(W):
        d = abs(x - cx)
        if d <= crater:
            top = peak + 2
        elif d < half:
            t = (d - crater) / (half - crater)
            top = peak + 2 + int((low - peak) * (1 - (1 - t) ** 2.2))
        else:
            top = low
        top = min(top, low + int(3 * math.sin(2 * math.pi * x * 3 / W)))
        for y in range(max(0, top), H):
            img[y, x] = out if y == top else (shade if x > cx and d < half else fill)
    for x in range(cx - crater + 2, cx + crater - 1):
        _put(img, x, peak + 2, hot)
        _put(img, x, peak + 3, glow)
    for k, (sx, dx) in enumerate(((cx - 6, -0.35), (cx + 5, 0.45), (cx + 1, 0.12))):
        x, y = float(sx), peak + 4
        for n in range(30 + 12 * k):
            _put(img, int(x), y, glow if n % 4 else hot)
            y += 1
            x += dx
    # The plume: puffs rising from the crater, widening and leaning right as they go, each
    # lit on its upper left, shaded below; drawn from the top down so the lower ones, nearer
    # the crater, lie in front.
    puffs = []
    for k in range(14):
        h = _hash(k, 7, 9)
        t = k / 13.0
        by = peak - 4 - int(t * (peak - 20))
        bx = cx + int(t * t * 70) + (h % 9) - 4
        puffs.append((bx, by, 4 + int(t * 9) + (h >> 5) % 3))
    for bx, by, r in reversed(puffs):
        for y in range(by - r, by + r + 1):
            for x in range(bx - r - 2, bx + r + 3):
                dx, dy = (x - bx) / 1.25, y - by
                if dx * dx + dy * dy <= r * r and 0 <= y < H:
                    lit = dx + dy < -r * 0.6
                    c = light if lit else dark if dy > r * 0.45 else smoke
                    img[y, x % W] = c


@shape("crags")
def crags(img, p, colour, renderer):
    """Near rocks: a jagged skyline of basalt spires, each a steep triangle at a place and height
    from the hash (they wrap round the strip's edges, so it repeats), outlined, lit on its left
    face, shaded on its right, with glowing cracks low in the dark."""
    H, W = img.shape[:2]
    base, amp, seed = _i(p, "base", H // 2), _i(p, "amp", 14), _i(p, "seed", 5)
    n = _i(p, "n", 13)
    fill, shade, out, glow = colour(p.get("c", "J")), colour(p.get("dark", "j")), colour("K"), colour("E")
    spires = []
    for k in range(n):
        h = _hash(k, 1, seed)
        cx = k * W // n + h % (W // n)
        spires.append((cx, 12 + (h >> 8) % 16, base - amp + (h >> 16) % amp))
    for x in range(W):
        top, lit = base + 4, True
        for cx, half, peak in spires:
            d = (x - cx + W // 2) % W - W // 2
            if abs(d) <= half:
                y = peak + int((base + 4 - peak) * abs(d) / half)
                if y < top:
                    top, lit = y, d < 0
        for y in range(max(0, top), H):
            c = out if y == top else (fill if lit else shade)
            if y > top + 8 and _hash(x, y, seed) % 500 == 0:
                c = glow
            img[y, x] = c


@shape("ash_flakes")
def ash_flakes(img, p, colour, renderer):
    """Ash in the air on a see-through ground: `n` flakes of grey and a few embers, scattered by
    the hash so the layer repeats seamlessly as it drifts."""
    H, W = img.shape[:2]
    n, seed = _i(p, "n", 60), _i(p, "seed", 6)
    light, grey, ember = colour("v"), colour("x"), colour("O")
    for k in range(n):
        h = _hash(k, 0, seed)
        x, y = h % W, (h >> 12) % H
        c = ember if k % 9 == 0 else light if k % 2 else grey
        _put(img, x, y, c)
        if k % 3 == 0:
            _put(img, (x + 1) % W, y, c)
