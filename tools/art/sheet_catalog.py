"""The two sprite sheets: which frames each holds, in frame-index order, and
where the fixed frames sit.

"Published/MysticForest" is 799 x 801 units with 196 frames. Its first six
frames have fixed places and indexes; every other frame follows in family
order (Zub, monsters, forest, castle, swamp, level select, chapter select)
and is placed by the packer. "Published/MegaRing" is 276 x 276 units with its
single frame at (2, 2).
"""

from dataclasses import dataclass

import sheet_castle
import sheet_forest
import sheet_menus
import sheet_monsters
import sheet_swamp
import sheet_zub


@dataclass(frozen=True)
class Sheet:
    name: str          # "MysticForest": file stem under Published/
    width: int
    height: int
    frames: list       # Frame objects in index order (index 1 first)
    pinned: dict       # name -> (x, y) for frames with a fixed place

    @property
    def path(self):
        return f"Published/{self.name}"


# index order and places of the fixed frames, with the size each must have
MYSTIC_FOREST_PINNED = [
    ("MFcarryGhostRight", 768, 542, 27, 53, 0, 0),
    ("zubBall1", 3, 510, 27, 50, 1, 0),
    ("Monster2-14", 400, 355, 40, 48, 0, 0),
    ("SwampTreeTrunk", 329, 138, 19, 534, 0, 0),
    ("zubBall4", 183, 465, 29, 32, 0, 4),
    ("MFjumpDot", 376, 786, 8, 8, 0, 0),
]


def _mystic_forest():
    families = (sheet_zub.frames() + sheet_monsters.frames() + sheet_forest.frames() + sheet_castle.frames() +
                sheet_swamp.frames() + sheet_menus.frames())
    by_name = {}
    for frame in families:
        if frame.name in by_name:
            raise ValueError(f"frame {frame.name} is drawn twice")
        by_name[frame.name] = frame
    ordered, pinned = [], {}
    for name, x, y, w, h, sx, sy in MYSTIC_FOREST_PINNED:
        frame = by_name[name]
        if (frame.width, frame.height, frame.source_x, frame.source_y) != (w, h, sx, sy):
            raise ValueError(f"frame {name} must be {w} x {h} with source offset ({sx}, {sy})")
        ordered.append(frame)
        pinned[name] = (x, y)
    fixed = set(pinned)
    ordered += [f for f in families if f.name not in fixed]
    return Sheet("MysticForest", 799, 801, ordered, pinned)


def _mega_ring():
    frames = sheet_forest.mega_ring_frames()
    return Sheet("MegaRing", 276, 276, frames, {"MFMegaRing": (2, 2)})


def sheets():
    return [_mystic_forest(), _mega_ring()]
