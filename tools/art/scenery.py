"""Scenery building blocks for backgrounds, banners and vignettes: skies,
stars, rolling hills, trees, mist, light rays, fireflies, the moon, clouds,
castle stonework and torches, and swamp trees, reeds and water.

All functions take an `Svg` (for gradients and filters) and return markup in
that image's coordinates. Scatter uses a seeded generator, so every bake of
the same source gives the same picture.
"""

import math
import random

import palette as P
from svgkit import OUTLINE, circle, cloud_path, ellipse, group, path, polygon, rect, wobbly_ellipse
from widgets import sparkle


def sky(s, colours, x=0, y=0, w=None, h=None):
    w = s.width if w is None else w
    h = s.height if h is None else h
    return rect(x, y, w, h, fill=s.linear(list(colours)))


def stars(s, count, seed, x0=0, y0=0, x1=None, y1=None, big=0.15, opacity=0.9):
    x1 = s.width if x1 is None else x1
    y1 = s.height * 0.5 if y1 is None else y1
    rng = random.Random(seed)
    parts = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if rng.random() < big:
            parts.append(sparkle(x, y, rng.uniform(4, 7), opacity=opacity))
        else:
            parts.append(circle(x, y, rng.uniform(0.8, 2.0), fill="#fffbe8", opacity=rng.uniform(0.4, opacity)))
    return group(parts)


def hills(s, base, amplitude, waves, colour, phase=0.0, x0=0, x1=None, bottom=None, outline=False, light=None):
    """A rolling ridge filled down to `bottom`."""
    x1 = s.width if x1 is None else x1
    bottom = s.height if bottom is None else bottom
    n = 48
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        t = i / n * math.pi * 2 * waves + phase
        y = base - amplitude * (0.6 * math.sin(t) + 0.4 * math.sin(t * 2.3 + 1.1))
        pts.append((x, y))
    d = f"M{x0 - 2},{bottom} L" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + f" L{x1 + 2},{bottom} Z"
    fill = s.linear([light, colour]) if light else colour
    return path(d, fill=fill, stroke=OUTLINE if outline else None, stroke_width=3 if outline else None)


def round_tree(s, x, ground, height, width, colour, trunk=None, seed=0, outline=False):
    """A soft round-topped tree: trunk and a cluster of canopy blobs."""
    rng = random.Random(seed)
    trunk = trunk or colour
    parts = [path(f"M{x - width * 0.08},{ground} L{x - width * 0.05},{ground - height * 0.6} "
                  f"L{x + width * 0.05},{ground - height * 0.6} L{x + width * 0.08},{ground} Z", fill=trunk)]
    for i in range(5):
        cx = x + rng.uniform(-0.28, 0.28) * width
        cy = ground - height * rng.uniform(0.62, 0.9)
        r = width * rng.uniform(0.26, 0.36)
        parts.append(path(wobbly_ellipse(cx, cy, r, r * 0.9, seed=rng.uniform(0, 6), amount=0.05), fill=colour,
                          stroke=OUTLINE if outline else None, stroke_width=2.5 if outline else None))
    return group(parts)


def pine(x, ground, height, width, colour, tiers=4):
    """A layered fir silhouette."""
    parts = [rect(x - width * 0.05, ground - height * 0.2, width * 0.1, height * 0.2, fill=colour)]
    for i in range(tiers):
        top = ground - height + i * height * 0.2
        bot = top + height * 0.38
        half = width * (0.25 + 0.25 * (i + 1) / tiers)
        parts.append(path(f"M{x},{top} Q{x + half * 0.3},{top + (bot - top) * 0.4} {x + half},{bot} "
                          f"Q{x},{bot - 8} {x - half},{bot} Q{x - half * 0.3},{top + (bot - top) * 0.4} {x},{top} Z",
                          fill=colour))
    return group(parts)


