"""Shapes a pixel-art source draws by name ('gen KIND key=value ...'): plain rectangles,
rounded panels, text in the game's pixel font, and the long background strips.

Colours are palette letters; numbers are pixels from the canvas's top-left."""
import math

import numpy as np

GLYPH_NAMES = {' ': 'space', '!': 'exclam', '"': 'quote', '#': 'hash', '$': 'dollar',
               '%': 'percent', '&': 'amp', "'": 'apos', '(': 'lparen', ')': 'rparen',
               '*': 'star', '+': 'plus', ',': 'comma', '-': 'minus', '.': 'period',
               '/': 'slash', ':': 'colon', ';': 'semicolon', '<': 'less', '=': 'equals',
               '>': 'greater', '?': 'question', '@': 'at', '[': 'lbracket', '\\': 'backslash',
               ']': 'rbracket', '^': 'caret', '_': 'underscore', '`': 'grave', '{': 'lbrace',
               '|': 'bar', '}': 'rbrace', '~': 'tilde'}


def glyph_name(ch):
    if ch in GLYPH_NAMES:
        return GLYPH_NAMES[ch]
    return "lower_" + ch if ch.islower() else ch


def load_font(path):
    """font.txt: 'glyph NAME' and 9 rows of X and '.' each: {name: bool array (9, w)}."""
    glyphs = {}
    name, rows = None, []
    with open(path) as f:
        for line in f.read().split("\n") + [""]:
            line = line.strip()
            if line.startswith("#"):
                continue
            if line.startswith("glyph "):
                name, rows = line.split()[1], []
            elif line and name:
                rows.append([c == "X" for c in line])
            elif not line and name:
                glyphs[name] = np.array(rows, bool)
                name = None
    return glyphs


def text_mask(font, text, scale=1, spacing=1):
    masks = [font.get(glyph_name(c), font["question"]) for c in text]
    w = sum(m.shape[1] for m in masks) + spacing * (len(masks) - 1)
    out = np.zeros((9, max(w, 1)), bool)
    x = 0
    for m in masks:
        out[:, x:x + m.shape[1]] = m
        x += m.shape[1] + spacing
    if scale > 1:
        out = out.repeat(scale, 0).repeat(scale, 1)
    return out


def _i(p, k, d=None):
    return int(p[k]) if k in p else d


def _grow(mask):
    g = mask.copy()
    g[1:] |= mask[:-1]
    g[:-1] |= mask[1:]
    g[:, 1:] |= mask[:, :-1]
    g[:, :-1] |= mask[:, 1:]
    return g


def _paint(img, mask, x, y, colour):
    h, w = mask.shape
    H, W = img.shape[:2]
    for yy in range(h):
        for xx in range(w):
            if mask[yy, xx] and 0 <= y + yy < H and 0 <= x + xx < W:
                img[y + yy, x + xx] = colour


# Shapes of a stage's own art, registered by its module (stage3_art.py): name -> a function
# taking (img, params, colour, renderer) as draw does.
SHAPES = {}


def shape(name):
    """Registers a drawing function under a gen name: @gens.shape("palm")."""
    def register(fn):
        SHAPES[name] = fn
        return fn
    return register


