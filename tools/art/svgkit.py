"""Small SVG writer shared by every image generator.

An image is an `Svg` canvas in content units (1x pixels). Shapes are plain
strings made by the element helpers below; gradients and filters go into the
canvas's <defs> and come back as "url(#id)" references, so drawing code never
juggles ids. Only the Python standard library is used.
"""

import math
from xml.sax.saxutils import escape

# The one outline colour of the whole art set: a deep plum that reads on
# light and dark backgrounds alike.
OUTLINE = "#231a2e"

TITLE_FONT = 'font-family="Leckerli One"'
BODY_FONT = 'font-family="Lobster Two" font-weight="bold" font-style="italic"'

# Fonts that must be installed for the baked text to come out right.
REQUIRED_FONTS = ("Leckerli One", "Lobster Two")


def _num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    """SVG attributes from keywords: trailing '_' is dropped, '_' becomes '-'."""
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)):
            value = _num(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def el(tag, content=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if content is None:
        return head + "/>"
    if isinstance(content, (list, tuple)):
        content = "".join(content)
    return f"{head}>{content}</{tag}>"


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def polygon(points, **kw):
    return el("polygon", points=" ".join(f"{_num(float(x))},{_num(float(y))}" for x, y in points), **kw)


def group(children, **kw):
    return el("g", list(children), **kw)


def tf(x=0, y=0, scale=1, rotate=0):
    """A transform that places a drawing made around (0, 0) at (x, y)."""
    out = f"translate({_num(float(x))} {_num(float(y))})"
    if rotate:
        out += f" rotate({_num(float(rotate))})"
    if scale != 1:
        out += f" scale({_num(float(scale))})"
    return out


def text(x, y, s, size, fill="#ffffff", font=TITLE_FONT, anchor="middle",
         stroke=OUTLINE, stroke_width=None, letter_spacing=None, **kw):
    """Text with an outline painted under the fill (the house look)."""
    sw = size * 0.16 if stroke_width is None else stroke_width
    a = attrs(x=x, y=y, font_size=size, text_anchor=anchor, fill=fill,
              stroke=stroke if sw else None, stroke_width=sw or None,
              stroke_linejoin="round" if sw else None,
              paint_order="stroke" if sw else None,
              letter_spacing=letter_spacing, **kw)
    return f"<text {font} {a}>{escape(s)}</text>"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90, round_=0.25):
    """A star outline with softened points, as a path."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    d = []
    m = len(pts)
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_, p1[1] + (p0[1] - p1[1]) * round_)
        b = (p1[0] + (p2[0] - p1[0]) * round_, p1[1] + (p2[1] - p1[1]) * round_)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.2f},{a[1]:.2f}")
        d.append(f"Q{p1[0]:.2f},{p1[1]:.2f} {b[0]:.2f},{b[1]:.2f}")
    return "".join(d) + "Z"


def blob(cx, cy, r, bumps=12, depth=0.08, phase=0.0, squash=1.0):
    """A fluffy round outline: a circle with soft scallops, as a path."""
    pts = []
    steps = bumps * 8
    for i in range(steps + 1):
        a = 2 * math.pi * i / steps + phase
        rr = r * (1 + depth * (0.5 + 0.5 * math.cos(bumps * (a - phase))))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + "Z"


def wobbly_ellipse(cx, cy, rx, ry, seed=0, amount=0.06, lobes=5):
    """An ellipse with a gentle hand-drawn wobble, for clouds, bushes and mist."""
    pts = []
    steps = 72
    for i in range(steps):
        a = 2 * math.pi * i / steps
        k = 1 + amount * math.sin(lobes * a + seed) + amount * 0.5 * math.sin((lobes + 3) * a + seed * 1.7)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + "Z"


def cloud_path(cx, cy, w, h):
    """A flat-bottomed cartoon cloud, centred at (cx, cy), w wide and h tall."""
    x0, x1, yb = cx - w / 2, cx + w / 2, cy + h / 2
    return (f"M{x0 + h * 0.3:.2f},{yb:.2f}"
            f"A{h * 0.3:.2f},{h * 0.3:.2f} 0 0 1 {x0 + h * 0.25:.2f},{yb - h * 0.55:.2f}"
            f"A{h * 0.35:.2f},{h * 0.35:.2f} 0 0 1 {cx - w * 0.18:.2f},{cy - h * 0.32:.2f}"
            f"A{h * 0.5:.2f},{h * 0.5:.2f} 0 0 1 {cx + w * 0.2:.2f},{cy - h * 0.25:.2f}"
            f"A{h * 0.35:.2f},{h * 0.35:.2f} 0 0 1 {x1 - h * 0.25:.2f},{yb - h * 0.5:.2f}"
            f"A{h * 0.28:.2f},{h * 0.28:.2f} 0 0 1 {x1 - h * 0.3:.2f},{yb:.2f}Z")


class Svg:
    """One image being drawn: its size in content units, its defs and its body."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._body = []
        self._next_id = 0
        self._cache = {}

    def _id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    def _shared(self, key, make):
        if key not in self._cache:
            self._cache[key] = make()
        return self._cache[key]

    @staticmethod
    def _stops(stops):
        out = []
        for i, stop in enumerate(stops):
            if isinstance(stop, str):
                stop = (i / max(1, len(stops) - 1), stop)
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append(el("stop", offset=float(offset), stop_color=colour, stop_opacity=opacity))
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """A linear gradient, top to bottom by default; `user` = absolute coordinates."""
        def make():
            gid = self._id("lg")
            units = "userSpaceOnUse" if user else None
            self._defs.append(el("linearGradient", self._stops(stops), id=gid, x1=x1, y1=y1, x2=x2, y2=y2,
                                 gradientUnits=units))
            return f"url(#{gid})"
        return self._shared(("lin", repr(stops), x1, y1, x2, y2, user), make)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=None):
        def make():
            gid = self._id("rg")
            units = "userSpaceOnUse" if user else None
            self._defs.append(el("radialGradient", self._stops(stops), id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
                                 gradientUnits=units))
            return f"url(#{gid})"
        return self._shared(("rad", repr(stops), cx, cy, r, fx, fy, user), make)

    def blur(self, std):
        """A Gaussian blur filter of `std` content units."""
        def make():
            fid = self._id("bl")
            self._defs.append(el("filter", el("feGaussianBlur", stdDeviation=std), id=fid,
                                 x="-50%", y="-50%", width="200%", height="200%"))
            return f"url(#{fid})"
        return self._shared(("blur", std), make)

    def clip(self, shape):
        cid = self._id("cp")
        self._defs.append(el("clipPath", shape, id=cid))
        return f"url(#{cid})"

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.add(*item)
            elif item:
                self._body.append(item)
        return self

    def mark(self):
        """A place in the body, for wrap()."""
        return len(self._body)

    def wrap(self, mark, **attrs):
        """Puts everything added since `mark` into one group with these attributes (a transform, say)."""
        inner = self._body[mark:]
        del self._body[mark:]
        self._body.append(group(inner, **attrs))
        return self

    def render(self):
        w, h = _num(self.width), _num(self.height)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n')
        defs = "<defs>\n" + "\n".join(self._defs) + "\n</defs>\n" if self._defs else ""
        return head + defs + "\n".join(self._body) + "\n</svg>\n"