def tall_trunk(s, x, top, bottom, width, colour, shade):
    """A tall forest trunk with a lit edge and a couple of root flares."""
    return group([
        path(f"M{x - width * 0.5},{bottom} Q{x - width * 0.45},{(top + bottom) / 2} {x - width * 0.38},{top} "
             f"L{x + width * 0.38},{top} Q{x + width * 0.45},{(top + bottom) / 2} {x + width * 0.5},{bottom} "
             f"Q{x + width},{bottom + 4} {x + width * 1.2},{bottom + 12} L{x - width * 1.2},{bottom + 12} "
             f"Q{x - width},{bottom + 4} {x - width * 0.5},{bottom} Z", fill=colour),
        rect(x + width * 0.12, top, width * 0.14, bottom - top, fill=shade, opacity=0.35),
    ])


def mist(s, cx, cy, rx, ry, colour="#ffffff", opacity=0.25, blur=None):
    return ellipse(cx, cy, rx, ry, fill=colour, opacity=opacity, filter=s.blur(blur or ry * 0.6))


def rays(s, x, y, length, spread, count, colour="#fffbe0", opacity=0.12, angle=100):
    """Soft light shafts fanning down from (x, y)."""
    grad = s.linear([(0, colour, opacity), (1, colour, 0)])
    parts = []
    for i in range(count):
        a = math.radians(angle - spread / 2 + spread * (i + 0.5) / count)
        w = 0.05
        p1 = (x + length * math.cos(a - w), y + length * math.sin(a - w))
        p2 = (x + length * math.cos(a + w), y + length * math.sin(a + w))
        parts.append(polygon([(x, y), p1, p2], fill=grad))
    return group(parts)


def shafts(s, xs, top, bottom, width, slant, colour="#fffbe0", opacity=0.1):
    """Broad slanted beams of light falling through a canopy."""
    grad = s.linear([(0, colour, opacity), (0.7, colour, opacity * 0.5), (1, colour, 0)])
    return group([polygon([(x, top), (x + width, top), (x + width + slant, bottom), (x + slant, bottom)], fill=grad)
                  for x in xs])


def canopy(s, y, colour, seed, x0=0, x1=None, size=70):
    """A band of leafy blobs hanging from the top of the picture."""
    x1 = s.width if x1 is None else x1
    rng = random.Random(seed)
    parts = [rect(x0, 0, x1 - x0, y, fill=colour)]
    x = x0 - size * 0.5
    while x < x1 + size:
        r = size * rng.uniform(0.6, 1.0)
        parts.append(path(wobbly_ellipse(x, y + rng.uniform(-0.2, 0.3) * size, r, r * 0.8, seed=rng.uniform(0, 6),
                                         amount=0.08), fill=colour))
        x += size * rng.uniform(0.8, 1.2)
    return group(parts)


def vine(x, top, length, colour, leaf, seed):
    """A hanging vine with leaves along it."""
    rng = random.Random(seed)
    sway = rng.uniform(-20, 20)
    parts = [path(f"M{x},{top} Q{x + sway},{top + length * 0.5} {x + sway * 0.3},{top + length}", fill="none",
                  stroke=colour, stroke_width=3, stroke_linecap="round")]
    for i in range(int(length / 28)):
        t = (i + 0.7) / (length / 28)
        lx = x + sway * 2 * t * (1 - t) * 1.5 + sway * 0.3 * t * t
        ly = top + length * t
        side = 1 if i % 2 else -1
        parts.append(ellipse(lx + side * 7, ly, 8, 4, fill=leaf, transform=f"rotate({side * 30} {lx + side * 7:.1f} "
                                                                           f"{ly:.1f})"))
    return group(parts)


