"""The three monsters, 24 frames each, drawn as seamless loops.

Monster1 is a horned bat-ball that flaps its wings, Monster2 a fanged spiky
blob that wobbles, Monster3 a one-eyed thorn urchin whose spikes turn. Each
one blinks once per loop. Frame k of a loop is drawn at phase 2*pi*(k-1)/24,
so frame 24 flows back into frame 1. Every frame of one monster has the same
canvas, so the animation never jumps.
"""

import math

from sheet_frame import Frame
from sheet_svg import INK, OUTLINE, eye, fluffy, fmt, smooth_closed

FRAMES = 24
SIZES = {1: (34, 38), 2: (40, 48), 3: (36, 36)}


def _red_eye(svg, cx, cy, r, closed, brow_side, look=0.0):
    """A glowing, angry eye: yellow iris, slit pupil, a heavy brow."""
    if closed:
        svg.path(f"M{fmt(cx - r)},{fmt(cy)} Q{fmt(cx)},{fmt(cy + r * 0.5)} {fmt(cx + r)},{fmt(cy)}",
                 fill="none", stroke=INK, stroke_width=1.3, stroke_linecap="round")
    else:
        svg.circle(cx, cy, r, fill=svg.radial([(0, "#fff7a0"), (0.6, "#ffb020"), (1, "#e0401a")]),
                   stroke=OUTLINE, stroke_width=1)
        svg.ellipse(cx + look * r * 0.3, cy, r * 0.28, r * 0.8, fill=INK)
        svg.circle(cx - r * 0.35, cy - r * 0.4, r * 0.22, fill="#ffffff")
    s = brow_side
    svg.path(f"M{fmt(cx - r * 1.2 * s)},{fmt(cy - r * 1.5)} L{fmt(cx + r * 1.1 * s)},{fmt(cy - r * 0.7)}",
             stroke=OUTLINE, stroke_width=1.8, stroke_linecap="round")


def _fangs(svg, cx, y, width, count, length):
    step = width / count
    x0 = cx - width / 2
    for i in range(count):
        x = x0 + step * i
        svg.polygon([(x, y), (x + step, y), (x + step / 2, y + length)], fill="#fffbea",
                    stroke=OUTLINE, stroke_width=0.7, stroke_linejoin="round")


def _blinking(k, start):
    return start <= k < start + 2


def _bat(k):
    w, h = SIZES[1]
    phase = 2 * math.pi * k / FRAMES
    flap = math.sin(phase * 2)          # two wing beats per loop
    bob = -math.cos(phase * 2) * 1.5

    def draw(svg):
        cx, cy = w / 2, 22 + bob
        wing_fill = svg.linear([(0, "#8b4fc9"), (1, "#3d1d6b")])
        for side in (-1, 1):
            tip_y = cy - 10 - flap * 8
            pts = [(cx + side * 7, cy - 4), (cx + side * 13, tip_y + 3), (cx + side * 16.5, tip_y),
                   (cx + side * 15.5, cy + 4 - flap * 2), (cx + side * 13, cy + 1.5),
                   (cx + side * 11, cy + 5 - flap), (cx + side * 8, cy + 3)]
            svg.path(smooth_closed(pts, tension=0.5), fill=wing_fill, stroke=OUTLINE, stroke_width=1.2,
                     stroke_linejoin="round")
            svg.path(f"M{fmt(cx + side * 8)},{fmt(cy - 2)} L{fmt(cx + side * 15.5)},{fmt(tip_y + 1)}",
                     stroke="#2a1147", stroke_width=0.8)
        # horns
        for side in (-1, 1):
            svg.path(f"M{fmt(cx + side * 4)},{fmt(cy - 8)} Q{fmt(cx + side * 8)},{fmt(cy - 15)} "
                     f"{fmt(cx + side * 6)},{fmt(cy - 18)} Q{fmt(cx + side * 5)},{fmt(cy - 13)} "
                     f"{fmt(cx + side * 1.5)},{fmt(cy - 9.5)}Z", fill="#f1e6c8", stroke=OUTLINE,
                     stroke_width=1, stroke_linejoin="round")
        body = svg.radial([(0, "#b77ee8"), (0.6, "#6d34b0"), (1, "#351561")], cx=0.4, cy=0.3, r=0.75)
        svg.path(fluffy(cx, cy, 10.5, 10, 12, 0.1), fill=body, stroke=OUTLINE, stroke_width=1.4)
        closed = _blinking(k, 17)
        _red_eye(svg, cx - 4.2, cy - 1.5, 3.2, closed, 1)
        _red_eye(svg, cx + 4.2, cy - 1.5, 3.2, closed, -1)
        svg.path(f"M{fmt(cx - 5)},{fmt(cy + 4)} Q{fmt(cx)},{fmt(cy + 7.5)} {fmt(cx + 5)},{fmt(cy + 4)}Z",
                 fill=INK, stroke=OUTLINE, stroke_width=0.8)
        _fangs(svg, cx, cy + 4.2, 8, 3, 3)
        # dangling claws
        for side in (-1, 1):
            svg.path(f"M{fmt(cx + side * 3)},{fmt(cy + 9)} l{fmt(side * 0.8)},{fmt(3.5)}",
                     stroke=OUTLINE, stroke_width=1.6, stroke_linecap="round")

    return draw


