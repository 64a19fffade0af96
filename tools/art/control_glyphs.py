"""Keyboard and gamepad pictograms for the controls legend: key caps (with a
word, a number or an arrow on them), the arrow-key cluster, gamepad face
buttons, the right shoulder, the left stick, the d-pad, the menu (Start)
button, and small keyboard and gamepad icons that head each row.

Each function returns markup centred on (cx, cy), sized in content units, in
the house look: the dark outline, a darker base under a light face with a soft
top-to-bottom gradient, and a white gloss.
"""

import palette as P
from svgkit import OUTLINE, TITLE_FONT, circle, group, path, polygon, rect, text

WHITE = "#ffffff"
KEY_FACE = ("#ffffff", "#e4e2f2")  # light caps so the dark labels read at any size
KEY_BASE = "#9a98bc"
PAD_GREY = ("#d0d4dc", "#8a92a0", "#4e5566")  # the stick, d-pad, shoulder and menu button
# Face button colours by letter: the gamepad convention players know.
FACE_COLOURS = {"A": P.BUTTON["green"], "X": P.BUTTON["blue"], "Y": ("#fff3a0", "#f6cb3a", "#b97512")}


def _outline_width(size):
    return max(1.6, size * 0.09)


def key_cap(s, cx, cy, w, h, label=None, icon=None, size=None):
    """A key seen from the front: dark base, light face, a word or number in the outline colour, or an icon."""
    sw = _outline_width(h)
    x, y = cx - w / 2, cy - h / 2
    r = h * 0.22
    parts = [rect(x, y, w, h, r, fill=KEY_BASE, stroke=OUTLINE, stroke_width=sw),
             rect(x + h * 0.1, y + h * 0.07, w - h * 0.2, h * 0.72, r * 0.8, fill=s.linear(list(KEY_FACE))),
             rect(x + h * 0.22, y + h * 0.12, w - h * 0.44, h * 0.16, h * 0.08, fill=WHITE, opacity=0.8)]
    face_cy = y + h * 0.43
    if label:
        fs = size or h * 0.56
        parts.append(text(cx, face_cy + fs * 0.36, label, fs, fill=OUTLINE, stroke_width=0))
    if icon:
        parts.append(group([icon], transform=f"translate({cx:.2f} {face_cy:.2f})"))
    return group(parts)


def _triangle(k, angle, fill=OUTLINE):
    """An arrowhead about 2k across pointing at `angle` degrees (0 = right), around (0, 0)."""
    pts = [(k, 0), (-k * 0.7, -k * 0.9), (-k * 0.7, k * 0.9)]
    return polygon(pts, fill=fill, stroke=OUTLINE, stroke_width=k * 0.25, stroke_linejoin="round",
                   transform=f"rotate({angle})")


ARROW_ANGLES = {"left": 180, "up": 270, "right": 0, "down": 90}


def arrow_key(s, cx, cy, size, direction):
    return key_cap(s, cx, cy, size, size, icon=_triangle(size * 0.2, ARROW_ANGLES[direction]))


def arrow_keys(s, cx, cy, key):
    """The four arrow keys as an inverted T, `key` units per cap; (cx, cy) is the middle of the cluster."""
    gap = key * 0.1
    top, bottom = cy - (key + gap) / 2, cy + (key + gap) / 2
    step = key + gap
    return group([arrow_key(s, cx, top, key, "up"), arrow_key(s, cx - step, bottom, key, "left"),
                  arrow_key(s, cx, bottom, key, "down"), arrow_key(s, cx + step, bottom, key, "right")])


def _glossy_disc(s, cx, cy, r, colours):
    light, mid, dark = colours
    return [circle(cx, cy + r * 0.1, r, fill=OUTLINE, opacity=0.35),
            circle(cx, cy, r, fill=dark, stroke=OUTLINE, stroke_width=_outline_width(2 * r)),
            circle(cx, cy - r * 0.08, r * 0.82, fill=s.linear([light, mid])),
            path(f"M{cx - r * 0.58},{cy - r * 0.22} A{r * 0.62},{r * 0.48} 0 0 1 {cx + r * 0.58},{cy - r * 0.22} "
                 f"Q{cx},{cy - r * 0.44} {cx - r * 0.58},{cy - r * 0.22} Z", fill=WHITE, opacity=0.45)]