def mushroom(s, x, ground, h, cap="#ff7ab8", glow=True):
    """A small glowing mushroom."""
    parts = []
    if glow:
        parts.append(circle(x, ground - h * 0.8, h * 1.4, fill=s.radial([(0, cap, 0.45), (1, cap, 0)])))
    parts += [rect(x - h * 0.12, ground - h * 0.7, h * 0.24, h * 0.7, h * 0.1, fill="#f4e6d8", stroke=OUTLINE,
                   stroke_width=2),
              path(f"M{x - h * 0.5},{ground - h * 0.62} Q{x},{ground - h * 1.25} {x + h * 0.5},{ground - h * 0.62} Z",
                   fill=s.linear(["#ffd0ea", cap]), stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
              circle(x - h * 0.15, ground - h * 0.85, h * 0.07, fill="#ffffff", opacity=0.8),
              circle(x + h * 0.18, ground - h * 0.78, h * 0.05, fill="#ffffff", opacity=0.8)]
    return group(parts)


def fern(x, ground, h, colour, flip=False):
    """A curling fern frond."""
    k = -1 if flip else 1
    parts = [path(f"M{x},{ground} Q{x + k * h * 0.2},{ground - h * 0.6} {x + k * h * 0.6},{ground - h}", fill="none",
                  stroke=colour, stroke_width=3, stroke_linecap="round")]
    for i in range(6):
        t = (i + 1) / 7
        px = x + k * (h * 0.2 * 2 * t * (1 - t) + h * 0.6 * t * t)
        py = ground - h * (1.2 * t * (1 - t) + t * t) * 0.9
        for side in (-1, 1):
            parts.append(ellipse(px + side * 8 * (1 - t * 0.5), py - 3, 9 * (1 - t * 0.5), 3.5, fill=colour,
                                 transform=f"rotate({side * 35 - k * 20} {px + side * 8 * (1 - t * 0.5):.1f} {py - 3:.1f})"))
    return group(parts)


def fireflies(s, count, seed, x0, y0, x1, y1, colour="#d8ff7a"):
    rng = random.Random(seed)
    glow = s.radial([(0, colour, 0.9), (0.3, colour, 0.5), (1, colour, 0)])
    parts = []
    for _ in range(count):
        x, y, r = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(5, 10)
        parts.append(circle(x, y, r, fill=glow))
        parts.append(circle(x, y, r * 0.2, fill="#ffffe8"))
    return group(parts)


def moon(s, cx, cy, r, glow=True):
    parts = []
    if glow:
        parts.append(circle(cx, cy, r * 2.2, fill=s.radial([(0, "#fff6d0", 0.45), (1, "#fff6d0", 0)])))
    parts += [circle(cx, cy, r, fill=s.radial([(0, "#fffdf0"), (0.7, "#fff0b8"), (1, "#f3d67a")], cx=0.4, cy=0.35),
                     stroke=OUTLINE, stroke_width=max(2, r * 0.05)),
              circle(cx - r * 0.3, cy + r * 0.2, r * 0.16, fill="#f0d890", opacity=0.8),
              circle(cx + r * 0.28, cy - r * 0.25, r * 0.11, fill="#f0d890", opacity=0.8),
              circle(cx + r * 0.35, cy + r * 0.38, r * 0.08, fill="#f0d890", opacity=0.8)]
    return group(parts)


def cloud(s, cx, cy, w, h, colour="#ffffff", shade="#c9d2f0", opacity=1.0, outline=True):
    return group([path(cloud_path(cx, cy + h * 0.06, w, h), fill=shade),
                  path(cloud_path(cx, cy, w * 0.96, h * 0.9), fill=s.linear([colour, shade]),
                       stroke=OUTLINE if outline else None, stroke_width=max(2, h * 0.05) if outline else None)],
                 opacity=opacity)


def grass_tufts(x0, x1, ground, colour, seed, density=0.08, height=14):
    rng = random.Random(seed)
    parts = []
    x = x0
    while x < x1:
        h = rng.uniform(0.6, 1.2) * height
        parts.append(path(f"M{x - 5},{ground} Q{x - 2},{ground - h * 0.6} {x - 4},{ground - h} "
                          f"Q{x + 1},{ground - h * 0.5} {x + 2},{ground - h * 0.8} Q{x + 4},{ground - h * 0.4} "
                          f"{x + 6},{ground} Z", fill=colour))
        x += rng.uniform(0.5, 1.5) / density
    return group(parts)


# --- Castle -----------------------------------------------------------------

def stone_wall(s, x0, y0, x1, y1, seed, row_h=46, colours=None, opacity=1.0):
    """Rows of soft rounded stone blocks, alternately offset."""
    colours = colours or (P.CASTLE["far"], P.CASTLE["mid"], "#545869")
    rng = random.Random(seed)
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill="#2c2f3e")]
    row = 0
    y = y0
    while y < y1:
        x = x0 - (row % 2) * 40
        while x < x1:
            w = rng.uniform(70, 110)
            parts.append(rect(x + 2, y + 2, w - 4, row_h - 4, 8, fill=rng.choice(colours)))
            parts.append(rect(x + 6, y + 4, w - 14, 5, 2.5, fill="#ffffff", opacity=0.06))
            x += w
        y += row_h
        row += 1
    return group(parts, opacity=opacity)