def _blob(k):
    w, h = SIZES[2]
    phase = 2 * math.pi * k / FRAMES
    wob = math.sin(phase)
    sway = math.sin(phase + 1.2)

    def draw(svg):
        cx = w / 2
        rx, ry = 14.5 * (1 + 0.07 * wob), 15.5 * (1 - 0.07 * wob)
        cy = 25 + 0.9 * wob
        # wispy tail that sways under the body
        tail = [(cx - 9, cy + 8), (cx - 4 + sway * 3, cy + 19), (cx + sway * 5, 46.5), (cx + 3 + sway * 3, cy + 17),
                (cx + 9, cy + 8)]
        svg.path(smooth_closed(tail, tension=0.8), fill="#3d8a2c", stroke=OUTLINE, stroke_width=1.3,
                 stroke_linejoin="round")
        # spikes along the crown, leaning with the wobble
        for i in range(5):
            a = math.radians(-150 + 30 * i) + wob * 0.08
            bx, by = cx + math.cos(a) * rx * 0.9, cy + math.sin(a) * ry * 0.9
            tx, ty = cx + math.cos(a) * (rx + 7), cy + math.sin(a) * (ry + 7)
            n = (-math.sin(a) * 3.4, math.cos(a) * 3.4)
            svg.polygon([(bx + n[0], by + n[1]), (tx, ty), (bx - n[0], by - n[1])], fill="#b6f04a",
                        stroke=OUTLINE, stroke_width=1.1, stroke_linejoin="round")
        body = svg.radial([(0, "#c4f56a"), (0.55, "#5cb832"), (1, "#2a6a1e")], cx=0.4, cy=0.3, r=0.75)
        svg.ellipse(cx, cy, rx, ry, fill=body, stroke=OUTLINE, stroke_width=1.5)
        closed = _blinking(k, 9)
        look = math.sin(phase) * 0.6
        _red_eye(svg, cx - 5.5, cy - 4, 3.8, closed, 1, look)
        _red_eye(svg, cx + 5.5, cy - 4, 3.8, closed, -1, look)
        # a wide grin full of teeth, opening with the wobble
        mouth = 4 + 1.5 * (wob + 1) / 2
        svg.path(f"M{fmt(cx - 8)},{fmt(cy + 3)} Q{fmt(cx)},{fmt(cy + 3 + mouth * 2)} {fmt(cx + 8)},{fmt(cy + 3)}"
                 f" Q{fmt(cx)},{fmt(cy + 5)} {fmt(cx - 8)},{fmt(cy + 3)}Z", fill="#5a0f1e", stroke=OUTLINE,
                 stroke_width=1)
        _fangs(svg, cx, cy + 3.6, 14, 5, 3.2)
        svg.ellipse(cx - 6, cy - 10, 4, 2, fill="#ffffff", opacity="0.35")

    return draw


def thorn(svg, cx, cy, a, r_base, r_tip, half, line, tip_r, tip_in):
    """One of the urchin's thorns at angle `a` (radians): a dark spike from radius `r_base`
    to `r_tip`, `half` wide on each side at its base, with a glowing point near its tip."""
    bx, by = cx + math.cos(a) * r_base, cy + math.sin(a) * r_base
    tx, ty = cx + math.cos(a) * r_tip, cy + math.sin(a) * r_tip
    n = (-math.sin(a) * half, math.cos(a) * half)
    svg.polygon([(bx + n[0], by + n[1]), (tx, ty), (bx - n[0], by - n[1])], fill="#3b1010",
                stroke=OUTLINE, stroke_width=line, stroke_linejoin="round")
    svg.circle(tx - math.cos(a) * tip_in, ty - math.sin(a) * tip_in, tip_r, fill="#ff8a4a")


def _urchin(k):
    w, h = SIZES[3]
    phase = 2 * math.pi * k / FRAMES
    spikes = 12
    turn = 360 / spikes * k / FRAMES   # one spike's step per loop: seamless
    pulse = (math.sin(phase * 2) + 1) / 2

    def draw(svg):
        cx, cy = w / 2, h / 2
        svg.circle(cx, cy, 15.5, fill="#ff5a2a", opacity=fmt(0.18 + 0.22 * pulse), filter=svg.blur(1.6))
        for i in range(spikes):
            a = math.radians(turn + 360 * i / spikes)
            thorn(svg, cx, cy, a, 9, 16.8 if i % 2 == 0 else 15, 3, 0.8, 0.8, 1.2)
        body = svg.radial([(0, "#ff9a5a"), (0.5, "#c8321e"), (1, "#5a0f12")], cx=0.4, cy=0.35, r=0.7)
        svg.circle(cx, cy, 10.5, fill=body, stroke=OUTLINE, stroke_width=1.4)
        closed = _blinking(k, 20)
        look = math.cos(phase)
        lookv = math.sin(phase) * 0.5
        rx, ry, pupil = 6, 5.6, 0.45
        eye(svg, cx, cy - 0.8, rx, ry, look=look, lookv=lookv, closed=closed, pupil=pupil)
        if not closed:
            # a red slit inside the pupil, placed the way eye() places the pupil
            px = cx + look * rx * (1 - pupil) * 0.95
            py = cy - 0.8 + ry * 0.1 + lookv * ry * (1 - pupil)
            svg.ellipse(px, py, 0.9, 2.1, fill="#ff3a1a")
        svg.path(f"M{fmt(cx - 7)},{fmt(cy - 7.5)} L{fmt(cx)},{fmt(cy - 4.5)} L{fmt(cx + 7)},{fmt(cy - 7.5)}",
                 fill="none", stroke=OUTLINE, stroke_width=2, stroke_linecap="round", stroke_linejoin="round")
        _fangs(svg, cx, cy + 6, 7, 3, 2.4)

    return draw


def frames():
    out = []
    for number, maker in ((1, _bat), (2, _blob), (3, _urchin)):
        w, h = SIZES[number]
        for k in range(FRAMES):
            out.append(Frame(f"Monster{number}-{k + 1}", w, h, maker(k)))
    return out
