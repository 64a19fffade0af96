"""Gameplay things as the help screens picture them: perches, the blue
platform, green orbs in the orb box, the big red ring, the goal, boost arrows,
portals, yellow guards, red obstacles, the alert, jump dots, the clock and a
pointing hand.

Each function returns markup placed by its arguments, in the look of the play
sprites (same colours, same outline) but simplified for teaching.
"""

import math

import palette as P
import widgets as U
from svgkit import OUTLINE, circle, ellipse, group, path, polygon, rect, text


def ground(s, x, y, w, h=26):
    """A grassy ground perch."""
    return group([rect(x, y, w, h, 10, fill=s.linear(["#8c6a4e", "#5e4432"]), stroke=OUTLINE, stroke_width=3.5),
                  rect(x - 2, y - 4, w + 4, 14, 7, fill=s.linear(["#c2ec86", "#7ccc5e", "#3f9a4c"]),
                       stroke=OUTLINE, stroke_width=3.5)])


def post(s, x, top, bottom, w=22):
    """A wooden post perch; (x, top) is the middle of its top."""
    return group([rect(x - w / 2, top, w, bottom - top, 5, fill=s.linear([P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK], x2=1,
                                                                            y2=0), stroke=OUTLINE, stroke_width=3.5),
                  rect(x - w / 2 - 5, top - 4, w + 10, 10, 4, fill=P.WOOD, stroke=OUTLINE, stroke_width=3.5)])


