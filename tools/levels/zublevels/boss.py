"""The boss tileset "Published/BossAnimations.tsj": the Thorn King of the boss rooms.

The boss is not a frame of the sprite sheet (whose frame count is fixed), but twelve
pictures of its own, "images/Boss1.png" ... "images/Boss12.png" (tools/art/images_boss.py).
This tileset is an image collection with one tile per picture; tile 0 is the head of
the loop: it carries the `sequence` "Boss" and a Tiled animation over the twelve tiles,
so a node drawn from it plays the loop from the start, in the game as in Tiled.
"""

import os

from . import frames
from .tiled import prop

NAME = "BossAnimations"
SEQUENCE = "Boss"
FRAMES = 12
FRAME_MS = 80
SIZE = 128  # each picture, in content units


def frame(k):
    """The name of picture k (1..12), also its tile's `frame` property."""
    return "Boss%d" % k


def tileset(path):
    """The tileset document, written to `path` (its pictures are found relative to it)."""
    pictures = os.path.relpath(os.path.join(frames.ASSETS, "images"), os.path.dirname(path))
    tiles = []
    for i in range(FRAMES):
        t = {"id": i, "image": "%s/%s.png" % (pictures, frame(i + 1)), "imagewidth": SIZE, "imageheight": SIZE,
             "properties": [prop("frame", frame(i + 1))]}
        if i == 0:
            t["properties"].append(prop("sequence", SEQUENCE))
            t["animation"] = [{"tileid": k, "duration": FRAME_MS} for k in range(FRAMES)]
        tiles.append(t)
    return {"type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": NAME, "columns": 0,
            "tilecount": FRAMES, "tilewidth": SIZE, "tileheight": SIZE, "margin": 0, "spacing": 0,
            "grid": {"orientation": "orthogonal", "width": 1, "height": 1}, "tiles": tiles}
