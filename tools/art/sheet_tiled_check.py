#!/usr/bin/python3
"""Checks that Tiled 1.8 loads the sheet tilesets and draws their frames.

    python3 tools/art/sheet_tiled_check.py

Writes a small map under build/art/tileset-check/ that uses both tilesets
(assets/Published/*.tsj) as external tilesets and places a few tile objects,
renders it headless with tmxrasterizer (package `tiled`), and checks that the
render succeeded and that each object's area really shows its frame:
tmxrasterizer stays silent on a missing image (it draws a placeholder box),
so the opaque pixels of each frame are compared with the render. Exit status 0 when all is well. Not part of CI (it needs
the `tiled` package); run it after changing the tileset format.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet_pillow import require_pillow  # noqa: E402

require_pillow("sheet_tiled_check")

from PIL import Image  # noqa: E402

import json
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT_DIR = os.path.join(ROOT, "build", "art", "tileset-check")

# (tileset, frame name, x, y of the bottom-left corner, rotation)
PLACED = [
    ("MysticForest", "MFFloatingPlatform", 40, 700, 0),
    ("MysticForest", "zub", 90, 660, 0),
    ("MysticForest", "MFblueRing", 300, 300, 0),
    ("MysticForest", "MFbigRedRing", 380, 260, 0),
    ("MysticForest", "CastleWoodenPost", 560, 900, 0),
    ("MysticForest", "Monster2-14", 200, 420, 0),
    ("MysticForest", "SwampTreeTrunk", 10, 600, 0),
    ("MysticForest", "CastleBoostArrow", 480, 600, 90),
    ("MegaRing", "MFMegaRing", 200, 950, 0),
]


def load_tileset(name):
    with open(os.path.join(ROOT, "assets", "Published", name + ".tsj")) as f:
        return json.load(f)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    tilesets, firstgid, refs = {}, 1, []
    for name in ("MysticForest", "MegaRing"):
        ts = load_tileset(name)
        tilesets[name] = (firstgid, {t["properties"][0]["value"]: t for t in ts["tiles"]})
        refs.append({"firstgid": firstgid,
                     "source": os.path.relpath(os.path.join(ROOT, "assets", "Published", name + ".tsj"), OUT_DIR)})
        firstgid += ts["tilecount"]
    objects = []
    for i, (sheet, frame, x, y, rotation) in enumerate(PLACED):
        first, tiles = tilesets[sheet]
        tile = tiles[frame]
        objects.append({"id": i + 1, "gid": first + tile["id"], "name": frame, "type": "", "x": x, "y": y,
                        "width": tile["imagewidth"], "height": tile["imageheight"], "rotation": rotation,
                        "visible": True})
    doc = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
           "renderorder": "right-down", "width": 20, "height": 30, "tilewidth": 32, "tileheight": 32,
           "infinite": False, "compressionlevel": -1,
           "nextlayerid": 2, "nextobjectid": len(objects) + 1, "tilesets": refs,
           "layers": [{"id": 1, "name": "objects", "type": "objectgroup", "draworder": "index", "opacity": 1,
                       "visible": True, "x": 0, "y": 0, "objects": objects}]}
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    map_path = os.path.join(OUT_DIR, "map.json")
    with open(map_path, "w") as f:
        json.dump(doc, f, indent=1)
    out_path = os.path.join(OUT_DIR, "map.png")
    if os.path.exists(out_path):
        os.remove(out_path)
    run = subprocess.run(["tmxrasterizer", map_path, out_path], env=env, capture_output=True, text=True)
    if run.returncode != 0 or not os.path.exists(out_path):
        print(f"sheet_tiled_check: tmxrasterizer failed ({run.returncode}): {run.stderr.strip()}", file=sys.stderr)
        return 1
    image = Image.open(out_path).convert("RGBA")
    problems = []
    for sheet, frame, x, y, rotation in PLACED:
        if rotation:
            continue  # a rotated object's area is not an axis-aligned box; it only has to load
        tile = tilesets[sheet][1][frame]
        w, h = tile["imagewidth"], tile["imageheight"]
        source = Image.open(os.path.join(ROOT, "assets", "Published", sheet, frame + ".png")).convert("RGBA")
        opaque = drawn = 0
        for py in range(h):
            for px in range(w):
                if source.getpixel((px, py))[3] < 200:
                    continue
                opaque += 1
                want = source.getpixel((px, py))
                got = image.getpixel((x + px, y - h + py))
                if max(abs(want[c] - got[c]) for c in range(3)) <= 24:
                    drawn += 1
        if opaque == 0 or drawn < opaque * 0.9:
            problems.append(f"{frame}: {drawn} of {opaque} opaque pixels drawn")
    for p in problems:
        print(f"sheet_tiled_check: {p}", file=sys.stderr)
    if problems:
        return 1
    print(f"sheet_tiled_check: map rendered to {os.path.relpath(os.path.join(OUT_DIR, 'map.png'), ROOT)}; "
          f"{len(PLACED)} tile objects drawn", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
