"""The program's icons (desktop entry, package, window): the hero standing, as the game draws
him (sheet "hero", frame "idle_0"), enlarged by whole pixels on a transparent square, one
PNG for each size the desktop asks for."""
import os

import numpy as np

from .pngio import write_png

SIZES = (16, 32, 48, 64, 128, 256)
FRAME = ("hero", "idle_0")


def _crop(img):
    """The image cut to the box of its opaque pixels."""
    ys, xs = np.nonzero(img[:, :, 3])
    return img[ys.min():ys.max() + 1, xs.min():xs.max() + 1]


def icon(hero, size):
    """The hero on a size x size square: the largest whole enlargement that leaves a margin of
    a sixteenth each side; at sizes too small for the whole of him, his head and shoulders."""
    margin = max(1, size // 16)
    room = size - 2 * margin
    h, w = hero.shape[:2]
    if h > room or w > room:
        hero = hero[:room, max(0, (w - room) // 2):max(0, (w - room) // 2) + room]
        h, w = hero.shape[:2]
    scale = max(1, room // max(h, w))
    big = np.repeat(np.repeat(hero, scale, axis=0), scale, axis=1)
    out = np.zeros((size, size, 4), np.uint8)
    y = (size - big.shape[0]) // 2
    x = (size - big.shape[1]) // 2
    out[y:y + big.shape[0], x:x + big.shape[1]] = big
    return out


def build_icons(out_assets, sheets, manifest):
    """Writes assets/icons/fruitrun-SIZE.png from the rendered sheets [(name, [(sprite, img)])]."""
    sheet, frame = FRAME
    hero = _crop(dict(dict(sheets)[sheet])[frame])
    folder = os.path.join(out_assets, "icons")
    os.makedirs(folder, exist_ok=True)
    manifest["icons"] = []
    for size in SIZES:
        img = icon(hero, size)
        name = f"fruitrun-{size}.png"
        write_png(os.path.join(folder, name), size, size, img.tobytes())
        manifest["icons"].append(name)


def outputs(manifest):
    return [os.path.join("assets", "icons", n) for n in manifest.get("icons", [])]
