"""The animation tileset "Published/MysticForestAnimations.tsj".

The art's tileset "Published/MysticForest.tsj" shows every frame of the sheet,
one tile a frame, without animations. The level runtime plays a node's named
animations from tiles of the node's own tileset that carry a Tiled animation
and a `sequence` property naming it (docs/levels.md), so Zub and the animated
monsters draw from this second tileset of the same sheet: one tile per frame
they show, and one head tile per animation. Tiled shows the animations while
editing (per-frame pictures in "Published/MysticForest/"); the game draws the
same frames from the packed sheet.
"""

import os

from . import frames
from .tiled import prop

NAME = "MysticForestAnimations"

# Zub's eight animations: (sequence, [(frame, ms), ...]). Resting blinks now and
# then; finger down shows the surprised face.
ZUB = [
    ("wait", [("zub", 2400), ("zubBlink", 160)]),
    ("wait-B", [("zubBlue", 2400), ("zubBlueBlink", 160)]),
    ("wait-R", [("zubRed", 2400), ("zubRedBlink", 160)]),
    ("wait-Y", [("zubYellow", 2400), ("zubYellowBlink", 160)]),
    ("shoot", [("zubSuprise", 1000)]),
    ("shoot-B", [("zubBlueSuprise", 1000)]),
    ("shoot-R", [("zubRedSuprise", 1000)]),
    ("shoot-Y", [("zubYellowSuprise", 1000)]),
]
ZUB_ANIMATIONS = ",".join(name for name, _ in ZUB)

# The monsters' 24-frame loops (frame 24 flows back into frame 1).
MONSTER_MS = 50
MONSTERS = {"Monster%d" % m: ["Monster%d-%d" % (m, k) for k in range(1, 25)] for m in (1, 2, 3)}


def sequences():
    """Every animation of the tileset: (sequence name, [(frame, ms), ...])."""
    out = list(ZUB)
    for name, names in MONSTERS.items():
        out.append((name, [(n, MONSTER_MS) for n in names]))
    return out


def tileset(path):
    """The tileset document, written to `path` (its pictures are found relative to it)."""
    seqs = sequences()
    order = []
    for _, steps in seqs:
        for frame, _ in steps:
            if frame not in order:
                order.append(frame)
    ids = {frame: i for i, frame in enumerate(order)}
    heads = {steps[0][0]: (name, steps) for name, steps in seqs}
    pictures = os.path.relpath(os.path.join(frames.PUBLISHED, "MysticForest"), os.path.dirname(path))
    tiles = []
    for frame in order:
        w, h = frames.size(frame)
        t = {"id": ids[frame], "image": "%s/%s.png" % (pictures, frame), "imagewidth": w, "imageheight": h,
             "properties": [prop("frame", frame)]}
        if frame in heads:
            name, steps = heads[frame]
            t["properties"].append(prop("sequence", name))
            t["animation"] = [{"tileid": ids[f], "duration": ms} for f, ms in steps]
        tiles.append(t)
    tw = max(frames.size(f)[0] for f in order)
    th = max(frames.size(f)[1] for f in order)
    return {"type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": NAME, "columns": 0,
            "tilecount": len(tiles), "tilewidth": tw, "tileheight": th, "margin": 0, "spacing": 0,
            "grid": {"orientation": "orthogonal", "width": 1, "height": 1},
            "properties": [prop("sheet", "Published/MysticForest")], "tiles": tiles}
