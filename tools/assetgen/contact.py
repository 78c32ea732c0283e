"""The contact sheet: every sprite of every sheet at 4x on one page, with its name."""
import numpy as np

from .gens import text_mask
from .pngio import write_png

BG = (46, 40, 58, 255)
CHECK = (58, 52, 72, 255)
INK = (235, 235, 245, 255)
TITLE = (254, 202, 74, 255)


def _label(page, font, text, x, y, colour, scale=1):
    m = text_mask(font, text, scale)
    h, w = m.shape
    H, W = page.shape[:2]
    w = min(w, W - x)
    if w <= 0:
        return
    region = page[y:y + h, x:x + w]
    region[m[:region.shape[0], :w]] = colour


def contact_sheet(path, sheets, font, scale=4, width=1920):
    """sheets: [(sheet name, [(sprite name, RGBA image)])]."""
    cells = []  # (y, x, image, label) in page coordinates
    pad, label_h = 8, 12
    widest = max((img.shape[1] for _, sprites in sheets for _, img in sprites), default=0)
    width = max(width, widest * scale + 2 * pad)
    y = pad
    for sheet_name, sprites in sheets:
        cells.append((y, pad, None, sheet_name))
        y += 9 * 2 + 6
        x, row_h = pad, 0
        for name, img in sprites:
            big = img.repeat(scale, 0).repeat(scale, 1)
            w = max(big.shape[1], len(name) * 6)
            if x + w > width - pad:
                x, y, row_h = pad, y + row_h + label_h + pad, 0
            cells.append((y, x, big, name))
            x += w + pad
            row_h = max(row_h, big.shape[0])
        y += row_h + label_h + pad * 3
    page = np.zeros((y, width, 4), np.uint8)
    page[:] = BG
    for cy, cx, big, name in cells:
        if big is None:
            _label(page, font, name.upper(), cx, cy, TITLE, 2)
            continue
        h, w = big.shape[:2]
        yy, xx = np.mgrid[0:h, 0:w]
        back = np.where((((yy // 8) + (xx // 8)) % 2 == 0)[..., None], np.array(CHECK, np.uint8),
                        np.array(BG, np.uint8))
        a = big[..., 3:4].astype(np.uint16)
        mixed = (big[..., :3].astype(np.uint16) * a + back[..., :3].astype(np.uint16) * (255 - a)) // 255
        page[cy:cy + h, cx:cx + w, :3] = mixed.astype(np.uint8)
        page[cy:cy + h, cx:cx + w, 3] = 255
        _label(page, font, name, cx, cy + h + 2, INK)
    write_png(path, width, page.shape[0], page.tobytes())
