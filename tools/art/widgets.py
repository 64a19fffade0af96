"""Interface pieces shared by the menus and panels: glossy buttons, icon glyphs,
captions, wooden signs, night panels, stars, the padlock, the medal and orbs.

Each function returns SVG markup placed by its arguments; glyphs are drawn in
a 60-unit box around (0, 0) and scaled by their caller.
"""

import math

import palette as P
from svgkit import (BODY_FONT, OUTLINE, circle, ellipse, group, line, path, polygon, rect, rounded_star,
                    star_points, text, tf)

WHITE = "#ffffff"


def _glyph_style(width=5):
    return dict(fill=WHITE, stroke=OUTLINE, stroke_width=width, stroke_linejoin="round", paint_order="stroke")


def glyph(name):
    """White pictograms with the dark outline, about 60 units across, centred on (0, 0)."""
    st = _glyph_style()
    if name == "help":
        return text(0, 19, "?", 58, fill=WHITE, stroke_width=6)
    if name == "info":
        return text(0, 20, "i", 58, fill=WHITE, stroke_width=6)
    if name in ("sound_on", "sound_off"):
        speaker = path("M-24,-9 L-12,-9 L4,-23 L4,23 L-12,9 L-24,9 Z", **st)
        if name == "sound_on":
            waves = [path(f"M{x},{-h} Q{x + h * 0.6},0 {x},{h}", fill="none", stroke=OUTLINE, stroke_width=9,
                          stroke_linecap="round") for x, h in ((11, 9), (19, 17))]
            waves += [path(f"M{x},{-h} Q{x + h * 0.6},0 {x},{h}", fill="none", stroke=WHITE, stroke_width=4,
                           stroke_linecap="round") for x, h in ((11, 9), (19, 17))]
            return group([speaker] + waves)
        cross = "M12,-9 L28,7 M28,-9 L12,7"
        return group([speaker, path(cross, stroke=OUTLINE, stroke_width=10, stroke_linecap="round"),
                      path(cross, stroke="#ff6a5a", stroke_width=5, stroke_linecap="round")])
    if name == "menu":
        return group([rect(-22 + (i % 2) * 24, -22 + (i // 2) * 24, 20, 20, 5, **st) for i in range(4)])
    if name == "restart":
        arc = "M17,-14 A22,22 0 1 0 21,8"
        return group([path(arc, fill="none", stroke=OUTLINE, stroke_width=14, stroke_linecap="round"),
                      path(arc, fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round"),
                      polygon([(6, -22), (27, -26), (22, -5)], **_glyph_style(4))])
    if name == "next":
        return path("M-20,-20 L2,0 L-20,20 Z M2,-20 L24,0 L2,20 Z", **st)
    if name == "resume" or name == "play":
        return path("M-14,-22 L22,0 L-14,22 Z", **st)
    if name == "close":
        d = "M-15,-15 L15,15 M15,-15 L-15,15"
        return group([path(d, stroke=OUTLINE, stroke_width=17, stroke_linecap="round"),
                      path(d, stroke=WHITE, stroke_width=9, stroke_linecap="round")])
    if name == "pause":
        return group([rect(-15, -18, 11, 36, 3, **st), rect(4, -18, 11, 36, 3, **st)])
    if name == "back":
        return path("M-24,0 L-2,-20 L-2,-9 L22,-9 L22,9 L-2,9 L-2,20 Z", **st)
    if name == "hint":
        # a light bulb with its screw base and two rays
        bulb = path("M0,-26 C15,-26 22,-15 22,-5 C22,5 14,10 11,16 L-11,16 C-14,10 -22,5 -22,-5 "
                    "C-22,-15 -15,-26 0,-26 Z", **st)
        base = group([rect(-10, 17, 20, 6, 2, **_glyph_style(4)), rect(-8, 24, 16, 5, 2, **_glyph_style(4))])
        rays = path("M-30,-24 L-25,-20 M30,-24 L25,-20", stroke=WHITE, stroke_width=4, stroke_linecap="round")
        return group([bulb, base, rays, path("M-6,4 Q0,-10 6,4", fill="none", stroke=OUTLINE, stroke_width=3)])
    raise ValueError(name)


def round_button(s, cx, cy, r, colour, icon, icon_scale=None):
    """A glossy round button: outlined disc, darker rim, light top, gloss and a glyph."""
    light, mid, dark = P.BUTTON[colour]
    k = icon_scale if icon_scale is not None else r / 36
    return group([
        circle(cx, cy + r * 0.08, r, fill=OUTLINE, opacity=0.35),
        circle(cx, cy, r, fill=dark, stroke=OUTLINE, stroke_width=max(2.5, r * 0.09)),
        circle(cx, cy - r * 0.06, r * 0.86, fill=s.linear([light, mid])),
        path(f"M{cx - r * 0.62},{cy - r * 0.2} A{r * 0.66},{r * 0.5} 0 0 1 {cx + r * 0.62},{cy - r * 0.2} "
             f"Q{cx},{cy - r * 0.42} {cx - r * 0.62},{cy - r * 0.2} Z", fill=WHITE, opacity=0.4),
        group([glyph(icon)], transform=tf(cx, cy, k)),
    ])


def caption(cx, baseline, label, size, fill=WHITE):
    return text(cx, baseline, label, size, fill=fill)


def captioned_button(s, w, h, colour, icon, label, radius=None):
    """A round panel button with its caption underneath, filling a w x h image."""
    r = radius or min(w / 2 - 3, 31)
    size = min(18, (w - 2) / (len(label) * 0.62))
    gap = 6
    top = (h - (2 * r + gap + size)) / 2
    cy = top + r
    return [round_button(s, w / 2, cy, r, colour, icon),
            caption(w / 2, cy + r + gap + size * 0.85, label, size)]


def pill(s, x, y, w, h, colour, label=None, size=None, icon=None):
    """A glossy capsule button with an optional text label."""
    light, mid, dark = P.BUTTON[colour]
    r = h / 2
    parts = [rect(x, y + h * 0.08, w, h, r, fill=OUTLINE, opacity=0.35),
             rect(x, y, w, h, r, fill=dark, stroke=OUTLINE, stroke_width=max(2.5, h * 0.07)),
             rect(x + h * 0.1, y + h * 0.06, w - h * 0.2, h * 0.78, r * 0.8, fill=s.linear([light, mid])),
             rect(x + h * 0.35, y + h * 0.14, w - h * 0.7, h * 0.22, h * 0.11, fill=WHITE, opacity=0.4)]
    if label:
        fs = size or h * 0.6
        parts.append(text(x + w / 2, y + h / 2 + fs * 0.36, label, fs))
    return group(parts)


def wood_plank(s, x, y, w, h, r=None, grain=True):
    """A rounded wooden board with a few grain lines and two nails."""
    r = h * 0.22 if r is None else r
    parts = [rect(x, y + h * 0.06, w, h, r, fill=OUTLINE, opacity=0.3),
             rect(x, y, w, h, r, fill=s.linear([P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK]), stroke=OUTLINE,
                  stroke_width=max(2.5, min(w, h) * 0.05))]
    if grain:
        for i, fy in enumerate((0.3, 0.55, 0.78)):
            yy = y + h * fy
            x0 = x + w * (0.12 + 0.07 * i)
            x1 = x + w * (0.85 - 0.05 * i)
            parts.append(path(f"M{x0},{yy} Q{(x0 + x1) / 2},{yy + h * 0.05} {x1},{yy}", fill="none",
                              stroke=P.WOOD_GRAIN, stroke_width=max(1.2, h * 0.025), stroke_linecap="round",
                              opacity=0.7))
    parts.append(rect(x + r * 0.5, y + h * 0.08, w - r, h * 0.12, h * 0.06, fill=WHITE, opacity=0.18))
    return group(parts)


def night_panel(s, x, y, w, h, r=28, trim=True):
    """The overlay panel: deep blue gradient, gold trim, a soft inner glow."""
    parts = [rect(x, y, w, h, r, fill=s.linear([P.PANEL_TOP, P.PANEL_BOTTOM]), stroke=OUTLINE, stroke_width=6)]
    if trim:
        parts.append(rect(x + 9, y + 9, w - 18, h - 18, r - 7, fill="none", stroke=P.PANEL_TRIM, stroke_width=3.5,
                          opacity=0.9))
        parts.append(rect(x + 15, y + 15, w - 30, h - 30, r - 11, fill="none", stroke=P.PANEL_TRIM_DARK,
                          stroke_width=1.5, opacity=0.6, stroke_dasharray="2 7", stroke_linecap="round"))
    parts.append(rect(x + 20, y + 14, w - 40, min(50, h * 0.18), 20, fill=WHITE, opacity=0.06))
    return group(parts)


def star(s, cx, cy, r, filled=True, empty_fill="#3a3560"):
    d = rounded_star(cx, cy, r, r * 0.48, round_=0.18)
    if filled:
        return group([
            path(d, fill=s.linear([P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK]), stroke=OUTLINE, stroke_width=max(2, r * 0.14),
                 stroke_linejoin="round"),
            path(rounded_star(cx - r * 0.12, cy - r * 0.14, r * 0.42, r * 0.2, round_=0.2), fill=WHITE, opacity=0.45),
        ])
    return group([path(d, fill=empty_fill, fill_opacity=0.55, stroke=OUTLINE, stroke_width=max(2, r * 0.14),
                       stroke_linejoin="round"),
                  path(rounded_star(cx, cy, r * 0.68, r * 0.33, round_=0.18), fill="none", stroke="#cfd3ff",
                       stroke_width=max(1, r * 0.08), opacity=0.6)])


def padlock(s, cx, cy, size):
    """A gold padlock, size = body width."""
    w, h = size, size * 0.8
    x, y = cx - w / 2, cy - h / 2 + size * 0.18
    sw = max(2, size * 0.08)
    return group([
        path(f"M{cx - w * 0.3},{y + 2} L{cx - w * 0.3},{y - h * 0.35} A{w * 0.3},{w * 0.3} 0 0 1 {cx + w * 0.3},"
             f"{y - h * 0.35} L{cx + w * 0.3},{y + 2}", fill="none", stroke=OUTLINE, stroke_width=sw + size * 0.14),
        path(f"M{cx - w * 0.3},{y + 2} L{cx - w * 0.3},{y - h * 0.35} A{w * 0.3},{w * 0.3} 0 0 1 {cx + w * 0.3},"
             f"{y - h * 0.35} L{cx + w * 0.3},{y + 2}", fill="none", stroke="#c9ccd8", stroke_width=size * 0.12),
        rect(x, y, w, h, size * 0.16, fill=s.linear([P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK]), stroke=OUTLINE,
             stroke_width=sw),
        circle(cx, y + h * 0.42, size * 0.1, fill=OUTLINE),
        rect(cx - size * 0.04, y + h * 0.42, size * 0.08, h * 0.3, size * 0.03, fill=OUTLINE),
        rect(x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.14, h * 0.07, fill=WHITE, opacity=0.45),
    ])


def medal(s, cx, cy, r, grey=False):
    """The award medal with its ribbon; grey=True gives the dull, unearned twin."""
    if grey:
        metal = s.linear(["#e4e6ee", "#a9adbb", "#6d7283"])
        rim = "#5a5f70"
        ribbon = ("#8c90a0", "#6a6e80")
        emboss = "#c9ccd8"
    else:
        metal = s.linear([P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK])
        rim = "#b06a10"
        ribbon = ("#4aa8ff", "#e0486a")
        emboss = "#fff4b8"
    sw = r * 0.06
    parts = []
    for sx, col in ((-1, ribbon[0]), (1, ribbon[1])):
        parts.append(path(f"M{cx + sx * r * 0.15},{cy - r * 0.5} L{cx + sx * r * 0.75},{cy - r * 1.35} "
                          f"L{cx + sx * r * 0.25},{cy - r * 1.35} L{cx - sx * r * 0.35},{cy - r * 0.4} Z",
                          fill=col, stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
    # Scalloped rim, disc, inner ring and embossed star.
    teeth = []
    for i in range(24):
        a = math.radians(i * 15)
        teeth.append(circle(cx + r * 0.93 * math.cos(a), cy + r * 0.93 * math.sin(a), r * 0.14, fill=rim,
                            stroke=OUTLINE, stroke_width=sw * 0.8))
    parts += teeth
    parts += [circle(cx, cy, r * 0.92, fill=rim),
              circle(cx, cy, r * 0.84, fill=metal, stroke=OUTLINE, stroke_width=sw),
              circle(cx, cy, r * 0.66, fill="none", stroke=emboss, stroke_width=sw * 0.9, opacity=0.8),
              path(rounded_star(cx, cy + r * 0.02, r * 0.48, r * 0.23, round_=0.16), fill=emboss,
                   stroke=rim, stroke_width=sw * 0.8, stroke_linejoin="round"),
              path(f"M{cx - r * 0.6},{cy - r * 0.3} A{r * 0.7},{r * 0.6} 0 0 1 {cx + r * 0.4},{cy - r * 0.62}",
                   fill="none", stroke=WHITE, stroke_width=sw * 1.4, stroke_linecap="round", opacity=0.5)]
    return group(parts, opacity=0.75 if grey else None)


def _orb_symbol(colour, k):
    """The sign each orb carries in play: leaf, up-chevrons, flame, star (drawn for r = 1, scaled by k)."""
    if colour == "green":
        return path("M-0.45,0.45 Q-0.55,-0.4 0.45,-0.45 Q0.4,0.5 -0.45,0.45 Z M-0.45,0.45 L0.15,-0.15",
                    fill="#f0ffe0", stroke="#1e7a2a", stroke_width=0.08, transform=f"scale({k:.2f})")
    if colour == "blue":
        return path("M-0.38,0.05 L0,-0.3 L0.38,0.05 M-0.38,0.42 L0,0.07 L0.38,0.42", fill="none", stroke=WHITE,
                    stroke_width=0.17, stroke_linecap="round", stroke_linejoin="round", transform=f"scale({k:.2f})")
    if colour == "red":
        return path("M0,-0.58 C0.45,-0.12 0.45,0.45 0,0.5 C-0.45,0.45 -0.38,0 -0.19,-0.19 C-0.12,0.06 0.06,-0.12 0,-0.58Z",
                    fill="#fff3c0", stroke="#b0221a", stroke_width=0.06, transform=f"scale({k:.2f})")
    return polygon([(x * k, y * k) for x, y in star_points(0, 0.03, 0.55, 0.25)], fill=WHITE, stroke="#c07a00",
                   stroke_width=max(1, k * 0.06), stroke_linejoin="round")


def orb(s, cx, cy, r, colour, glow=True, symbol=True):
    """A glossy orb as in play: glow, gradient sphere, gloss spot and its sign."""
    light, mid, dark = P.ORB[colour]
    parts = []
    if glow:
        parts.append(circle(cx, cy, r * 1.6, fill=s.radial([(0, mid, 0.55), (1, mid, 0)])))
    parts.append(circle(cx, cy, r, fill=s.radial([(0, light), (0.5, mid), (1, dark)], cx=0.38, cy=0.32, r=0.75),
                        stroke=OUTLINE, stroke_width=max(2, r * 0.12)))
    if symbol:
        parts.append(group([_orb_symbol(colour, r)], transform=tf(cx, cy)))
    parts.append(ellipse(cx - r * 0.3, cy - r * 0.42, r * 0.34, r * 0.18, fill=WHITE, opacity=0.7,
                         transform=f"rotate(-30 {cx - r * 0.3:.2f} {cy - r * 0.42:.2f})"))
    return group(parts)


def body_text(x, y, s, size, fill=P.TEXT_LIGHT, anchor="middle"):
    """Readable instruction text: the body font with a thin outline."""
    return text(x, y, s, size, fill=fill, font=BODY_FONT, anchor=anchor, stroke_width=size * 0.12)


def sparkle(cx, cy, r, fill="#fffbe0", opacity=1.0):
    """A four-pointed twinkle."""
    k = r * 0.22
    return path(f"M{cx},{cy - r} Q{cx + k},{cy - k} {cx + r},{cy} Q{cx + k},{cy + k} {cx},{cy + r} "
                f"Q{cx - k},{cy + k} {cx - r},{cy} Q{cx - k},{cy - k} {cx},{cy - r} Z", fill=fill,
                opacity=opacity)


def dotted_arc(points, r=3.5, fill=WHITE, opacity=0.9):
    """A trajectory drawn as dots along the given points."""
    return group([circle(x, y, r, fill=fill, stroke=OUTLINE, stroke_width=1.5) for x, y in points],
                 opacity=opacity)


def arc_points(x0, y0, x1, y1, height, n):
    """n points on a parabola from (x0, y0) to (x1, y1) peaking `height` above the chord."""
    pts = []
    for i in range(n):
        t = (i + 0.5) / n
        pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - 4 * height * t * (1 - t)))
    return pts


def arrow(x0, y0, x1, y1, colour=WHITE, width=6):
    """A fat cartoon arrow from (x0, y0) to (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    hx, hy = x1 - math.cos(a) * width * 2.2, y1 - math.sin(a) * width * 2.2
    nx, ny = -math.sin(a) * width * 1.8, math.cos(a) * width * 1.8
    head = [(x1, y1), (hx + nx, hy + ny), (hx - nx, hy - ny)]
    return group([
        line(x0, y0, hx, hy, stroke=OUTLINE, stroke_width=width + 5, stroke_linecap="round"),
        polygon(head, fill=colour, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
        line(x0, y0, hx, hy, stroke=colour, stroke_width=width, stroke_linecap="round"),
    ])