def arched_window(s, cx, top, w, h, sky_colours, frame=P.STONE_DARK):
    """A tall arched castle window showing the night sky and a star or two."""
    d = (f"M{cx - w / 2},{top + h} L{cx - w / 2},{top + w / 2} A{w / 2},{w / 2} 0 0 1 {cx + w / 2},{top + w / 2} "
         f"L{cx + w / 2},{top + h} Z")
    return group([
        path(d, fill=frame, stroke=OUTLINE, stroke_width=14, stroke_linejoin="round"),
        path(d, fill=s.linear(list(sky_colours))),
        sparkle(cx - w * 0.15, top + w * 0.5, 5, opacity=0.8),
        circle(cx + w * 0.2, top + h * 0.55, 1.6, fill="#fffbe8"),
        rect(cx - 3, top + 8, 6, h - 8, fill=frame),
        rect(cx - w / 2, top + h * 0.55, w, 6, fill=frame),
        rect(cx - w / 2 - 12, top + h, w + 24, 14, 4, fill=P.STONE, stroke=OUTLINE, stroke_width=3),
    ])


def torch(s, x, y, scale=1.0):
    """A wall torch with its warm glow: bracket, stick, flame."""
    c = P.CASTLE
    k = scale
    return group([
        circle(x, y - 30 * k, 150 * k, fill=s.radial([(0, c["torch"], 0.45), (0.5, c["torch"], 0.12),
                                                       (1, c["torch"], 0)])),
        rect(x - 14 * k, y + 8 * k, 28 * k, 10 * k, 3, fill=P.STONE_DARK, stroke=OUTLINE, stroke_width=3),
        path(f"M{x - 9 * k},{y - 14 * k} L{x + 9 * k},{y - 14 * k} L{x + 4 * k},{y + 40 * k} L{x - 4 * k},{y + 40 * k} Z",
             fill=P.WOOD_DARK, stroke=OUTLINE, stroke_width=3),
        path(f"M{x},{y - 62 * k} Q{x + 20 * k},{y - 34 * k} {x + 12 * k},{y - 16 * k} Q{x},{y - 8 * k} "
             f"{x - 12 * k},{y - 16 * k} Q{x - 20 * k},{y - 34 * k} {x},{y - 62 * k} Z",
             fill=s.linear([c["flame"], c["torch"], "#e0551a"]), stroke=OUTLINE, stroke_width=3),
        path(f"M{x},{y - 42 * k} Q{x + 8 * k},{y - 28 * k} {x},{y - 18 * k} Q{x - 8 * k},{y - 28 * k} {x},{y - 42 * k} Z",
             fill="#fff8d0"),
    ])