def face_button(s, cx, cy, r, letter):
    """A round gamepad face button with its letter in white."""
    fs = r * 1.25
    return group(_glossy_disc(s, cx, cy, r, FACE_COLOURS[letter])
                 + [text(cx, cy + fs * 0.36, letter, fs, fill=WHITE, stroke_width=fs * 0.2)])


def shoulder(s, cx, cy, w, h, label="R"):
    """The right shoulder button seen from the front: a rounded tab, higher at its outer end."""
    light, mid, dark = PAD_GREY
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    d = (f"M{x0 + h * 0.3},{y1} L{x1 - h * 0.3},{y1} Q{x1},{y1} {x1},{y1 - h * 0.35} L{x1},{y0 + h * 0.25} "
         f"Q{x1},{y0} {x1 - h * 0.4},{y0} Q{cx - w * 0.1},{y0 + h * 0.05} {x0 + h * 0.2},{y0 + h * 0.35} "
         f"Q{x0},{y0 + h * 0.45} {x0},{y1 - h * 0.3} Q{x0},{y1} {x0 + h * 0.3},{y1} Z")
    fs = h * 0.62
    return group([path(d, fill=s.linear([light, mid, dark]), stroke=OUTLINE, stroke_width=_outline_width(h),
                       stroke_linejoin="round"),
                  path(f"M{x1 - h * 0.45},{y0 + h * 0.18} Q{cx},{y0 + h * 0.2} {x0 + h * 0.35},{y0 + h * 0.45}",
                       fill="none", stroke=WHITE, stroke_width=h * 0.1, stroke_linecap="round", opacity=0.6),
                  text(cx + w * 0.06, cy + h * 0.08 + fs * 0.36, label, fs, fill=WHITE, stroke_width=fs * 0.2)])


