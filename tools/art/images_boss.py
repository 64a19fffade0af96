"""The boss of the boss rooms, "images/Boss1.png" ... "images/Boss12.png", 128 x 128
each: the Thorn King, the one-eyed thorn urchin of the levels grown large, with a
crown, two clawed arms and a fanged mouth, drawn with the same pieces as the sheet's
monsters (tools/art/sheet_monsters.py). The twelve frames are one seamless loop
(frame k at phase 2*pi*(k-1)/12): the spikes turn by one spike's step, the body
breathes, the crown bobs, the arms wave, the eye looks round and blinks once, and
the mouth opens and shuts twice. Shown 80 ms a frame.
"""

import math

from catalogue import image
from sheet_monsters import _fangs, thorn
from sheet_svg import INK, OUTLINE, Svg, eye, fmt, smooth_closed

FRAMES = 12
SIZE = 128


def _boss_frame(k):
    phase = 2 * math.pi * k / FRAMES
    spikes = 16
    turn = 360 / spikes * k / FRAMES
    breath = (math.sin(phase) + 1) / 2
    c = SIZE / 2

    def draw(svg):
        cx, cy = c, c + 8
        r = 33 + 1.5 * breath
        svg.circle(cx, cy, r + 14, fill="#ff5a2a", opacity=fmt(0.16 + 0.16 * breath), filter=svg.blur(4))
        # arms with three claws, waving in turn
        for side in (-1, 1):
            wave = math.sin(phase + (0 if side < 0 else math.pi)) * 7
            sx, sy = cx + side * (r - 4), cy + 10
            ex, ey = cx + side * (r + 18), cy + 2 + wave
            svg.path(f"M{fmt(sx)},{fmt(sy - 5)} Q{fmt(cx + side * (r + 10))},{fmt(cy + 20)} {fmt(ex)},{fmt(ey)}"
                     f" L{fmt(ex)},{fmt(ey + 8)} Q{fmt(cx + side * (r + 6))},{fmt(cy + 26)} {fmt(sx)},{fmt(sy + 6)}Z",
                     fill="#8a1e16", stroke=OUTLINE, stroke_width=2.2, stroke_linejoin="round")
            for j in range(3):
                a = math.radians(-50 + 50 * j) if side > 0 else math.radians(230 - 50 * j)
                tx, ty = ex + math.cos(a) * 9, ey + 4 + math.sin(a) * 9
                svg.polygon([(ex + side * 1, ey + 1 + j * 3), (tx, ty), (ex - side * 1, ey + 4 + j * 2)],
                            fill="#fff2d8", stroke=OUTLINE, stroke_width=1.1, stroke_linejoin="round")
        # the thorns, turning
        for i in range(spikes):
            a = math.radians(turn + 360 * i / spikes)
            thorn(svg, cx, cy, a, r - 6, r + (15 if i % 2 == 0 else 10), 7, 1.8, 1.8, 2.5)
        body = svg.radial([(0, "#ff9a5a"), (0.5, "#c8321e"), (1, "#5a0f12")], cx=0.4, cy=0.35, r=0.7)
        svg.circle(cx, cy, r, fill=body, stroke=OUTLINE, stroke_width=2.6)
        svg.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.16, fill="#ffffff", opacity="0.25")
        # the crown, bobbing on the thorns
        bob = math.sin(phase * 2) * 1.8
        top = cy - r - 10 + bob
        points = [(cx - 20, top + 16), (cx - 22, top), (cx - 11, top + 8), (cx, top - 6), (cx + 11, top + 8),
                  (cx + 22, top), (cx + 20, top + 16)]
        svg.polygon(points, fill=svg.linear([(0, "#fff3a0"), (0.5, "#f0b630"), (1, "#a8660c")]), stroke=OUTLINE,
                    stroke_width=2, stroke_linejoin="round")
        for x, y, colour in ((cx - 22, top, "#7ff0ff"), (cx, top - 6, "#ff4a6a"), (cx + 22, top, "#7ff0ff")):
            svg.circle(x, y, 3, fill=colour, stroke=OUTLINE, stroke_width=1.2)
        svg.rect(cx - 18, top + 11, 36, 4, 2, fill="#fff7c8", opacity="0.55")
        # the one great eye, looking round, with a red slit; it blinks in frame 8
        closed = k == 7
        look, lookv = math.cos(phase), math.sin(phase) * 0.5
        rx, ry, pupil = 16, 14.5, 0.45
        ey = cy - 4
        eye(svg, cx, ey, rx, ry, look=look, lookv=lookv, closed=closed, pupil=pupil)
        if not closed:
            px = cx + look * rx * (1 - pupil) * 0.95
            py = ey + ry * 0.1 + lookv * ry * (1 - pupil)
            svg.ellipse(px, py, 2.2, 5.4, fill="#ff3a1a")
        svg.path(f"M{fmt(cx - 19)},{fmt(ey - 16)} L{fmt(cx)},{fmt(ey - 9)} L{fmt(cx + 19)},{fmt(ey - 16)}",
                 fill="none", stroke=OUTLINE, stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round")
        # the mouth, opening and shutting twice a loop
        gape = 3 + 5 * (math.sin(phase * 2) + 1) / 2
        my = cy + 17
        svg.path(f"M{fmt(cx - 15)},{fmt(my)} Q{fmt(cx)},{fmt(my + gape * 2)} {fmt(cx + 15)},{fmt(my)}"
                 f" Q{fmt(cx)},{fmt(my + 3)} {fmt(cx - 15)},{fmt(my)}Z", fill="#5a0f1e", stroke=OUTLINE,
                 stroke_width=1.8)
        _fangs(svg, cx, my + 1, 24, 5, 4.5)

    return draw


def _register(k):
    @image(f"images/Boss{k + 1}.png", SIZE, SIZE, folder="effects")
    def boss(s):
        doc = Svg(SIZE, SIZE)
        _boss_frame(k)(doc)
        s.add(doc.to_string())  # the frame's own document, nested whole
    return boss


for _k in range(FRAMES):
    _register(_k)
