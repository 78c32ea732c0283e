"""Waveform pictures of every clip (docs/art/waveforms-*.png), labelled with name and length."""
import os

import numpy as np

from .audio import read_clip
from .gens import text_mask
from .pngio import write_png

W, ROW = 960, 56


def pictures(manifest):
    kinds = {c["loop"] for c in manifest["clips"].values()}
    return [f"waveforms-{'music' if k else 'effects'}.png" for k in sorted(kinds)]


def draw_all(out_assets, manifest, docs, font):
    for loop in sorted({c["loop"] for c in manifest["clips"].values()}):
        names = [n for n, c in sorted(manifest["clips"].items()) if c["loop"] == loop]
        page = np.zeros((ROW * len(names) + 8, W, 4), np.uint8)
        page[:] = (30, 26, 40, 255)
        for i, name in enumerate(names):
            samples, rate = read_clip(os.path.join(out_assets, "sounds", manifest["clips"][name]["file"]))
            y0 = 4 + i * ROW
            mid = y0 + 30
            half = 20
            page[mid - half, 150:W - 8] = (70, 64, 90, 255)
            page[mid + half, 150:W - 8] = (70, 64, 90, 255)
            page[mid, 150:W - 8] = (60, 56, 80, 255)
            cols = W - 158
            edges = np.linspace(0, len(samples), cols + 1).astype(int)
            for c in range(cols):
                seg = samples[edges[c]:max(edges[c + 1], edges[c] + 1)]
                lo, hi = float(seg.min()), float(seg.max())
                page[int(mid - hi * half):int(mid - lo * half) + 1, 150 + c] = (127, 208, 240, 255)
            label = f"{name}"
            info = f"{len(samples) / rate:.2f} S  PEAK {np.max(np.abs(samples)):.2f}"
            for text, yy, col in ((label, y0 + 14, (254, 202, 74, 255)), (info, y0 + 28, (220, 220, 230, 255))):
                m = text_mask(font, text)[:, :140]
                page[yy:yy + m.shape[0], 6:6 + m.shape[1]][m] = col
        write_png(os.path.join(docs, f"waveforms-{'music' if loop else 'effects'}.png"), W,
                  page.shape[0], page.tobytes())
