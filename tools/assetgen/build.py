"""The asset pipeline's driver: sprites, tilesets, sound effects, music, the manifest of what
it made, and the pictures in docs/art/ (contact sheet, waveforms)."""
import argparse
import glob
import json
import os
import shutil
import sys
import tempfile

from . import pixelart, gens, contact, icons
from . import stage2_art  # noqa: F401 (registers stage 2's shapes with gens)
from . import stage3_art  # noqa: F401 (registers stage 3's shapes with gens)
from . import stage4_art  # noqa: F401 (registers stage 4's shapes with gens)
from . import stage6_art  # noqa: F401 (registers stage 6's shapes with gens)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")


def build_sprites(out_assets, manifest):
    palettes = pixelart.load_palettes(os.path.join(ART, "palettes.txt"))
    font = gens.load_font(os.path.join(ART, "font.txt"))
    sheets = []
    for path in sorted(glob.glob(os.path.join(ART, "sprites", "*.pix"))):
        sheet = pixelart.parse_pix(path)
        sprites = pixelart.compile_sheet(sheet, palettes, font, out_assets)
        manifest["sheets"][sheet.name] = [n for n, _ in sprites]
        if sheet.tileset:
            manifest["tilesets"].append(sheet.tileset)
        sheets.append((sheet.name, sprites))
    sprites = font_sheet(font, palettes["common"], out_assets)
    manifest["sheets"]["font"] = [n for n, _ in sprites]
    sheets.append(("font", sprites))
    return sheets, font


def font_sheet(font, palette, out_assets):
    """Sheet "font": every glyph of assets/art/font.txt in white with the outline round it,
    9 + 2 pixels high, its pivot at the left end of the baseline."""
    import numpy as np
    from .pngio import write_png
    white, outline = palette["W"], palette["K"]
    sprites = []
    for name, mask in font.items():
        h, w = mask.shape
        img = np.zeros((h + 2, w + 2, 4), np.uint8)
        pad = np.zeros((h + 2, w + 2), bool)
        pad[1:-1, 1:-1] = mask
        img[gens._grow(pad)] = outline
        img[pad] = white
        sprites.append((name, img))
    width, x, y, shelf = 256, 0, 0, 0
    rects = {}
    for n, img in sprites:
        h, w = img.shape[:2]
        if x + w > width:
            x, y, shelf = 0, y + shelf + 1, 0
        rects[n] = (x, y, w, h)
        x += w + 1
        shelf = max(shelf, h)
    page = np.zeros((y + shelf, width, 4), np.uint8)
    for n, img in sprites:
        x, y, w, h = rects[n]
        page[y:y + h, x:x + w] = img
    write_png(os.path.join(out_assets, "sprites", "font.png"), width, page.shape[0], page.tobytes())
    lines = [f"    {json.dumps(n)}: {json.dumps({'rect': list(rects[n])})}" for n, _ in sprites]
    with open(os.path.join(out_assets, "sprites", "font.json"), "w") as f:
        f.write('{\n  "comment": "Made by tools/assetgen from assets/art/font.txt; do not edit.",\n'
                '  "pixelsPerUnit": 100,\n  "pivot": [0, 0.3],\n  "sprites": {\n'
                + ",\n".join(lines) + "\n  }\n}\n")
    return sprites


def _make_clip(path, out_dir):
    """Renders one effect or piece of music into out_dir; returns its manifest entry."""
    from . import sfx, music
    if path.endswith(".sfx"):
        name = os.path.basename(path)[:-4]
        samples, rate = sfx.render(path)
        sfx.write_wav(os.path.join(out_dir, name + ".wav"), samples, rate)
        return name, {"file": name + ".wav", "loop": False, "seconds": round(len(samples) / rate, 2)}
    name = os.path.basename(path)[:-5]
    samples, rate, loop = music.render(path)
    music.write_ogg(os.path.join(out_dir, name + ".ogg"), samples, rate)
    return name, {"file": name + ".ogg", "loop": loop, "seconds": round(len(samples) / rate, 2)}


def build_sounds(out_assets, manifest):
    """Each clip is made on its own, so they are made side by side on the machine's cores."""
    from concurrent.futures import ProcessPoolExecutor
    out_dir = os.path.join(out_assets, "sounds")
    os.makedirs(out_dir, exist_ok=True)
    paths = sorted(glob.glob(os.path.join(ART, "sounds", "*.sfx")))
    songs = sorted(glob.glob(os.path.join(ART, "music", "*.song")))
    # The long pieces first, so no core is left with one at the end.
    jobs = songs + paths
    with ProcessPoolExecutor(max_workers=max(1, min(8, os.cpu_count() or 1))) as pool:
        results = list(pool.map(_make_clip, jobs, [out_dir] * len(jobs)))
    for name, entry in sorted(results):
        manifest["clips"][name] = entry


