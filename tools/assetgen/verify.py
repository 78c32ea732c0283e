"""Checks of what the pipeline made, run by CTest:

    python3 -m tools.assetgen.verify audio   every clip: peak in (1/4, 1) of full scale, and
                                             for music a loop seam without a click; lengths
    python3 -m tools.assetgen.verify names   every sprite, clip and tileset that the shipped
                                             scenes, templates, animations and levels name,
                                             and every file in assets/sprites, sounds and
                                             tilesets, was made by the pipeline
"""
import json
import os
import re
import sys

from . import audio
from .build import ROOT

ASSETS = os.path.join(ROOT, "assets")
SCANNED = ["scenes", "templates", "animations", "levels"]
SPRITE_KEY = re.compile(r"(?i)sprite|^frames$")
CLIP_KEY = re.compile(r"(?i)(clip|sound(low|high)?)$")


def manifest():
    with open(os.path.join(ASSETS, "art", "made.json")) as f:
        return json.load(f)


def check_audio():
    m = manifest()
    faults = 0
    for name, clip in sorted(m["clips"].items()):
        samples, rate = audio.read_clip(os.path.join(ASSETS, "sounds", clip["file"]))
        problems = audio.check_clip(samples, clip["loop"])
        peak = float(abs(samples).max()) if len(samples) else 0.0
        print(f"{name:16s} {len(samples) / rate:7.2f} s  peak {peak:.3f}"
              f"{'  loops' if clip['loop'] else ''}")
        if clip["loop"] and len(samples) / rate < 60:
            problems.append(f"loops after {len(samples) / rate:.1f} s, under a minute")
        for p in problems:
            print(f"  FAULT {clip['file']}: {p}")
            faults += 1
    return faults


def walk(node, key, out):
    if isinstance(node, dict):
        for k, v in node.items():
            walk(v, k, out)
    elif isinstance(node, list):
        for v in node:
            walk(v, key, out)
    elif isinstance(node, str):
        out.append((key, node))


def check_names():
    m = manifest()
    sprites = {f"{s}/{n}" for s, names in m["sheets"].items() for n in names} | set(m["sheets"])
    clips = set(m["clips"])
    made_files = {os.path.join("sprites", s + e) for s in m["sheets"] for e in (".png", ".json")}
    made_files |= {os.path.join("sounds", c["file"]) for c in m["clips"].values()}
    made_files |= {os.path.join("tilesets", t + ".tsj") for t in m["tilesets"]}
    faults = []
    for folder in ("sprites", "sounds", "tilesets"):
        d = os.path.join(ASSETS, folder)
        for f in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            if os.path.join(folder, f) not in made_files:
                faults.append(f"assets/{folder}/{f} was not made by the pipeline (a stand-in?)")
    named = 0
    for folder in SCANNED:
        base = os.path.join(ASSETS, folder)
        for dirpath, _, files in sorted(os.walk(base)):
            for f in sorted(files):
                if not f.endswith((".json", ".tmj", ".tsj")):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, ROOT)
                try:
                    with open(path) as fh:
                        data = json.load(fh)
                except ValueError as e:
                    faults.append(f"{rel}: not JSON ({e})")
                    continue
                strings = []
                walk(data, "", strings)
                for key, value in strings:
                    kind = None
                    if value.endswith(".tsj"):
                        kind, name, known = "tileset", os.path.basename(value)[:-4], set(m["tilesets"])
                    elif CLIP_KEY.search(key):
                        kind, name, known = "clip", value, clips
                    elif SPRITE_KEY.search(key):
                        kind, name, known = "sprite", value, sprites
                    elif re.fullmatch(r"[a-z0-9_]+/[A-Za-z0-9_]+", value) and (
                            value.split("/")[0] in m["sheets"]
                            or os.path.exists(os.path.join(ASSETS, "sprites", value.split("/")[0] + ".png"))):
                        kind, name, known = "sprite", value, sprites
                    if kind is None or not name:
                        continue
                    named += 1
                    if name not in known:
                        faults.append(f"{rel}: \"{key}\" names the {kind} \"{value}\", "
                                      "which the pipeline does not make")
    for f in faults:
        print("FAULT " + f)
    print(f"{named} names of sprites, clips and tilesets looked at; {len(faults)} faults")
    return len(faults)


def main(argv):
    what = argv[0] if argv else ""
    if what == "audio":
        return 1 if check_audio() else 0
    if what == "names":
        return 1 if check_names() else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
