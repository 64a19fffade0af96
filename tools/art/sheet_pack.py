"""Rectangle packing for the sprite sheets.

A MaxRects packer: some frames are pinned at fixed positions, the rest are
placed around them. Each frame reserves a border of PAD units on every side,
so neighbouring frames are at least 2 * PAD apart and every frame stays PAD
units inside the sheet; that keeps filtered scaling from bleeding one frame
into the next. Several placement heuristics and orders are tried and the
first that places every frame wins, so the result is deterministic.
"""

PAD = 1


class PackError(Exception):
    pass


def _intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def _contains(outer, inner):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and
            inner[0] + inner[2] <= outer[0] + outer[2] and inner[1] + inner[3] <= outer[1] + outer[3])


class MaxRects:
    def __init__(self, width, height):
        self.free = [(0, 0, width, height)]

    def occupy(self, used):
        """Remove the rectangle `used` from the free space."""
        out = []
        for f in self.free:
            if not _intersects(f, used):
                out.append(f)
                continue
            fx, fy, fw, fh = f
            ux, uy, uw, uh = used
            if ux > fx:
                out.append((fx, fy, ux - fx, fh))
            if ux + uw < fx + fw:
                out.append((ux + uw, fy, fx + fw - ux - uw, fh))
            if uy > fy:
                out.append((fx, fy, fw, uy - fy))
            if uy + uh < fy + fh:
                out.append((fx, uy + uh, fw, fy + fh - uy - uh))
        # drop free rectangles contained in another one
        pruned = []
        for i, a in enumerate(out):
            if any(j != i and _contains(b, a) and (a != b or j < i) for j, b in enumerate(out)):
                continue
            pruned.append(a)
        self.free = pruned

    def find(self, w, h, heuristic):
        best, best_score = None, None
        for fx, fy, fw, fh in self.free:
            if w > fw or h > fh:
                continue
            if heuristic == "bssf":
                score = (min(fw - w, fh - h), max(fw - w, fh - h))
            elif heuristic == "blsf":
                score = (max(fw - w, fh - h), min(fw - w, fh - h))
            elif heuristic == "baf":
                score = (fw * fh - w * h, min(fw - w, fh - h))
            else:  # bottom-left: lowest top edge, then leftmost
                score = (fy + h, fx)
            if best_score is None or score < best_score:
                best, best_score = (fx, fy), score
        return best


ORDERS = {
    "area": lambda r: (-(r[1] * r[2]), -max(r[1], r[2]), r[0]),
    "height": lambda r: (-r[2], -r[1], r[0]),
    "width": lambda r: (-r[1], -r[2], r[0]),
    "maxside": lambda r: (-max(r[1], r[2]), -(r[1] * r[2]), r[0]),
}


def pack(width, height, pinned, free_frames):
    """Places frames on a width x height sheet.

    pinned: {name: (x, y, w, h)} fixed positions. free_frames: [(name, w, h)].
    Returns {name: (x, y)} for every frame, or raises PackError.
    """
    for name, (x, y, w, h) in pinned.items():
        if x < PAD or y < PAD or x + w + PAD > width or y + h + PAD > height:
            raise PackError(f"pinned frame {name} lies outside the padded sheet")
    attempts = []
    for order_name, key in ORDERS.items():
        for heuristic in ("bssf", "blsf", "baf", "bl"):
            attempts.append((order_name, key, heuristic))
    for order_name, key, heuristic in attempts:
        bins = MaxRects(width, height)
        placed = {}
        for name, (x, y, w, h) in pinned.items():
            bins.occupy((x - PAD, y - PAD, w + 2 * PAD, h + 2 * PAD))
            placed[name] = (x, y)
        ok = True
        for name, w, h in sorted(free_frames, key=key):
            spot = bins.find(w + 2 * PAD, h + 2 * PAD, heuristic)
            if spot is None:
                ok = False
                break
            bins.occupy((spot[0], spot[1], w + 2 * PAD, h + 2 * PAD))
            placed[name] = (spot[0] + PAD, spot[1] + PAD)
        if ok:
            return placed
    area = sum((w + 2 * PAD) * (h + 2 * PAD) for _, w, h in free_frames)
    area += sum((w + 2 * PAD) * (h + 2 * PAD) for (_, _, w, h) in pinned.values())
    raise PackError(f"frames do not fit in {width} x {height} "
                    f"({area} padded units of {width * height})")