def build(out_root):
    """Writes assets/... and docs/art/... under out_root; returns the manifest."""
    out_assets = os.path.join(out_root, "assets")
    manifest = {"comment": "What tools/assetgen makes; do not edit.", "sheets": {},
                "tilesets": [], "clips": {}}
    sheets, font = build_sprites(out_assets, manifest)
    icons.build_icons(out_assets, sheets, manifest)
    build_sounds(out_assets, manifest)
    docs = os.path.join(out_root, "docs", "art")
    os.makedirs(docs, exist_ok=True)
    contact.contact_sheet(os.path.join(docs, "contact-sheet.png"), sheets, font)
    from . import waveforms
    waveforms.draw_all(out_assets, manifest, docs, font)
    write_names(manifest, os.path.join(docs, "names.md"))
    with open(os.path.join(out_assets, "art", "made.json"), "w") as f:
        json.dump(manifest, f, indent=1, sort_keys=True)
        f.write("\n")
    return manifest


def write_names(manifest, path):
    """docs/art/names.md: every sprite and clip the pipeline makes, by the names data uses."""
    out = ["# Sprites and clips made by the pipeline", "",
           "Made by tools/assetgen from assets/art/; do not edit. Scene files, templates and",
           "animations name a sprite as \"sheet/name\" and a clip by its name. See",
           "docs/art-style.md for how they are drawn and which animation uses which frames.", ""]
    for sheet, names in manifest["sheets"].items():
        out.append(f"## Sheet \"{sheet}\" ({len(names)} sprites)")
        out.append("")
        out.append(", ".join(f"`{sheet}/{n}`" for n in names))
        out.append("")
    out += ["## Clips", "", "| Clip | File | Length | Loops |", "|---|---|---|---|"]
    for name, clip in sorted(manifest["clips"].items()):
        out.append(f"| `{name}` | {clip['file']} | {clip['seconds']:.2f} s | {'yes' if clip['loop'] else 'no'} |")
    out.append("")
    with open(path, "w") as f:
        f.write("\n".join(out))


def outputs(manifest):
    files = [os.path.join("assets", "art", "made.json"), os.path.join("docs", "art", "contact-sheet.png"),
             os.path.join("docs", "art", "names.md")]
    for sheet in manifest["sheets"]:
        files += [os.path.join("assets", "sprites", sheet + ext) for ext in (".png", ".json")]
    for ts in manifest["tilesets"]:
        files.append(os.path.join("assets", "tilesets", ts + ".tsj"))
    for name, clip in manifest["clips"].items():
        files.append(os.path.join("assets", "sounds", clip["file"]))
    from . import waveforms
    files += [os.path.join("docs", "art", n) for n in waveforms.pictures(manifest)]
    files += icons.outputs(manifest)
    return files


def same(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        if fa.read() == fb.read():
            return True
    # Other library versions may write the same content as other bytes: another zlib packs
    # PNGs differently, another libvorbis encodes other pages, another numpy may round a
    # sample one step apart. Then the content itself is compared.
    if a.endswith(".png"):
        from .pngio import read_png
        return read_png(a) == read_png(b)
    if a.endswith((".ogg", ".wav")):
        from . import audio
        return audio.close_enough(audio.read_clip(a), audio.read_clip(b), lossy=a.endswith(".ogg"))
    return False


def main(argv):
    ap = argparse.ArgumentParser(prog="assetgen")
    ap.add_argument("--out", help="write into this folder instead of the repository")
    ap.add_argument("--check", action="store_true",
                    help="rebuild into a temporary folder; fail on any stale committed output")
    args = ap.parse_args(argv)
    try:
        if args.check:
            tmp = tempfile.mkdtemp(prefix="assetgen-")
            try:
                os.makedirs(os.path.join(tmp, "assets", "art"))
                manifest = build(tmp)
                stale = [f for f in outputs(manifest)
                         if not os.path.exists(os.path.join(ROOT, f))
                         or not same(os.path.join(tmp, f), os.path.join(ROOT, f))]
            finally:
                shutil.rmtree(tmp)
            if stale:
                print("These generated files are stale or missing; run "
                      "'/usr/bin/python3 -m tools.assetgen' and commit them:")
                for f in stale:
                    print("  " + f)
                return 1
            print(f"assetgen: {len(outputs(manifest))} generated files are up to date")
            return 0
        out = args.out or ROOT
        os.makedirs(os.path.join(out, "assets", "art"), exist_ok=True)
        manifest = build(out)
        print(f"assetgen: wrote {len(outputs(manifest))} files under {out}")
        return 0
    except (pixelart.SourceError, OSError, ValueError) as e:
        print(f"assetgen: {e}", file=sys.stderr)
        return 2
