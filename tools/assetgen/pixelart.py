"""Compiles pixel-art text sources (assets/art/sprites/*.pix) into PNG sheets and the sprite
JSON the engine reads (names, rectangles, pivots), and tilesets Tiled opens (.tsj).

A source file, line by line (# starts a comment):

    sheet hero                 the sheet's name: assets/sprites/hero.png and hero.json
    palette hero               a palette of assets/art/palettes.txt
    pivot 0.5 0                the sheet's default pivot (fractions of a sprite, from bottom-left)
    width 256                  the packed sheet's width in pixels
    layout grid 16 16 8        optional: equal cells (w h columns) with no gaps, for tilesets
    tileset stage1             optional: also write assets/tilesets/stage1.tsj for Tiled

    part NAME                  a picture used by others, not put on the sheet
    sprite NAME                a picture on the sheet, named "sheet/NAME"
      size W H                 its canvas (else the extent of what is drawn)
      pivot X Y                its own pivot
      use OTHER [dx dy] [flipx] [flipy] [map ab,cd]   draw a part or sprite (map: recolour a->b)
      grid DX DY               where the following rows start (default 0 0)
      ROWS                     lines without spaces: one palette letter per pixel,
                               '.' leaves the pixel as it is, '-' clears it
      gen KIND key=value ...   a drawn shape (see gens.py)
      collide X,Y X,Y ...      tileset only: a collision polygon in pixels from the top-left
      type NAME                tileset only: the tile's type
      outline                  add the sheet's outline colour round every opaque pixel
"""
import json
import os

import numpy as np

from . import gens
from .pngio import write_png


class SourceError(Exception):
    pass


def parse_colour(text):
    text = text.strip()
    if len(text) == 6:
        return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), 255)
    if len(text) == 8:
        return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4, 6))
    raise ValueError(text)


def load_palettes(path):
    """palettes.txt: '[name]' or '[name] < base' headers, then 'C rrggbb[aa] comment' lines."""
    palettes = {}
    current = None
    with open(path) as f:
        for n, line in enumerate(f, 1):
            line = line.split("#", 1)[0].rstrip()
            if not line.strip():
                continue
            if line.startswith("["):
                head, _, base = line.partition("<")
                name = head.strip()[1:-1].strip()
                current = dict(palettes[base.strip()]) if base.strip() else {".": (0, 0, 0, 0)}
                palettes[name] = current
                continue
            parts = line.split()
            if current is None or len(parts) < 2 or len(parts[0]) != 1:
                raise SourceError(f"{path}:{n}: expected 'LETTER rrggbb description'")
            try:
                current[parts[0]] = parse_colour(parts[1])
            except ValueError:
                raise SourceError(f"{path}:{n}: '{parts[1]}' is not a colour")
    return palettes


class Block:
    def __init__(self, kind, name, line):
        self.kind, self.name, self.line = kind, name, line
        self.size = None
        self.pivot = None
        self.ops = []
        self.collide = []
        self.type = None


class Sheet:
    def __init__(self, path):
        self.path = path
        self.name = None
        self.palette = None
        self.pivot = [0.5, 0.5]
        self.width = 256
        self.grid = None
        self.tileset = None
        self.blocks = {}
        self.order = []