def draw(kind, img, p, colour, renderer):
    H, W = img.shape[:2]
    if kind == "rect":
        x, y, w, h = _i(p, "x", 0), _i(p, "y", 0), _i(p, "w", W), _i(p, "h", H)
        img[y:y + h, x:x + w] = colour(p["c"])
    elif kind == "panel":
        # A rounded box: edge colour round a fill, a light top line and a dark bottom band.
        x, y, w, h = _i(p, "x", 0), _i(p, "y", 0), _i(p, "w", W), _i(p, "h", H)
        r = _i(p, "r", 2)
        mask = np.zeros((h, w), bool)
        for yy in range(h):
            for xx in range(w):
                dx = max(r - xx, xx - (w - 1 - r), 0)
                dy = max(r - yy, yy - (h - 1 - r), 0)
                mask[yy, xx] = dx * dx + dy * dy <= r * r + r * 0.5
        inner = mask.copy()
        inner[0, :] = inner[-1, :] = False
        inner[:, 0] = inner[:, -1] = False
        inner &= np.roll(mask, 1, 0) & np.roll(mask, -1, 0) & np.roll(mask, 1, 1) & np.roll(mask, -1, 1)
        _paint(img, mask, x, y, colour(p.get("edge", "K")))
        _paint(img, inner, x, y, colour(p["fill"]))
        if "dark" in p:
            band = inner.copy()
            band[:h - 1 - _i(p, "depth", 2)] = False
            _paint(img, band, x, y, colour(p["dark"]))
        if "light" in p:
            top = inner & ~np.roll(inner, 1, 0)
            _paint(img, top, x, y, colour(p["light"]))
    elif kind == "text":
        s = p["s"].replace("_", " ")
        m = text_mask(renderer.fonts, s, _i(p, "scale", 1))
        m = m[: _i(p, "rows", m.shape[0])]
        if p.get("align", "center") == "center":
            x = (W - m.shape[1]) // 2 + _i(p, "x", 0)
        else:
            x = _i(p, "x", 0)
        y = _i(p, "y", 0)
        if "outline" in p:
            pad = np.zeros((m.shape[0] + 2, m.shape[1] + 2), bool)
            pad[1:-1, 1:-1] = m
            _paint(img, _grow(pad), x - 1, y - 1, colour(p["outline"]))
        if "shadow" in p:
            _paint(img, m, x, y + 1, colour(p["shadow"]))
        _paint(img, m, x, y, colour(p["c"]))
        if "shade" in p:
            lower = m.copy()
            lower[: m.shape[0] * 2 // 3 - (m.shape[0] // 9) * 2] = False
            _paint(img, lower, x, y, colour(p["shade"]))
    elif kind == "hills":
        # A strip of rounded hills that repeats every W pixels: heights are sums of sines
        # whose periods divide W, so the left and right edges meet.
        base, amp = _i(p, "base"), _i(p, "amp")
        waves = [int(v) for v in p.get("waves", "1,3").split(",")]
        phase = float(p.get("phase", "0"))
        fill, top, dark = colour(p["c"]), colour(p["top"]), colour(p.get("dark", p["c"]))
        for x in range(W):
            hgt = 0.0
            for i, k in enumerate(waves):
                hgt += math.sin(2 * math.pi * k * x / W + phase * (i + 1)) / (i + 1)
            y0 = int(round(base - amp * hgt))
            for y in range(max(0, y0), H):
                img[y, x] = fill
                if y < y0 + 2:
                    img[y, x] = top
                elif (x * 3 + y * 5) % 29 == 0 and y > y0 + 5:
                    img[y, x] = dark
    elif kind == "bands":
        # Horizontal bands of colour from the top: c=A,B,C h=10,20,30 (the last one fills).
        cols = p["c"].split(",")
        hs = [int(v) for v in p["h"].split(",")]
        y = 0
        for i, c in enumerate(cols):
            h = hs[i] if i < len(hs) else H - y
            # Dithered seam between two bands: every other pixel of one row.
            img[y:y + h] = colour(c)
            if i > 0:
                img[y, ::2] = colour(cols[i - 1])
            y += h
    elif kind == "clouds":
        # Puffy clouds: circles at fixed spots, drawn with a shade on their lower half.
        fill, shade = colour(p["c"]), colour(p["shade"])
        for circle in p["at"].split(";"):
            cx, cy, r = (int(v) for v in circle.split(","))
            for y in range(max(0, cy - r), min(H, cy + r + 1)):
                for x in range(cx - r * 2, cx + r * 2 + 1):
                    for ox, rr in ((-r, r * 0.7), (0, r), (r, r * 0.75)):
                        if (x - cx - ox) ** 2 + (y - cy) ** 2 <= rr * rr and y <= cy + r * 0.4:
                            img[y % H, x % W] = shade if y > cy else fill
    elif kind == "slope":
        # Cuts a ground tile along a straight surface from height a (left) to b (right),
        # pixels above the bottom, and lays grass along it: top colour, then shade.
        a, b = float(p["a"]), float(p["b"])
        top, shade = colour(p["top"]), colour(p["shade"])
        edge = colour(p.get("edge", "K"))
        for x in range(W):
            surf = H - (a + (b - a) * (x + 0.5) / W)
            ys = int(math.floor(surf + 0.5))
            img[:max(0, ys), x] = (0, 0, 0, 0)
            for y in range(max(0, ys), min(H, ys + 5)):
                d = y - ys
                img[y, x] = edge if d == 0 else (top if d < 3 else shade)
    elif kind in SHAPES:
        SHAPES[kind](img, p, colour, renderer)
    else:
        raise KeyError(f"no shape '{kind}'")
