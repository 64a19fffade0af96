"""Zub's frames: the fluffy round creature in its four colourings and poses,
and the ball frames (Zub curling up and rolling).

Zub is drawn on a 58 x 58 canvas, its body filling the radius-29 circle the
physics uses. The colourings share one drawing and differ only in palette;
the powered colourings add a few sparkles so they read as charged up.
"""

import math

from sheet_frame import Frame
from sheet_svg import INK, OUTLINE, eye, fluffy, fmt, rotate, smooth_closed, sparkle

# light, mid, dark, belly, sparkle colour
PALETTES = {
    "": ("#a6f7e6", "#3fc4b3", "#1c7a88", "#dcfff5", None),
    "Blue": ("#b4dbff", "#4a8ff2", "#213f9f", "#e4f1ff", "#d8f0ff"),
    "Red": ("#ffb9ad", "#ee5050", "#981d35", "#ffe3dd", "#ffe0a0"),
    "Yellow": ("#fff5b0", "#f6cb3a", "#b97512", "#fffbe4", "#ffffff"),
}

SIZE = 58


def _body(svg, cx, cy, rx, ry, pal, tufts=18, depth=0.07, start=-math.pi / 2):
    light, mid, dark, belly, _ = pal
    fill = svg.radial([(0, light), (0.6, mid), (1, dark)], cx=0.4, cy=0.32, r=0.72)
    svg.path(fluffy(cx, cy, rx, ry, tufts, depth, start), fill=fill, stroke=OUTLINE,
             stroke_width=1.6, stroke_linejoin="round")
    return belly


def _charge(svg, pal, spots):
    if pal[4] is None:
        return
    for (x, y, r) in spots:
        sparkle(svg, x, y, r, color=pal[4], opacity="0.95")


def _pose(colour, pose):
    pal = PALETTES[colour]
    look = {"": 0.0, "Right": 1.0, "Left": -1.0, "Blink": 0.0, "BlinkRight": 1.0,
            "BlinkLeft": -1.0, "Suprise": 0.0}[pose]
    closed = pose.startswith("Blink")
    surprised = pose == "Suprise"

    def draw(svg):
        c = SIZE / 2
        # feet first so the body overlaps them
        for fx in (-9, 9):
            svg.ellipse(c + fx + look * 2, 53.5, 7, 3.6, fill=pal[2], stroke=OUTLINE, stroke_width=1.3)
        # ear tufts poking out of the fur
        for side in (-1, 1):
            tip = (c + side * 19 + look * 2, 1.4)
            svg.path(smooth_closed([(c + side * 8, 10), (c + side * 13, 4.5), tip, (c + side * 23.5, 12),
                                    (c + side * 16, 13)], tension=0.7),
                     fill=pal[1], stroke=OUTLINE, stroke_width=1.4, stroke_linejoin="round")
            svg.path(f"M{fmt(c + side * 13)},{fmt(8.5)} L{fmt(tip[0] - side * 1.5)},{fmt(4)}", stroke=pal[0],
                     stroke_width=1.6, stroke_linecap="round", opacity="0.8")
        belly = _body(svg, c, c + 1, 27.5, 26.5, pal)
        svg.ellipse(c + look * 2, 42, 15, 10, fill=belly, opacity="0.75")
        # a curl of fur on the crown
        svg.path(f"M{fmt(c - 4)},{fmt(5.5)} Q{fmt(c)},{fmt(-1.5)} {fmt(c + 4)},{fmt(4.5)} "
                 f"Q{fmt(c + 1)},{fmt(2)} {fmt(c - 1)},{fmt(6)}", fill=pal[1], stroke=OUTLINE,
                 stroke_width=1.2, stroke_linejoin="round")
        # a soft top light on the fur
        svg.ellipse(c - 9, 13, 8, 4, fill="#ffffff", opacity="0.28", transform=f"rotate(-20 {c - 9} 13)")
        shift = look * 4.5
        ex, ey = 9.5, 25
        erx, ery = (9.4, 11) if surprised else (8.2, 9.6)
        for side in (-1, 1):
            # the eye on the side Zub looks toward sits a touch larger (a hint of a turn)
            k = 1.0 + 0.06 * side * look
            eye(svg, c + side * ex + shift, ey, erx * k, ery * k, look=look,
                closed=closed, pupil=0.42 if surprised else 0.6)
        if surprised:
            for side in (-1, 1):
                svg.path(f"M{fmt(c + side * 5)},{fmt(11)} Q{fmt(c + side * 10)},{fmt(7.5)} "
                         f"{fmt(c + side * 15)},{fmt(10.5)}", fill="none", stroke=INK,
                         stroke_width=1.4, stroke_linecap="round")
        # cheeks
        for side in (-1, 1):
            svg.ellipse(c + side * 17 + shift * 0.6, 37, 4.2, 2.6, fill="#ff7f9c", opacity="0.45")
        mx = c + shift * 0.8
        if surprised:
            svg.ellipse(mx, 42, 4.2, 5.2, fill=INK, stroke=OUTLINE, stroke_width=1)
            svg.ellipse(mx, 45, 2.6, 1.6, fill="#ff6f8a")
        else:
            svg.path(f"M{fmt(mx - 4.5)},{fmt(39)} Q{fmt(mx)},{fmt(43.5)} {fmt(mx + 4.5)},{fmt(39)}",
                     fill="none", stroke=INK, stroke_width=1.5, stroke_linecap="round")
        _charge(svg, pal, [(6, 8, 3.2), (52, 12, 2.4), (51, 47, 2.0)])

    return draw