def blue_platform(s, cx, cy, w, h=20):
    """The blue one-way platform: a floating rock with a glowing blue crystal band."""
    return group([
        ellipse(cx, cy + 2, w * 0.6, h, fill=s.radial([(0, "#7fd0ff", 0.5), (1, "#7fd0ff", 0)])),
        path(f"M{cx - w / 2},{cy - h * 0.3} L{cx + w / 2},{cy - h * 0.3} Q{cx + w * 0.4},{cy + h * 0.9} "
             f"{cx},{cy + h * 1.1} Q{cx - w * 0.4},{cy + h * 0.9} {cx - w / 2},{cy - h * 0.3} Z",
             fill=s.linear(["#7c6a70", "#4c3e4c"]), stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
        rect(cx - w / 2 - 2, cy - h * 0.55, w + 4, h * 0.55, h * 0.25, fill=s.linear(["#d4f0ff", "#3aa0ff"]),
             stroke=OUTLINE, stroke_width=3.5),
    ])


def orb_box(s, cx, cy, colours, scale=1.0):
    """The orb box that floats over a resting Zub, holding its power orbs."""
    k = scale
    parts = [rect(cx - 60 * k, cy - 20 * k, 120 * k, 40 * k, 16 * k, fill="#2a2450", fill_opacity=0.85,
                  stroke=OUTLINE, stroke_width=3.5),
             rect(cx - 54 * k, cy - 15 * k, 108 * k, 8 * k, 4 * k, fill="#ffffff", opacity=0.12)]
    for i, colour in enumerate(colours):
        x = cx + (i - (len(colours) - 1) / 2) * 36 * k
        parts.append(U.orb(s, x, cy, 14 * k, colour, glow=False))
    return group(parts)


def red_ring(s, cx, cy, r):
    """The big red ring that blocks the way until three green orbs are taken."""
    thorns = []
    for i in range(16):
        a = math.radians(i * 22.5)
        a1, a2 = a - 0.1, a + 0.1
        thorns.append(polygon([(cx + (r + 4) * math.cos(a1), cy + (r + 4) * math.sin(a1)),
                               (cx + (r + 16) * math.cos(a), cy + (r + 16) * math.sin(a)),
                               (cx + (r + 4) * math.cos(a2), cy + (r + 4) * math.sin(a2))],
                              fill="#ff7a5a", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"))
    return group(thorns + [circle(cx, cy, r, fill="none", stroke=OUTLINE, stroke_width=16),
                           circle(cx, cy, r, fill="none", stroke="#e0303a", stroke_width=10),
                           circle(cx, cy, r - 2, fill="none", stroke="#ff9a8a", stroke_width=2.5)])


def goal(s, cx, cy, k=1.0):
    """The goal: the glowing golden key."""
    gold = s.linear(["#fff1a0", "#f0b630", "#a8660c"])
    return group([
        circle(cx, cy, 42 * k, fill=s.radial([(0, "#fff3a0", 0.6), (1, "#fff3a0", 0)])),
        circle(cx - 20 * k, cy, 14 * k, fill=gold, stroke=OUTLINE, stroke_width=3.5),
        circle(cx - 20 * k, cy, 6 * k, fill="#6e4a10", stroke=OUTLINE, stroke_width=2),
        path(f"M{cx - 8 * k},{cy - 4 * k} L{cx + 32 * k},{cy - 4 * k} L{cx + 32 * k},{cy + 4 * k} L{cx + 27 * k},"
             f"{cy + 4 * k} L{cx + 27 * k},{cy + 12 * k} L{cx + 20 * k},{cy + 12 * k} L{cx + 20 * k},{cy + 4 * k} "
             f"L{cx + 14 * k},{cy + 4 * k} L{cx + 14 * k},{cy + 9 * k} L{cx + 8 * k},{cy + 9 * k} L{cx + 8 * k},"
             f"{cy + 4 * k} L{cx - 8 * k},{cy + 4 * k} Z", fill=gold, stroke=OUTLINE, stroke_width=3,
             stroke_linejoin="round"),
        U.sparkle(cx + 26 * k, cy - 18 * k, 8 * k)])


def boost_arrow(s, cx, cy, rotate=0, k=1.0):
    """A castle boost arrow, pointing up at rotation 0."""
    d = "M0,-34 L26,-4 L11,-4 L11,30 L-11,30 L-11,-4 L-26,-4 Z"
    return group([circle(0, 0, 40, fill=s.radial([(0, "#ffcf7a", 0.5), (1, "#ffcf7a", 0)])),
                  path(d, fill=s.linear(["#ffe7a0", "#ffb347", "#e0701a"]), stroke=OUTLINE, stroke_width=4,
                       stroke_linejoin="round"),
                  path("M-5,-20 L5,-20 L5,22 L-5,22 Z", fill="#ffffff", opacity=0.3)],
                 transform=f"translate({cx} {cy}) rotate({rotate}) scale({k})")


def portal(s, cx, cy, r, colours=("#e0b0ff", "#9a5ae0", "#3a1a6a")):
    """A swirling portal mouth."""
    light, mid, dark = colours
    swirl = []
    for i in range(3):
        a0 = i * 120
        pts = []
        for j in range(20):
            a = math.radians(a0 + j * 12)
            rr = r * (0.2 + 0.75 * j / 19)
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        swirl.append(path("M" + " L".join(pts), fill="none", stroke=light, stroke_width=3.5, stroke_linecap="round"))
    return group([circle(cx, cy, r * 1.35, fill=s.radial([(0, mid, 0.6), (1, mid, 0)])),
                  circle(cx, cy, r, fill=s.radial([(0, dark), (0.7, mid), (1, light)]), stroke=OUTLINE,
                         stroke_width=4)] + swirl)


def yellow_guard(s, cx, bottom, h=90, w=34):
    """A yellow guard: a striped barrier post with a stern face."""
    top = bottom - h
    stripes = [rect(cx - w / 2 + 3, top + 16 + i * 22, w - 6, 10, 2, fill=OUTLINE, opacity=0.65) for i in
               range(int((h - 30) / 22))]
    return group([rect(cx - w / 2, top, w, h, w * 0.35, fill=s.linear(P.ORB["yellow"], x2=1, y2=0), stroke=OUTLINE,
                       stroke_width=4)] + stripes +
                 [ellipse(cx - 7, top + 10, 4, 5, fill=OUTLINE), ellipse(cx + 7, top + 10, 4, 5, fill=OUTLINE)])


def red_block(s, cx, cy, size, broken=False):
    """A red obstacle: a thorny crimson crate; broken shows it bursting."""
    half = size / 2
    if not broken:
        return group([rect(cx - half, cy - half, size, size, size * 0.15, fill=s.linear(P.ORB["red"]),
                           stroke=OUTLINE, stroke_width=4),
                      path(f"M{cx - half * 0.6},{cy - half * 0.6} L{cx + half * 0.6},{cy + half * 0.6} "
                           f"M{cx + half * 0.6},{cy - half * 0.6} L{cx - half * 0.6},{cy + half * 0.6}",
                           stroke="#7a0c18", stroke_width=5, stroke_linecap="round")])
    shards = []
    for i, (dx, dy, r) in enumerate(((-1, -1, -20), (1, -1, 25), (-1, 1, 15), (1, 1, -30))):
        x, y = cx + dx * half * 0.8, cy + dy * half * 0.8
        shards.append(polygon([(x - 14, y - 10), (x + 12, y - 14), (x + 8, y + 12)], fill=P.ORB["red"][1],
                              stroke=OUTLINE, stroke_width=3, stroke_linejoin="round",
                              transform=f"rotate({r} {x} {y})"))
    return group(shards + [U.sparkle(cx, cy, size * 0.3, fill="#fff3c0")])


def alert(s, cx, cy, r=20):
    """The low-time alert bubble."""
    return group([circle(cx, cy, r * 1.6, fill=s.radial([(0, "#ff5a3a", 0.45), (1, "#ff5a3a", 0)])),
                  circle(cx, cy, r, fill=s.linear(["#ffe07a", "#ff9a2e"]), stroke=OUTLINE, stroke_width=3.5),
                  text(cx, cy + r * 0.5, "!", r * 1.5, fill="#ffffff", stroke_width=r * 0.2)])


def jump_dots(cx, cy, count, used=0, gap=22, r=7):
    """A row of jump markers; the first `used` ones are spent (hollow)."""
    parts = []
    x0 = cx - (count - 1) * gap / 2
    for i in range(count):
        x = x0 + i * gap
        if i < used:
            parts.append(circle(x, cy, r, fill="none", stroke="#8fdcff", stroke_width=2, stroke_dasharray="3 3",
                                opacity=0.6))
        else:
            parts.append(circle(x, cy, r, fill="#8fdcff", stroke=OUTLINE, stroke_width=2.5))
            parts.append(circle(x - r * 0.3, cy - r * 0.3, r * 0.3, fill="#ffffff"))
    return group(parts)


def clock(s, cx, cy, label="42", k=1.0):
    """The level clock as a capsule with the seconds left."""
    return group([rect(-46, -24, 92, 48, 24, fill="#1d1a4a", fill_opacity=0.85, stroke=OUTLINE, stroke_width=4),
                  circle(-26, 0, 14, fill="#fffbea", stroke=OUTLINE, stroke_width=3),
                  path("M-26,0 L-26,-9 M-26,0 L-19,3", stroke=OUTLINE, stroke_width=2.5, stroke_linecap="round"),
                  text(14, 12, label, 34, fill="#ffffff", stroke_width=5)],
                 transform=f"translate({cx} {cy}) scale({k})")


def hand(cx, cy, k=1.0, rotate=0):
    """A pointing hand whose fingertip is at (cx, cy)."""
    skin, shade = "#ffe0c8", "#e8b896"
    return group([
        rect(-9, 0, 18, 44, 9, fill=skin, stroke=OUTLINE, stroke_width=3.5),
        path("M-9,30 Q-34,28 -30,52 Q-26,78 0,82 Q28,82 32,58 L32,36 Q32,26 22,27 Q20,18 10,20 L9,30 Z",
             fill=skin, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
        path("M9,30 L9,46 M21,28 L21,44", stroke=shade, stroke_width=3, stroke_linecap="round"),
        ellipse(0, 8, 5, 4, fill="#ffffff", opacity=0.6),
    ], transform=f"translate({cx} {cy}) rotate({rotate}) scale({k})")


def tap_rings(cx, cy, r=16):
    return group([circle(cx, cy, r, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.85),
                  circle(cx, cy, r * 1.6, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.45)])
