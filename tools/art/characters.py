"""The game's characters as reusable drawings: Zub, Grum, the three monsters,
a bat and a ghost.

Each function returns an SVG group drawn around (0, 0) at a fixed design size
(Zub has a radius of 50) and placed with `svgkit.tf`. Options choose a
face or a pose, so the menus, help screens and failure banners all show the
same creatures.
"""

import math

import palette as P
from svgkit import (OUTLINE, blob, circle, ellipse, group, path, polygon, tf, wobbly_ellipse)

ZUB_RADIUS = 50


def _eye(s, x, y, rx, ry, look, kind):
    if kind == "blink":
        return path(f"M{x - rx},{y + 2} Q{x},{y + ry * 0.6} {x + rx},{y + 2}", fill="none", stroke=OUTLINE,
                    stroke_width=4, stroke_linecap="round")
    if kind == "happy":
        return path(f"M{x - rx},{y + 4} Q{x},{y - ry * 0.9} {x + rx},{y + 4}", fill="none", stroke=OUTLINE,
                    stroke_width=4.5, stroke_linecap="round")
    if kind == "x":
        d = rx * 0.6
        return path(f"M{x - d},{y - d} L{x + d},{y + d} M{x + d},{y - d} L{x - d},{y + d}", stroke=OUTLINE,
                    stroke_width=5, stroke_linecap="round")
    if kind == "spiral":
        pts = []
        for i in range(60):
            a = i * 0.32
            r = 1 + i * rx / 70
            pts.append(f"{x + r * math.cos(a):.2f},{y + r * math.sin(a):.2f}")
        return group([ellipse(x, y, rx, ry, fill=P.EYE_WHITE, stroke=OUTLINE, stroke_width=3),
                      path("M" + " L".join(pts), fill="none", stroke=OUTLINE, stroke_width=2.6,
                           stroke_linecap="round")])
    pupil_r = rx * (0.38 if kind == "surprise" else 0.55)
    lx, ly = look
    px, py = x + lx * rx * 0.35, y + ly * ry * 0.35
    parts = [ellipse(x, y, rx, ry, fill=P.EYE_WHITE, stroke=OUTLINE, stroke_width=3),
             circle(px, py, pupil_r, fill=P.PUPIL),
             circle(px - pupil_r * 0.35, py - pupil_r * 0.4, pupil_r * 0.35, fill="#ffffff")]
    if kind == "worried":
        parts.append(path(f"M{x - rx},{y - ry - 4} L{x + rx},{y - ry - 10}" if x < 0 else
                          f"M{x - rx},{y - ry - 10} L{x + rx},{y - ry - 4}",
                          stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round"))
    if kind == "sleepy":
        parts.append(path(f"M{x - rx - 1},{y} A{rx + 1},{ry + 1} 0 0 1 {x + rx + 1},{y} Z", fill=P.ZUB_MID,
                          stroke=OUTLINE, stroke_width=3))
    return group(parts)


_MOUTHS = {
    "smile": "M-10,18 Q0,28 10,18",
    "grin": "M-13,16 Q0,34 13,16 Z",
    "open": "M-8,17 Q0,34 8,17 Z",
    "o": None,
    "frown": "M-9,25 Q0,16 9,25",
    "wavy": "M-12,22 q3,-4 6,0 t6,0 t6,0 t6,0",
    "flat": "M-8,22 L8,22",
}


def zub(s, eyes="open", look=(0, 0), mouth="smile", body=None, squash=1.0, feet=True, tufts=True,
        soot=False):
    """Zub, the round fluffy hero. body = (light, mid, dark) fill colours."""
    light, mid, dark = body or (P.ZUB_LIGHT, P.ZUB_MID, P.ZUB_DARK)
    fill = s.radial([(0, light), (0.55, mid), (1, dark)], cx=0.38, cy=0.3, r=0.75)
    parts = []
    if feet:
        for fx in (-20, 20):
            parts.append(ellipse(fx, 46 * squash, 14, 8, fill=dark, stroke=OUTLINE, stroke_width=3.5))
    if tufts:
        parts.append(path("M-10,-44 Q-16,-66 -2,-60 Q4,-74 10,-56 Q20,-64 14,-44 Z", fill=mid,
                          stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"))
    parts.append(path(blob(0, 0, ZUB_RADIUS * 0.95, bumps=14, depth=0.07, squash=squash), fill=fill,
                      stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))
    parts.append(ellipse(0, 18 * squash, 28, 20 * squash, fill=P.ZUB_BELLY, opacity=0.35))
    parts.append(ellipse(-22, -30 * squash, 12, 6, fill="#ffffff", opacity=0.45,
                         transform="rotate(-35 -22 -30)"))
    if soot:
        for cx, cy, r in ((-20, -20, 16), (18, 10, 18), (-8, 26, 12), (26, -24, 10)):
            parts.append(circle(cx, cy * squash, r, fill="#2b2b2b", opacity=0.55))
    ey = -6 * squash
    ry = 18 * (squash if squash < 1 else 1)
    parts.append(_eye(s, -18, ey, 14, ry, look, eyes))
    parts.append(_eye(s, 18, ey, 14, ry, look, eyes))
    parts.append(ellipse(-32, 16 * squash, 7, 4.5, fill=P.CHEEK, opacity=0.7))
    parts.append(ellipse(32, 16 * squash, 7, 4.5, fill=P.CHEEK, opacity=0.7))
    if mouth == "o":
        parts.append(ellipse(0, 24 * squash, 5, 6, fill=P.PUPIL))
    elif mouth:
        d = _MOUTHS[mouth]
        closed = d.endswith("Z")
        parts.append(path(d, fill=P.PUPIL if closed else "none", stroke=OUTLINE, stroke_width=3.5,
                          stroke_linecap="round", stroke_linejoin="round",
                          transform=f"translate(0 {(squash - 1) * 20:.2f})"))
    return group(parts)


def grum(s):
    """Grum: a big, grumpy, shaggy creature with horns, drawn about 440 x 560 around (0, 0)."""
    fur = s.radial([(0, "#8f7ab8"), (0.6, "#5b4685"), (1, "#2f2350")], cx=0.4, cy=0.3, r=0.8)
    horn = s.linear([(0, "#fff3d6"), (1, "#c9a36a")])
    parts = []
    # Arms behind the body.
    for sx in (-1, 1):
        parts.append(path(f"M{sx * 150},-20 Q{sx * 250},40 {sx * 205},170 Q{sx * 190},205 {sx * 160},180 "
                          f"Q{sx * 170},90 {sx * 110},40 Z", fill="#4a3872", stroke=OUTLINE, stroke_width=7,
                          stroke_linejoin="round"))
        for k in (-1, 0, 1):
            parts.append(ellipse(sx * 183 + k * 14, 190, 10, 14, fill="#e8dcc8", stroke=OUTLINE, stroke_width=4))
    # Legs.
    for sx in (-1, 1):
        parts.append(ellipse(sx * 85, 245, 62, 40, fill="#3f2f66", stroke=OUTLINE, stroke_width=7))
    # Shaggy body.
    parts.append(path(blob(0, 60, 190, bumps=22, depth=0.05, squash=1.12), fill=fur, stroke=OUTLINE,
                      stroke_width=8, stroke_linejoin="round"))
    parts.append(ellipse(0, 120, 110, 105, fill="#b7a6d8", opacity=0.35))
    # Horns.
    for sx in (-1, 1):
        parts.append(path(f"M{sx * 90},-120 Q{sx * 170},-170 {sx * 190},-260 Q{sx * 130},-200 {sx * 60},-160 Z",
                          fill=horn, stroke=OUTLINE, stroke_width=6, stroke_linejoin="round"))
    # Head.
    parts.append(path(blob(0, -90, 130, bumps=16, depth=0.06, squash=0.9), fill=fur, stroke=OUTLINE,
                      stroke_width=8, stroke_linejoin="round"))
    # Angry brows and small yellow eyes.
    for sx in (-1, 1):
        parts.append(ellipse(sx * 48, -105, 26, 20, fill="#fff27a", stroke=OUTLINE, stroke_width=5))
        parts.append(circle(sx * 42, -100, 10, fill=P.PUPIL))
        parts.append(path(f"M{sx * 90},-150 L{sx * 15},-118 L{sx * 20},-132 L{sx * 86},-166 Z", fill=OUTLINE,
                          stroke=OUTLINE, stroke_width=6, stroke_linejoin="round"))
    # Nose and grumpy underbite.
    parts.append(ellipse(0, -70, 22, 15, fill="#3a2a5e", stroke=OUTLINE, stroke_width=4))
    parts.append(path("M-70,-10 Q0,-50 70,-10 Q60,25 0,28 Q-60,25 -70,-10 Z", fill="#2a1530", stroke=OUTLINE,
                      stroke_width=6, stroke_linejoin="round"))
    for tx in (-45, 45):
        parts.append(polygon([(tx - 11, -12), (tx, -44), (tx + 11, -14)], fill="#fffbe8", stroke=OUTLINE,
                             stroke_width=3.5, stroke_linejoin="round"))
    parts.append(ellipse(-70, -125, 18, 9, fill="#ffffff", opacity=0.25, transform="rotate(-25 -70 -125)"))
    return group(parts)


def monster(s, kind):
    """One of the three monsters (kind 1, 2 or 3), about 120 units tall, around (0, 0)."""
    if kind == 1:
        # A purple one-eyed flyer with bat wings.
        body = s.radial([(0, "#d9a8ff"), (0.6, "#9b55d6"), (1, "#5a2a8e")], cx=0.4, cy=0.3, r=0.75)
        parts = []
        for sx in (-1, 1):
            parts.append(path(f"M{sx * 30},-10 Q{sx * 80},-60 {sx * 105},-20 Q{sx * 88},-18 {sx * 86},-2 "
                              f"Q{sx * 70},-10 {sx * 64},8 Q{sx * 50},0 {sx * 34},16 Z", fill="#6a3aa0",
                              stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))
        parts += [path(blob(0, 0, 46, bumps=10, depth=0.05), fill=body, stroke=OUTLINE, stroke_width=4.5),
                  ellipse(0, -6, 22, 24, fill="#ffffff", stroke=OUTLINE, stroke_width=3.5),
                  circle(3, -2, 11, fill="#c2185b"), circle(3, -2, 5, fill=P.PUPIL), circle(-2, -8, 3.5, fill="#fff"),
                  path("M-18,26 Q0,38 18,26", fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
                  polygon([(-8, 29), (-4, 37), (0, 31)], fill="#fff", stroke=OUTLINE, stroke_width=2),
                  polygon([(-30, -36), (-22, -60), (-14, -40)], fill="#5a2a8e", stroke=OUTLINE, stroke_width=3.5),
                  polygon([(30, -36), (22, -60), (14, -40)], fill="#5a2a8e", stroke=OUTLINE, stroke_width=3.5)]
        return group(parts)
    if kind == 2:
        # A green spiky ball with fangs.
        body = s.radial([(0, "#d8ff8a"), (0.6, "#6fcf3a"), (1, "#2f7a1c")], cx=0.4, cy=0.3, r=0.75)
        spikes = []
        for i in range(12):
            a = math.radians(i * 30 - 90)
            b1, b2 = a - 0.22, a + 0.22
            spikes.append(polygon([(44 * math.cos(b1), 44 * math.sin(b1)), (66 * math.cos(a), 66 * math.sin(a)),
                                   (44 * math.cos(b2), 44 * math.sin(b2))], fill="#2f7a1c", stroke=OUTLINE,
                                  stroke_width=3.5, stroke_linejoin="round"))
        return group(spikes + [
            circle(0, 0, 48, fill=body, stroke=OUTLINE, stroke_width=4.5),
            ellipse(-16, -10, 11, 13, fill="#fff", stroke=OUTLINE, stroke_width=3),
            ellipse(16, -10, 11, 13, fill="#fff", stroke=OUTLINE, stroke_width=3),
            circle(-14, -8, 5.5, fill=P.PUPIL), circle(14, -8, 5.5, fill=P.PUPIL),
            path("M-26,-26 L-6,-18 M26,-26 L6,-18", stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
            path("M-22,14 Q0,30 22,14 Q0,22 -22,14 Z", fill="#3a1020", stroke=OUTLINE, stroke_width=3.5),
            polygon([(-14, 17), (-9, 28), (-5, 19)], fill="#fff", stroke=OUTLINE, stroke_width=2),
            polygon([(14, 17), (9, 28), (5, 19)], fill="#fff", stroke=OUTLINE, stroke_width=2),
        ])
    # kind 3: an orange ghostly imp with a curly tail.
    body = s.radial([(0, "#ffe0a0"), (0.6, "#ff8a3a"), (1, "#b8401a")], cx=0.4, cy=0.3, r=0.8)
    return group([
        path("M30,40 Q70,50 62,20 Q58,6 46,14", fill="none", stroke=OUTLINE, stroke_width=9, stroke_linecap="round"),
        path("M30,40 Q70,50 62,20 Q58,6 46,14", fill="none", stroke="#d8602a", stroke_width=4, stroke_linecap="round"),
        path("M-40,50 Q-48,-10 -36,-36 Q-20,-64 0,-64 Q20,-64 36,-36 Q48,-10 40,50 Q30,38 20,52 Q10,40 0,54 "
             "Q-10,40 -20,52 Q-30,38 -40,50 Z", fill=body, stroke=OUTLINE, stroke_width=4.5, stroke_linejoin="round"),
        polygon([(-26, -50), (-34, -80), (-12, -60)], fill="#b8401a", stroke=OUTLINE, stroke_width=3.5),
        polygon([(26, -50), (34, -80), (12, -60)], fill="#b8401a", stroke=OUTLINE, stroke_width=3.5),
        ellipse(-14, -22, 9, 12, fill="#fffb9a", stroke=OUTLINE, stroke_width=3),
        ellipse(14, -22, 9, 12, fill="#fffb9a", stroke=OUTLINE, stroke_width=3),
        circle(-13, -20, 4.5, fill=P.PUPIL), circle(15, -20, 4.5, fill=P.PUPIL),
        path("M-16,6 Q-8,16 0,6 Q8,16 16,6", fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
    ])


def bat(s, flap=0.0):
    """A small dark bat with red eyes, wings out, around (0, 0), about 120 wide."""
    wing = "#3a2a55"
    lift = -14 * flap
    parts = []
    for sx in (-1, 1):
        parts.append(path(f"M{sx * 10},-4 Q{sx * 34},{-34 + lift} {sx * 62},{-26 + lift} Q{sx * 56},{-8 + lift} "
                          f"{sx * 60},{6 + lift} Q{sx * 46},{-2 + lift} {sx * 40},{12 + lift / 2} Q{sx * 28},4 "
                          f"{sx * 22},16 Q{sx * 16},6 {sx * 8},10 Z", fill=wing, stroke=OUTLINE, stroke_width=3.5,
                          stroke_linejoin="round"))
    parts += [ellipse(0, 2, 16, 18, fill="#4a3870", stroke=OUTLINE, stroke_width=3.5),
              polygon([(-12, -10), (-10, -26), (-3, -14)], fill="#4a3870", stroke=OUTLINE, stroke_width=3),
              polygon([(12, -10), (10, -26), (3, -14)], fill="#4a3870", stroke=OUTLINE, stroke_width=3),
              circle(-6, -2, 4, fill="#ff4a4a"), circle(6, -2, 4, fill="#ff4a4a"),
              polygon([(-5, 9), (-3, 14), (-1, 9)], fill="#fff"), polygon([(5, 9), (3, 14), (1, 9)], fill="#fff")]
    return group(parts)


def ghost(s, arms_down=True):
    """A friendly-creepy white ghost, around (0, 0), about 110 tall."""
    body = s.radial([(0, "#ffffff"), (0.7, "#e6ecff"), (1, "#b8c4ee")], cx=0.4, cy=0.3, r=0.8)
    parts = [path("M-38,50 Q-44,-10 -34,-34 Q-20,-60 0,-60 Q20,-60 34,-34 Q44,-10 38,50 Q28,40 19,52 Q10,40 0,54 "
                  "Q-10,40 -19,52 Q-28,40 -38,50 Z", fill=body, stroke=OUTLINE, stroke_width=4, opacity=0.95,
                  stroke_linejoin="round"),
             ellipse(-13, -20, 7, 10, fill=P.PUPIL), ellipse(13, -20, 7, 10, fill=P.PUPIL),
             ellipse(0, 2, 8, 10, fill=P.PUPIL)]
    if arms_down:
        parts.append(path("M-36,0 Q-52,24 -40,40 M36,0 Q52,24 40,40", fill="none", stroke=OUTLINE, stroke_width=4,
                          stroke_linecap="round"))
    return group(parts)


def puff(s, cx, cy, r, opacity=0.85, seed=0):
    """A soft white cartoon puff of smoke or dust."""
    grad = s.radial([(0, "#ffffff"), (0.7, "#eef0f6"), (1, "#c3c8d6")], cx=0.4, cy=0.35, r=0.7)
    return path(wobbly_ellipse(cx, cy, r, r * 0.85, seed=seed, amount=0.1, lobes=6), fill=grad, stroke=OUTLINE,
                stroke_width=max(2, r * 0.08), opacity=opacity)


def place(drawing, x, y, scale=1.0, rotate=0, flip=False):
    """Puts a character drawing at (x, y), scaled, turned and optionally mirrored."""
    t = tf(x, y, scale, rotate)
    if flip:
        t += " scale(-1 1)"
    return group([drawing], transform=t)