def stick(s, cx, cy, size):
    """The left thumbstick from the side: a dark dome, a short shaft, a grey cap tipped over a little."""
    light, mid, dark = PAD_GREY
    sw = _outline_width(size)
    base_y, cap_y = cy + size * 0.3, cy - size * 0.22
    return group([
        path(f"M{cx - size * 0.5},{base_y + size * 0.18} Q{cx - size * 0.48},{base_y - size * 0.2} {cx},"
             f"{base_y - size * 0.2} Q{cx + size * 0.48},{base_y - size * 0.2} {cx + size * 0.5},"
             f"{base_y + size * 0.18} Z", fill="#3a3f50", stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"),
        path(f"M{cx - size * 0.02},{base_y - size * 0.1} L{cx + size * 0.06},{cap_y}", stroke=OUTLINE,
             stroke_width=size * 0.26, stroke_linecap="round"),
        path(f"M{cx - size * 0.02},{base_y - size * 0.1} L{cx + size * 0.06},{cap_y}", stroke=dark,
             stroke_width=size * 0.12, stroke_linecap="round"),
        group([rect(-size * 0.36, -size * 0.14, size * 0.72, size * 0.28, size * 0.14,
                    fill=s.linear([light, mid, dark]), stroke=OUTLINE, stroke_width=sw),
               rect(-size * 0.24, -size * 0.09, size * 0.36, size * 0.07, size * 0.035, fill=WHITE, opacity=0.7)],
              transform=f"translate({cx + size * 0.06:.2f} {cap_y:.2f}) rotate(8)"),
    ])


def dpad(s, cx, cy, size):
    """The d-pad: a grey cross with an arrowhead on each arm."""
    light, mid, dark = PAD_GREY
    a, t = size / 2, size * 0.17  # arm reach and half thickness
    d = (f"M{cx - t},{cy - a} L{cx + t},{cy - a} L{cx + t},{cy - t} L{cx + a},{cy - t} L{cx + a},{cy + t} "
         f"L{cx + t},{cy + t} L{cx + t},{cy + a} L{cx - t},{cy + a} L{cx - t},{cy + t} L{cx - a},{cy + t} "
         f"L{cx - a},{cy - t} L{cx - t},{cy - t} Z")
    marks = [group([_triangle(size * 0.08, angle, WHITE)],
                   transform=f"translate({cx + dx * a * 0.62:.2f} {cy + dy * a * 0.62:.2f})")
             for angle, dx, dy in ((0, 1, 0), (90, 0, 1), (180, -1, 0), (270, 0, -1))]
    return group([path(d, fill=s.linear([light, mid, dark]), stroke=OUTLINE, stroke_width=_outline_width(size),
                       stroke_linejoin="round")] + marks)


def menu_button(s, cx, cy, w, h):
    """The gamepad's Start (menu) button: a small grey capsule with three lines."""
    light, mid, dark = PAD_GREY
    lines = "".join(f"M{cx - w * 0.16:.2f},{cy + dy * h * 0.2:.2f} L{cx + w * 0.16:.2f},{cy + dy * h * 0.2:.2f}"
                    for dy in (-1, 0, 1))
    return group([rect(cx - w / 2, cy - h / 2, w, h, h / 2, fill=s.linear([light, mid, dark]), stroke=OUTLINE,
                       stroke_width=_outline_width(h)),
                  path(lines, stroke=WHITE, stroke_width=h * 0.12, stroke_linecap="round")])


def label(x, baseline, words, size, fill=P.TEXT_LIGHT, anchor="start"):
    """A legend word: the title face, white on the house outline."""
    return text(x, baseline, words, size, fill=fill, font=TITLE_FONT, anchor=anchor, stroke_width=size * 0.2)


def keyboard_icon(s, cx, cy, w):
    """A small keyboard: a dark slab with three rows of light keys and a space bar."""
    h = w * 0.6
    x, y = cx - w / 2, cy - h / 2
    key, gap = w * 0.1, w * 0.028
    keys = []
    for row in range(3):
        n = 7 - (row == 2)
        x0 = cx - (n * key + (n - 1) * gap) / 2
        for i in range(n):
            keys.append(rect(x0 + i * (key + gap), y + h * 0.14 + row * (key + gap), key, key, key * 0.22,
                             fill=KEY_FACE[1]))
    bar_w = w * 0.46
    keys.append(rect(cx - bar_w / 2, y + h * 0.14 + 3 * (key + gap), bar_w, key, key * 0.22, fill=KEY_FACE[1]))
    return group([rect(x, y, w, h, h * 0.16, fill=s.linear(["#5d5a8a", "#34315e"]), stroke=OUTLINE,
                       stroke_width=_outline_width(h))] + keys)


def gamepad_icon(s, cx, cy, w):
    """A small gamepad: grey body with two grips, a d-pad at the left, four dots at the right."""
    light, mid, dark = PAD_GREY
    h = w * 0.62
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    d = (f"M{cx},{y0 + h * 0.08} L{x1 - w * 0.2},{y0} Q{x1 - w * 0.02},{y0} {x1},{y1 - h * 0.2} "
         f"Q{x1 + w * 0.01},{y1} {x1 - w * 0.12},{y1} Q{x1 - w * 0.22},{y1} {x1 - w * 0.3},{y1 - h * 0.28} "
         f"L{x0 + w * 0.3},{y1 - h * 0.28} Q{x0 + w * 0.22},{y1} {x0 + w * 0.12},{y1} "
         f"Q{x0 - w * 0.01},{y1} {x0},{y1 - h * 0.2} Q{x0 + w * 0.02},{y0} {x0 + w * 0.2},{y0} Z")
    pad_x, pad_y, arm, t = x0 + w * 0.24, cy - h * 0.06, w * 0.1, w * 0.035
    cross = path(f"M{pad_x - arm},{pad_y - t} h{2 * arm} v{2 * t} h{-2 * arm} Z "
                 f"M{pad_x - t},{pad_y - arm} h{2 * t} v{2 * arm} h{-2 * t} Z", fill=OUTLINE)
    bx, by, step = x1 - w * 0.24, cy - h * 0.06, w * 0.085
    dots = [circle(bx + dx * step, by + dy * step, w * 0.045, fill=colours[1], stroke=OUTLINE,
                   stroke_width=w * 0.015)
            for (dx, dy), colours in zip(((0, 1), (-1, 0), (0, -1), (1, 0)),
                                         (FACE_COLOURS["A"], FACE_COLOURS["X"], FACE_COLOURS["Y"], P.BUTTON["red"]))]
    return group([path(d, fill=s.linear([light, mid, dark]), stroke=OUTLINE, stroke_width=_outline_width(h),
                       stroke_linejoin="round"), cross] + dots)
