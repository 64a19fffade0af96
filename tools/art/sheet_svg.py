"""SVG building blocks for the sprite-sheet frames.

Every frame is one small SVG document in content units (1 unit = 1 pixel at 1x).
This module holds the document builder (gradients get ids unique to their
document), smooth-curve helpers for soft organic shapes, and the shared look:
the dark outline and a few reusable pieces (glossy orbs, eyes, wood grain).
"""

import math

OUTLINE = "#231a2e"   # the dark outline every silhouette carries
INK = "#1b1424"       # pupils, mouths and other deep darks


def fmt(v):
    """Numbers written compactly and identically on every run."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts_attr(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def attrs(**kw):
    """Keyword arguments to SVG attributes: stroke_width -> stroke-width."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        out.append(f'{key}="{fmt(v) if isinstance(v, float) else v}"')
    return " ".join(out)


class Svg:
    """One frame's SVG document: defs, a body of elements, and an id counter."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    # --- paints -----------------------------------------------------------
    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
        gid = self._id("r")
        f = "" if fx is None else f' fx="{fmt(fx)}" fy="{fmt(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="{units}" cx="{fmt(cx)}" cy="{fmt(cy)}" '
            f'r="{fmt(r)}"{f}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        gid = self._id("l")
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="{units}" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def blur(self, sd):
        fid = self._id("f")
        self.defs.append(
            f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{fmt(sd)}"/></filter>')
        return f"url(#{fid})"

    def clip(self, inner):
        cid = self._id("c")
        self.defs.append(f'<clipPath id="{cid}">{inner}</clipPath>')
        return f"url(#{cid})"

    # --- elements ---------------------------------------------------------
    def add(self, element):
        self.body.append(element)

    def open_group(self, **kw):
        self.body.append(f"<g {attrs(**kw)}>")

    def close_group(self):
        self.body.append("</g>")

    def path(self, d, **kw):
        self.add(f'<path d="{d}" {attrs(**kw)}/>')

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(**kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs(**kw)}/>')

    def rect(self, x, y, w, h, rx=0, **kw):
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
                 f'rx="{fmt(rx)}" {attrs(**kw)}/>')

    def polygon(self, points, **kw):
        self.add(f'<polygon points="{pts_attr(points)}" {attrs(**kw)}/>')

    def polyline(self, points, **kw):
        self.add(f'<polyline points="{pts_attr(points)}" {attrs(**kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.add(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" {attrs(**kw)}/>')

    def text(self, x, y, content, size, family="Leckerli One", **kw):
        safe = content.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        self.add(f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{family}" font-size="{fmt(size)}" '
                 f'text-anchor="middle" {attrs(**kw)}>{safe}</text>')

    def to_string(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "\n".join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{defs}\n{body}\n</svg>\n')


def _stops(stops):
    out = []
    for stop in stops:
        off, color = stop[0], stop[1]
        op = f' stop-opacity="{fmt(stop[2])}"' if len(stop) > 2 else ""
        out.append(f'<stop offset="{fmt(off)}" stop-color="{color}"{op}/>')
    return "".join(out)


# --- geometry -------------------------------------------------------------

def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as SVG cubic Beziers."""
    n = len(points)
    d = [f"M{fmt(points[0][0])},{fmt(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}")
    return " ".join(d) + "Z"


def smooth_open(points, tension=1.0):
    """An open Catmull-Rom curve through the points."""
    n = len(points)
    d = [f"M{fmt(points[0][0])},{fmt(points[0][1])}"]
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}")
    return " ".join(d)


def ring_points(cx, cy, rx, ry, count, wobble=None, start=0.0):
    """Points around an ellipse; wobble(i, angle) returns a radius factor."""
    out = []
    for i in range(count):
        a = start + 2 * math.pi * i / count
        k = wobble(i, a) if wobble else 1.0
        out.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return out


def fluffy(cx, cy, rx, ry, tufts, depth, start=-math.pi / 2):
    """A fur-edged blob: tuft tips on the ellipse, valleys `depth` inside it."""
    pts = []
    for i in range(tufts * 2):
        a = start + math.pi * i / tufts
        k = 1.0 if i % 2 == 0 else 1.0 - depth
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth_closed(pts, tension=1.0)


def rotate(points, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (px - cx) * c - (py - cy) * s, cy + (px - cx) * s + (py - cy) * c) for px, py in points]


def mirror_group(svg, enabled):
    """Open a group that mirrors its content left-right when `enabled`."""
    if enabled:
        svg.open_group(transform=f"translate({svg.w},0) scale(-1,1)")
    else:
        svg.open_group()


# --- shared pieces --------------------------------------------------------

def glossy_orb(svg, cx, cy, r, light, mid, dark, outline=OUTLINE, glow=None):
    """A shiny sphere: radial body, soft rim, bright specular highlight."""
    if glow:
        svg.circle(cx, cy, r * 1.12, fill=glow, opacity="0.45", filter=svg.blur(r * 0.12))
    body = svg.radial([(0, light), (0.55, mid), (1, dark)], cx=0.38, cy=0.32, r=0.75)
    svg.circle(cx, cy, r, fill=body, stroke=outline, stroke_width=max(1.2, r * 0.07))
    svg.ellipse(cx - r * 0.3, cy - r * 0.42, r * 0.42, r * 0.24, fill="#ffffff", opacity="0.7",
                transform=f"rotate(-25 {fmt(cx - r * 0.3)} {fmt(cy - r * 0.42)})")
    svg.circle(cx + r * 0.38, cy + r * 0.42, r * 0.12, fill="#ffffff", opacity="0.35")