# Ball frames: (width, height, sourceX, sourceY); frame 1 is the stretch as Zub
# starts to curl, 2 is the tuck, 3 to 5 roll the ball a third of a turn each.
BALL = [(27, 50, 1, 0), (34, 40, 0, 0), (32, 32, 0, 0), (29, 32, 0, 4), (32, 30, 0, 0)]


def _ball(colour, step):
    pal = PALETTES[colour]
    w, h, _, _ = BALL[step]

    def draw(svg):
        cx, cy = w / 2, h / 2
        rx, ry = w / 2 - 1.2, h / 2 - 1.2
        if step == 0:
            # stretched tall, eyes squeezed shut with effort
            _body(svg, cx, cy, rx, ry, pal, tufts=16, depth=0.05)
            svg.ellipse(cx, cy + ry * 0.35, rx * 0.6, ry * 0.35, fill=pal[3], opacity="0.7")
            for side in (-1, 1):
                ex = cx + side * rx * 0.42
                ey = cy - ry * 0.42
                svg.polyline([(ex - side * 3.2, ey - 2.6), (ex + side * 0.6, ey), (ex - side * 3.2, ey + 2.6)],
                             fill="none", stroke=INK, stroke_width=1.5, stroke_linecap="round",
                             stroke_linejoin="round")
            svg.ellipse(cx, cy - ry * 0.1, 2.4, 3.2, fill=INK)
            # a tuft of fur springing up on top
            svg.path(f"M{fmt(cx - 3)},{fmt(4)} Q{fmt(cx + 1)},{fmt(-1)} {fmt(cx + 4)},{fmt(3.5)}", fill="none",
                     stroke=OUTLINE, stroke_width=1.3, stroke_linecap="round")
            _charge(svg, pal, [(w - 4, 5, 2.4)])
            return
        angle = {1: -30, 2: 0, 3: 120, 4: 240}[step]
        _body(svg, cx, cy, rx, ry, pal, tufts=14, depth=0.08, start=math.radians(angle))
        # the curl of the tucked body: a spiral line and the tucked feet, all
        # turning with the roll
        spiral = [(cx + math.cos(t) * rx * (0.15 + 0.12 * t), cy + math.sin(t) * ry * (0.15 + 0.12 * t))
                  for t in [i * 0.45 for i in range(1, 13)]]
        spiral = rotate(spiral, cx, cy, angle)
        d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in spiral)
        svg.path(d, fill="none", stroke=pal[2], stroke_width=1.6, stroke_linecap="round",
                 stroke_linejoin="round", opacity="0.9")
        feet = rotate([(cx - rx * 0.35, cy + ry * 0.72), (cx + rx * 0.2, cy + ry * 0.8)], cx, cy, angle)
        for fx, fy in feet:
            svg.ellipse(fx, fy, 3.6, 2.4, fill=pal[2], stroke=OUTLINE, stroke_width=1,
                        transform=f"rotate({angle} {fmt(fx)} {fmt(fy)})")
        # a closed eye peeking out of the fur, and a fixed highlight (the light
        # does not roll with the ball)
        ex, ey = rotate([(cx + rx * 0.38, cy - ry * 0.38)], cx, cy, angle)[0]
        svg.path(f"M{fmt(ex - 3)},{fmt(ey)} Q{fmt(ex)},{fmt(ey + 2.6)} {fmt(ex + 3)},{fmt(ey)}",
                 fill="none", stroke=INK, stroke_width=1.4, stroke_linecap="round",
                 transform=f"rotate({angle} {fmt(ex)} {fmt(ey)})")
        svg.ellipse(cx - rx * 0.35, cy - ry * 0.45, rx * 0.35, ry * 0.2, fill="#ffffff", opacity="0.45",
                    transform=f"rotate(-30 {fmt(cx - rx * 0.35)} {fmt(cy - ry * 0.45)})")
        _charge(svg, pal, [(w - 4, 4, 2.2)])

    return draw


def frames():
    out = []
    for colour in ("", "Blue", "Red", "Yellow"):
        for pose in ("", "Right", "Blink", "BlinkRight", "Suprise"):
            out.append(Frame("zub" + colour + pose, SIZE, SIZE, _pose(colour, pose)))
    out.append(Frame("zubLeft", SIZE, SIZE, _pose("", "Left")))
    out.append(Frame("zubBlinkLeft", SIZE, SIZE, _pose("", "BlinkLeft")))
    for colour in ("", "Blue", "Yellow"):
        for step in range(5):
            w, h, sx, sy = BALL[step]
            out.append(Frame(f"zubBall{colour}{step + 1}", w, h, _ball(colour, step), sx, sy))
    for step, name in enumerate(("zubBallRed", "zubBallRed1", "zubBallRed2", "zubBallRed3", "zubBallRed4")):
        w, h, sx, sy = BALL[step]
        out.append(Frame(name, w, h, _ball("Red", step), sx, sy))
    return out
