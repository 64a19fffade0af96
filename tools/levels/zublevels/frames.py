"""Frame sizes of the sprite sheets, read from the art's frame data
("Published/MysticForest.json", "Published/MegaRing.json"), in content units."""

import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
PUBLISHED = os.path.join(ASSETS, "Published")
LEVELS = os.path.join(ASSETS, "levels")

_SIZES = {}


def _load():
    for sheet in ("MysticForest", "MegaRing"):
        with open(os.path.join(PUBLISHED, sheet + ".json")) as f:
            for fr in json.load(f)["frames"]:
                _SIZES[fr["name"]] = (fr["sourceWidth"], fr["sourceHeight"])


def size(frame):
    """(width, height) of a frame before trimming."""
    if not _SIZES:
        _load()
    return _SIZES[frame]