def eye(svg, cx, cy, rx, ry, look=0.0, lookv=0.0, closed=False, pupil=0.58, lid_color=None, angry=0.0):
    """A big cartoon eye. `look` shifts the pupil sideways (-1..1); `closed` draws a lash arc."""
    w = max(1.0, rx * 0.22)
    if closed:
        svg.path(f"M{fmt(cx - rx)},{fmt(cy)} Q{fmt(cx)},{fmt(cy + ry * 0.8)} {fmt(cx + rx)},{fmt(cy)}",
                 fill="none", stroke=INK, stroke_width=w * 1.2, stroke_linecap="round")
        return
    svg.ellipse(cx, cy, rx, ry, fill="#ffffff", stroke=OUTLINE, stroke_width=w)
    px = cx + look * rx * (1 - pupil) * 0.95
    py = cy + ry * 0.1 + lookv * ry * (1 - pupil)
    svg.ellipse(px, py, rx * pupil, ry * pupil, fill=INK)
    svg.circle(px - rx * pupil * 0.35, py - ry * pupil * 0.4, rx * pupil * 0.38, fill="#ffffff")
    svg.circle(px + rx * pupil * 0.35, py + ry * pupil * 0.35, rx * pupil * 0.15, fill="#ffffff", opacity="0.8")
    if angry:
        # a heavy brow slanting down toward the nose (sign picks the side)
        s = 1 if angry > 0 else -1
        svg.path(f"M{fmt(cx - rx * 1.1)},{fmt(cy - ry * (0.9 + 0.4 * s))} "
                 f"L{fmt(cx + rx * 1.1)},{fmt(cy - ry * (0.9 - 0.4 * s))} "
                 f"L{fmt(cx + rx * 1.1)},{fmt(cy - ry * 1.6)} L{fmt(cx - rx * 1.1)},{fmt(cy - ry * 1.6)}Z",
                 fill=lid_color or OUTLINE)


def wood_plank(svg, x, y, w, h, light="#c98a4b", mid="#a0642e", dark="#6b3d1a", seed=0, rx=None):
    """A wooden plank with grain lines and a couple of knots."""
    fill = svg.linear([(0, light), (0.5, mid), (1, dark)])
    svg.rect(x, y, w, h, rx=rx if rx is not None else min(h, w) * 0.25, fill=fill,
             stroke=OUTLINE, stroke_width=1.4)
    horizontal = w >= h
    n = 3
    for i in range(n):
        t = (i + 1) / (n + 1)
        if horizontal:
            yy = y + h * t
            pts = [(x + w * k / 6, yy + math.sin(seed + i * 1.7 + k) * h * 0.06) for k in range(1, 6)]
        else:
            xx = x + w * t
            pts = [(xx + math.sin(seed + i * 1.7 + k) * w * 0.06, y + h * k / 6) for k in range(1, 6)]
        svg.path(smooth_open(pts), fill="none", stroke=dark, stroke_width=0.7, opacity="0.6",
                 stroke_linecap="round")
    kx, ky = (x + w * 0.7, y + h * 0.45) if horizontal else (x + w * 0.5, y + h * 0.3)
    kr = min(w, h) * 0.12
    svg.ellipse(kx, ky, kr * (1.8 if horizontal else 1), kr * (1 if horizontal else 1.8),
                fill="none", stroke=dark, stroke_width=0.8, opacity="0.8")
    # a light edge along the top for depth
    if horizontal:
        svg.path(f"M{fmt(x + 3)},{fmt(y + 1.6)} L{fmt(x + w - 3)},{fmt(y + 1.6)}", stroke="#f3c58a",
                 stroke_width=1.0, opacity="0.7", stroke_linecap="round")


def sparkle(svg, cx, cy, r, color="#ffffff", opacity="1"):
    """A four-pointed twinkle."""
    k = r * 0.25
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
           (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    svg.polygon(pts, fill=color, opacity=opacity)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + 180 * i / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def circle_union(svg, circles, fill, outline=OUTLINE, width=1.5, rects=()):
    """One outlined silhouette made of overlapping circles (and rectangles):
    every piece is stroked first, then every piece is filled over the strokes,
    so only the outer edge keeps its outline. Use a userSpaceOnUse paint for
    `fill` so the gradient runs across the whole shape."""
    for cx, cy, r in circles:
        svg.circle(cx, cy, r, fill=outline, stroke=outline, stroke_width=width * 2)
    for x, y, w, h in rects:
        svg.rect(x, y, w, h, fill=outline, stroke=outline, stroke_width=width * 2, stroke_linejoin="round")
    for cx, cy, r in circles:
        svg.circle(cx, cy, r, fill=fill)
    for x, y, w, h in rects:
        svg.rect(x, y, w, h, fill=fill)