def parse_pix(path):
    sheet = Sheet(path)
    block = None
    origin = [0, 0]
    row = 0
    with open(path) as f:
        lines = f.read().split("\n")
    for n, raw in enumerate(lines, 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        where = f"{path}:{n}"
        words = line.split()
        if len(words) == 1 and words[0] not in ("outline",):
            if block is None:
                raise SourceError(f"{where}: a row outside a sprite or part")
            block.ops.append(("row", origin[0], origin[1] + row, words[0], where))
            row += 1
            continue
        key, args = words[0], words[1:]
        try:
            if key in ("sprite", "part"):
                if args[0] in sheet.blocks:
                    raise SourceError(f"{where}: '{args[0]}' is drawn twice")
                block = Block(key, args[0], where)
                sheet.blocks[block.name] = block
                sheet.order.append(block.name)
                origin, row = [0, 0], 0
            elif block is None:
                if key == "sheet":
                    sheet.name = args[0]
                elif key == "palette":
                    sheet.palette = args[0]
                elif key == "pivot":
                    sheet.pivot = [float(args[0]), float(args[1])]
                elif key == "width":
                    sheet.width = int(args[0])
                elif key == "layout" and args[0] == "grid":
                    sheet.grid = (int(args[1]), int(args[2]), int(args[3]))
                elif key == "tileset":
                    sheet.tileset = args[0]
                else:
                    raise SourceError(f"{where}: unknown sheet setting '{key}'")
            elif key == "size":
                block.size = (int(args[0]), int(args[1]))
            elif key == "pivot":
                block.pivot = [float(args[0]), float(args[1])]
            elif key == "grid":
                origin, row = [int(args[0]), int(args[1])], 0
            elif key == "use":
                numeric = len(args) > 2 and args[1].lstrip("-").isdigit()
                dx = int(args[1]) if numeric else 0
                dy = int(args[2]) if numeric else 0
                flags = set(a for a in args[1:] if a in ("flipx", "flipy"))
                cmap = {}
                if "map" in args:
                    for pair in args[args.index("map") + 1].split(","):
                        cmap[pair[0]] = pair[1]
                block.ops.append(("use", args[0], dx, dy, flags, cmap, where))
            elif key == "gen":
                params = dict(a.split("=", 1) for a in args[1:])
                block.ops.append(("gen", args[0], params, where))
            elif key == "outline":
                block.ops.append(("outline", where))
            elif key == "collide":
                block.collide.append([tuple(float(v) for v in p.split(",")) for p in args])
            elif key == "type":
                block.type = args[0]
            else:
                raise SourceError(f"{where}: unknown command '{key}'")
        except (IndexError, ValueError) as e:
            raise SourceError(f"{where}: cannot read '{line}' ({e})")
    if not sheet.name or not sheet.palette:
        raise SourceError(f"{path}: needs 'sheet NAME' and 'palette NAME'")
    return sheet


class Renderer:
    def __init__(self, sheet, palettes, fonts):
        self.sheet = sheet
        if sheet.palette not in palettes:
            raise SourceError(f"{sheet.path}: no palette '{sheet.palette}'")
        self.palette = palettes[sheet.palette]
        self.fonts = fonts
        self.cache = {}

    def colour(self, ch, cmap, where):
        ch = cmap.get(ch, ch)
        if ch not in self.palette:
            raise SourceError(f"{where}: no colour '{ch}' in palette '{self.sheet.palette}'")
        return self.palette[ch]

    def render(self, name, cmap=None, where="", depth=0):
        cmap = cmap or {}
        key = (name, tuple(sorted(cmap.items())))
        if key in self.cache:
            return self.cache[key]
        if name not in self.sheet.blocks:
            raise SourceError(f"{where}: no part or sprite '{name}' in {self.sheet.path}")
        if depth > 20:
            raise SourceError(f"{where}: '{name}' uses itself")
        block = self.sheet.blocks[name]
        # First pass: the extent, unless a size is given.
        if block.size:
            w, h = block.size
        elif self.sheet.grid and block.kind == "sprite":
            w, h = self.sheet.grid[0], self.sheet.grid[1]
        else:
            w = h = 0
            for op in block.ops:
                if op[0] == "row":
                    w, h = max(w, op[1] + len(op[3])), max(h, op[2] + 1)
                elif op[0] == "use":
                    img = self.render(op[1], self._compose(cmap, op[5]), op[6], depth + 1)
                    w, h = max(w, op[2] + img.shape[1]), max(h, op[3] + img.shape[0])
        if w == 0 or h == 0:
            raise SourceError(f"{block.line}: '{name}' draws nothing; give it a size")
        img = np.zeros((h, w, 4), np.uint8)
        for op in block.ops:
            if op[0] == "row":
                _, x0, y, text, where2 = op
                if y >= h:
                    raise SourceError(f"{where2}: row below the size {w}x{h}")
                for i, ch in enumerate(text):
                    x = x0 + i
                    if ch == "." or x >= w:
                        if ch != "." and x >= w:
                            raise SourceError(f"{where2}: row wider than the size {w}x{h}")
                        continue
                    img[y, x] = (0, 0, 0, 0) if ch == "-" else self.colour(ch, cmap, where2)
            elif op[0] == "use":
                _, other, dx, dy, flags, omap, where2 = op
                part = self.render(other, self._compose(cmap, omap), where2, depth + 1)
                if "flipx" in flags:
                    part = part[:, ::-1]
                if "flipy" in flags:
                    part = part[::-1]
                blit(img, part, dx, dy)
            elif op[0] == "gen":
                _, kind, params, where2 = op
                try:
                    gens.draw(kind, img, params, lambda c: self.colour(c, cmap, where2), self)
                except (KeyError, ValueError) as e:
                    raise SourceError(f"{where2}: gen {kind}: {e}")
            elif op[0] == "outline":
                img = add_outline(img, self.colour("K", cmap, op[1]))
        self.cache[key] = img
        return img

    @staticmethod
    def _compose(outer, inner):
        out = {k: outer.get(v, v) for k, v in inner.items()}
        for k, v in outer.items():
            out.setdefault(k, v)
        return out


def blit(dst, src, dx, dy):
    h, w = src.shape[:2]
    H, W = dst.shape[:2]
    x0, y0 = max(0, dx), max(0, dy)
    x1, y1 = min(W, dx + w), min(H, dy + h)
    if x1 <= x0 or y1 <= y0:
        return
    s = src[y0 - dy:y1 - dy, x0 - dx:x1 - dx]
    mask = s[..., 3] > 0
    d = dst[y0:y1, x0:x1]
    d[mask] = s[mask]


def add_outline(img, colour):
    a = img[..., 3] > 0
    grow = np.zeros_like(a)
    grow[1:] |= a[:-1]
    grow[:-1] |= a[1:]
    grow[:, 1:] |= a[:, :-1]
    grow[:, :-1] |= a[:, 1:]
    out = img.copy()
    out[grow & ~a] = colour
    return out


def compile_sheet(sheet, palettes, fonts, out_dir):
    """Renders and packs the sheet; returns {sprite name: RGBA image} for the contact sheet."""
    r = Renderer(sheet, palettes, fonts)
    sprites = [(n, r.render(n, where=sheet.blocks[n].line)) for n in sheet.order
               if sheet.blocks[n].kind == "sprite"]
    rects = {}
    if sheet.grid:
        cw, ch, cols = sheet.grid
        rows = (len(sprites) + cols - 1) // cols
        W, H = cw * cols, ch * rows
        for i, (n, img) in enumerate(sprites):
            if img.shape[:2] != (ch, cw):
                raise SourceError(f"{sheet.blocks[n].line}: tile '{n}' is not {cw}x{ch}")
            rects[n] = ((i % cols) * cw, (i // cols) * ch, cw, ch)
    else:
        W = sheet.width
        x = y = shelf = 0
        for n, img in sprites:
            h, w = img.shape[:2]
            if w > W:
                raise SourceError(f"{sheet.blocks[n].line}: '{n}' is wider than the sheet ({W})")
            if x + w > W:
                x, y, shelf = 0, y + shelf + 1, 0
            rects[n] = (x, y, w, h)
            x += w + 1
            shelf = max(shelf, h)
        H = y + shelf
    canvas = np.zeros((H, W, 4), np.uint8)
    for n, img in sprites:
        x, y, w, h = rects[n]
        canvas[y:y + h, x:x + w] = img
    os.makedirs(os.path.join(out_dir, "sprites"), exist_ok=True)
    write_png(os.path.join(out_dir, "sprites", sheet.name + ".png"), W, H, canvas.tobytes())
    lines = []
    for n, _ in sprites:
        entry = {"rect": list(rects[n])}
        if sheet.blocks[n].pivot:
            entry["pivot"] = sheet.blocks[n].pivot
        lines.append(f"    {json.dumps(n)}: {json.dumps(entry)}")
    text = ('{\n  "comment": "Made by tools/assetgen from assets/art/sprites/%s.pix; do not edit.",\n'
            '  "pixelsPerUnit": 100,\n  "pivot": %s,\n  "sprites": {\n%s\n  }\n}\n'
            % (os.path.basename(sheet.path)[:-4], json.dumps(sheet.pivot), ",\n".join(lines)))
    with open(os.path.join(out_dir, "sprites", sheet.name + ".json"), "w") as f:
        f.write(text)
    if sheet.tileset:
        write_tileset(sheet, sprites, W, H, out_dir)
    return sprites


def write_tileset(sheet, sprites, W, H, out_dir):
    cw, ch, cols = sheet.grid
    tiles = []
    for i, (n, _) in enumerate(sprites):
        b = sheet.blocks[n]
        entry = {"id": i, "type": b.type or "", "properties": [
            {"name": "sprite", "type": "string", "value": f"{sheet.name}/{n}"}]}
        if b.collide:
            objs = []
            for k, poly in enumerate(b.collide):
                xs, ys = sorted(set(px for px, _ in poly)), sorted(set(py for _, py in poly))
                if len(poly) == 4 and len(xs) == 2 and len(ys) == 2:
                    # An upright rectangle is written as Tiled's rectangle, so a whole-tile
                    # one reads as solid ground that merges with its neighbours.
                    objs.append({"id": k + 1, "name": "", "type": "", "x": xs[0], "y": ys[0], "rotation": 0,
                                 "visible": True, "width": xs[1] - xs[0], "height": ys[1] - ys[0]})
                    continue
                objs.append({"id": k + 1, "name": "", "type": "", "x": 0, "y": 0, "rotation": 0,
                             "visible": True, "width": 0, "height": 0,
                             "polygon": [{"x": px, "y": py} for px, py in poly]})
            entry["objectgroup"] = {"type": "objectgroup", "name": "", "draworder": "index",
                                    "x": 0, "y": 0, "opacity": 1, "visible": True, "objects": objs}
        tiles.append(entry)
    ts = {"type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": sheet.tileset,
          "image": f"../sprites/{sheet.name}.png", "imagewidth": W, "imageheight": H,
          "tilewidth": cw, "tileheight": ch, "columns": cols, "tilecount": cols * ((len(sprites) + cols - 1) // cols),
          "margin": 0, "spacing": 0, "tiles": tiles}
    os.makedirs(os.path.join(out_dir, "tilesets"), exist_ok=True)
    with open(os.path.join(out_dir, "tilesets", sheet.tileset + ".tsj"), "w") as f:
        json.dump(ts, f, indent=1)
        f.write("\n")