def banner(s, cx, top, w, h, colour):
    """A hanging pennant with a gold emblem."""
    return group([
        rect(cx - w / 2 - 8, top - 6, w + 16, 10, 4, fill=P.WOOD_DARK, stroke=OUTLINE, stroke_width=3),
        path(f"M{cx - w / 2},{top} L{cx + w / 2},{top} L{cx + w / 2},{top + h} L{cx},{top + h - w * 0.35} "
             f"L{cx - w / 2},{top + h} Z", fill=s.linear([colour, "#6a1e2e"]), stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round"),
        circle(cx, top + h * 0.38, w * 0.22, fill=P.GOLD, stroke=OUTLINE, stroke_width=3),
        path(f"M{cx - w * 0.1},{top + h * 0.38} L{cx},{top + h * 0.38 - w * 0.12} L{cx + w * 0.1},{top + h * 0.38} "
             f"L{cx},{top + h * 0.38 + w * 0.12} Z", fill="#fff3b0"),
    ])


# --- Swamp ------------------------------------------------------------------

def dead_tree(x, ground, height, colour, lean=0.0, seed=0):
    """A crooked swamp tree silhouette with bare, curling branches and moss."""
    rng = random.Random(seed)
    top_x = x + lean * height
    w = height * 0.09
    parts = [path(f"M{x - w * 1.6},{ground} Q{x - w},{ground - height * 0.3} {top_x - w * 0.4},{ground - height} "
                  f"L{top_x + w * 0.4},{ground - height} Q{x + w},{ground - height * 0.3} {x + w * 1.6},{ground} Z",
                  fill=colour)]
    for i in range(5):
        t = 0.35 + i * 0.13
        bx = x + (top_x - x) * t
        by = ground - height * t
        side = 1 if i % 2 else -1
        length = height * rng.uniform(0.2, 0.32)
        ex, ey = bx + side * length, by - length * rng.uniform(0.3, 0.6)
        parts.append(path(f"M{bx},{by + 6} Q{(bx + ex) / 2},{by - 4} {ex},{ey} Q{ex + side * 12},{ey + 6} "
                          f"{ex + side * 6},{ey + 16} Q{(bx + ex) / 2},{by + 8} {bx},{by + 14} Z", fill=colour))
        moss_x = (bx + ex) / 2
        parts.append(path(f"M{moss_x - 8},{by + 4} Q{moss_x - 6},{by + 40} {moss_x},{by + 52} "
                          f"Q{moss_x + 4},{by + 36} {moss_x + 8},{by + 4} Z", fill=colour, opacity=0.8))
    return group(parts)


def reeds(x0, x1, ground, colour, seed, height=70):
    rng = random.Random(seed)
    parts = []
    x = x0
    while x < x1:
        h = rng.uniform(0.6, 1.1) * height
        bend = rng.uniform(-10, 10)
        parts.append(path(f"M{x - 2},{ground} Q{x + bend * 0.5},{ground - h * 0.5} {x + bend},{ground - h} "
                          f"Q{x + bend * 0.5 + 3},{ground - h * 0.5} {x + 3},{ground} Z", fill=colour))
        if rng.random() < 0.35:
            parts.append(ellipse(x + bend * 0.95, ground - h * 0.92, 4, 11, fill="#5a3a2a"))
        x += rng.uniform(6, 16)
    return group(parts)


def water(s, top, bottom, colours, seed, x0=0, x1=None):
    """Still water with a few light ripple lines."""
    x1 = s.width if x1 is None else x1
    rng = random.Random(seed)
    parts = [rect(x0, top, x1 - x0, bottom - top, fill=s.linear(list(colours)))]
    for _ in range(14):
        y = rng.uniform(top + 10, bottom - 10)
        x = rng.uniform(x0, x1)
        w = rng.uniform(30, 90)
        parts.append(rect(x - w / 2, y, w, 3, 1.5, fill="#ffffff", opacity=0.08))
    return group(parts)


def lily_pad(cx, cy, r, colour="#4f8a4a"):
    return group([path(f"M{cx},{cy} L{cx + r},{cy - r * 0.12} A{r},{r * 0.42} 0 1 1 {cx + r * 0.9},{cy + r * 0.2} Z",
                       fill=colour, stroke=OUTLINE, stroke_width=2.5),
                  ellipse(cx - r * 0.2, cy - r * 0.1, r * 0.3, r * 0.1, fill="#ffffff", opacity=0.12)])
