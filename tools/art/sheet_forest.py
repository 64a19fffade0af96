"""Mystic Forest frames: perches (branches, platform, hill, trunk), the orbs
and rings, the forest's creatures and the small props and buttons.

The forest palette is misty: mossy greens, soft blues, grey-brown bark.
Perches keep a flat, lit top edge so they read as places to stand; the red
rings and creatures carry thorns and teeth so they read as dangerous.
"""

import math

from sheet_frame import Frame
from sheet_svg import (INK, OUTLINE, circle_union, eye, fluffy, fmt, glossy_orb, mirror_group, smooth_closed,
                       smooth_open, sparkle, star_points)

BARK = ("#9a7a62", "#6e5240", "#45322a")
MOSS = ("#b6e67e", "#6cbf5a", "#2f7d45")
LEAF = ("#9be38a", "#49a862", "#22603f")
MIST = ("#ffffff", "#e4f3fb", "#a9cde0")


def mirrored(draw):
    """The same drawing flipped left-right (for Left/Right pairs)."""
    def inner(svg):
        mirror_group(svg, True)
        draw(svg)
        svg.close_group()
    return inner


def leaf(svg, x, y, length, angle, colours=LEAF):
    """One pointed leaf from (x, y) along `angle` degrees."""
    a = math.radians(angle)
    tx, ty = x + math.cos(a) * length, y + math.sin(a) * length
    nx, ny = -math.sin(a) * length * 0.32, math.cos(a) * length * 0.32
    mx, my = (x + tx) / 2, (y + ty) / 2
    d = (f"M{fmt(x)},{fmt(y)} Q{fmt(mx + nx)},{fmt(my + ny)} {fmt(tx)},{fmt(ty)} "
         f"Q{fmt(mx - nx)},{fmt(my - ny)} {fmt(x)},{fmt(y)}Z")
    svg.path(d, fill=svg.linear([(0, colours[0]), (1, colours[2])], x1=0, y1=0, x2=1, y2=1),
             stroke=OUTLINE, stroke_width=0.9, stroke_linejoin="round")
    svg.line(x, y, mx + (tx - mx) * 0.6, my + (ty - my) * 0.6, stroke=colours[2], stroke_width=0.6)


def branch(svg, w, h, guard=False, bark=BARK, moss=MOSS, leaves=LEAF):
    """A branch growing out of the left edge, flat and mossy on top."""
    top = h * 0.38
    bottom = h * 0.78
    tip = w - 4
    body = [(0, top - 2), (w * 0.35, top), (tip - 6, top + 1.5), (tip, top + (bottom - top) * 0.45),
            (tip - 6, bottom - 3), (w * 0.55, bottom - 2), (w * 0.3, bottom + 1), (0, bottom + 3)]
    svg.path(smooth_closed(body, tension=0.55), fill=svg.linear([(0, bark[0]), (0.5, bark[1]), (1, bark[2])]),
             stroke=OUTLINE, stroke_width=1.5, stroke_linejoin="round")
    for i in range(3):
        y = top + (bottom - top) * (0.35 + 0.2 * i)
        svg.path(smooth_open([(4 + i * 6, y), (w * 0.3, y + 1), (w * 0.6, y - 0.5), (tip - 12 - i * 8, y + 0.5)]),
                 fill="none", stroke=bark[2], stroke_width=0.7, opacity="0.6")
    # moss along the standing line
    cap = [(0, top - 3), (w * 0.2, top - 4.5), (w * 0.45, top - 3.5), (w * 0.7, top - 3), (tip - 8, top - 1),
           (tip - 8, top + 2.5), (w * 0.4, top + 2), (0, top + 2)]
    svg.path(smooth_closed(cap, tension=0.7), fill=svg.linear([(0, moss[0]), (1, moss[1])]),
             stroke=OUTLINE, stroke_width=1, stroke_linejoin="round")
    if guard:
        # a thorny bramble coiled round the branch: it guards the way past
        for i in range(7):
            x = 10 + i * (tip - 18) / 6
            y = bottom - 1 if i % 2 else top + 1
            s = 1 if i % 2 else -1
            svg.polygon([(x - 3, y), (x + 3, y), (x + 1, y + s * 7)], fill="#7c2f3c", stroke=OUTLINE,
                        stroke_width=0.8, stroke_linejoin="round")
        svg.path(smooth_open([(4, bottom), (w * 0.2, top + 2), (w * 0.4, bottom - 1), (w * 0.6, top + 3),
                              (w * 0.8, bottom - 2), (tip - 4, top + 6)]),
                 fill="none", stroke="#5b2130", stroke_width=2, stroke_linecap="round")
    else:
        leaf(svg, tip - 10, top + 1, 13, -40, leaves)
        leaf(svg, tip - 14, bottom - 2, 11, 70, leaves)
        leaf(svg, w * 0.45, bottom - 1, 10, 110, leaves)


def _branch(guard):
    def draw(svg):
        branch(svg, svg.w, svg.h, guard)
    return draw


def _floating_platform(svg):
    w, h = svg.w, svg.h
    top = 9
    rock = [(3, top + 2), (w - 3, top + 2), (w - 10, top + 12), (w * 0.72, top + 20), (w * 0.55, h - 2),
            (w * 0.42, top + 24), (w * 0.25, top + 18), (12, top + 12)]
    svg.path(smooth_closed(rock, tension=0.45),
             fill=svg.linear([(0, "#9fb8d8"), (0.5, "#60779e"), (1, "#34405e")]),
             stroke=OUTLINE, stroke_width=1.6, stroke_linejoin="round")
    # glowing blue crystals under the rock (this is the blue one-way platform)
    for cx, cy, s in ((w * 0.33, top + 15, 5), (w * 0.52, top + 22, 6.5), (w * 0.68, top + 14, 4.5)):
        svg.polygon([(cx, cy - s), (cx + s * 0.5, cy), (cx, cy + s), (cx - s * 0.5, cy)], fill="#7fd8ff",
                    stroke="#1f4f8a", stroke_width=0.8)
        svg.circle(cx, cy, s * 1.2, fill="#7fd8ff", opacity="0.3", filter=svg.blur(1.5))
    # flat grassy top
    svg.rect(1.5, top - 3, w - 3, 7, rx=3.5, fill=svg.linear([(0, MOSS[0]), (1, MOSS[1])]), stroke=OUTLINE,
             stroke_width=1.3)
    for i in range(16):
        x = 6 + i * (w - 12) / 15
        svg.path(f"M{fmt(x)},{fmt(top + 3.5)} q{fmt(1.5)},{fmt(3 + (i % 3))} {fmt(3)},0", fill=MOSS[1],
                 stroke=OUTLINE, stroke_width=0.7)
    for i in range(9):
        x = 10 + i * (w - 20) / 8
        svg.path(f"M{fmt(x)},{fmt(top - 2.5)} l{fmt(-1.5)},{fmt(-3.5)} M{fmt(x + 2)},{fmt(top - 2.5)} "
                 f"l{fmt(1)},{fmt(-4.5)}", stroke=MOSS[2], stroke_width=1, stroke_linecap="round")
    svg.path(f"M6,{fmt(top - 1.2)} L{fmt(w - 6)},{fmt(top - 1.2)}", stroke="#e7ffc0", stroke_width=1.1,
             opacity="0.8", stroke_linecap="round")


def _golden_key(svg):
    # The goal: the brightest gold of the sheet, with a white gleam.
    gold = svg.linear([(0, "#fffbe0"), (0.45, "#ffd84a"), (1, "#d08a14")])
    svg.circle(10, 11, 8, fill=gold, stroke=OUTLINE, stroke_width=1.4)
    svg.circle(10, 11, 3.4, fill="#6e4a10", stroke=OUTLINE, stroke_width=1)
    svg.path("M17,9 L41,9 L41,13 L38,13 L38,18 L34,18 L34,13 L31,13 L31,16 L27,16 L27,13 L17,13Z",
             fill=gold, stroke=OUTLINE, stroke_width=1.3, stroke_linejoin="round")
    svg.path("M19,10.3 L39,10.3", stroke="#ffffff", stroke_width=1.1, opacity="0.95")
    svg.circle(7.5, 8.5, 2.2, fill="#ffffff", opacity="0.9")
    sparkle(svg, 5.5, 5.5, 3.5, color="#ffffff")


def _leaves(svg):
    leaf(svg, 20, 26, 17, -140)
    leaf(svg, 20, 26, 18, -40, ("#c8ec8a", "#8cc24a", "#4a7a22"))
    leaf(svg, 20, 26, 16, -90, ("#f3d67a", "#d99a3a", "#8c5a1c"))


def round_button(svg, icon, rim=("#a8e08a", "#3c8a4c"), face=("#fafff0", "#cfe9c4"), ring="#2f6a3e"):
    """A round button: a coloured rim, a light face and an icon drawn by `icon(svg, centre)`."""
    c = svg.w / 2
    svg.circle(c, c + 1, c - 1.5, fill="#1e2a30", opacity="0.35")
    svg.circle(c, c, c - 2, fill=svg.linear([(0, rim[0]), (1, rim[1])]), stroke=OUTLINE, stroke_width=1.6)
    svg.circle(c, c, c - 6, fill=svg.radial([(0, face[0]), (1, face[1])], cx=0.4, cy=0.35, r=0.7),
               stroke=ring, stroke_width=1)
    icon(svg, c)


def _menu_icon(svg, c):
    for dy in (-5, 0, 5):
        svg.line(c - 7, c + dy, c + 7, c + dy, stroke="#2f5a3a", stroke_width=2.6, stroke_linecap="round")


def _reset_icon(svg, c):
    r = 7.5
    svg.path(f"M{fmt(c + r)},{fmt(c)} A{r},{r} 0 1 1 {fmt(c + r * math.cos(-1.1))},{fmt(c + r * math.sin(-1.1))}",
             fill="none", stroke="#2f5a3a", stroke_width=2.6, stroke_linecap="round")
    tx, ty = c + r * math.cos(-1.1), c + r * math.sin(-1.1)
    svg.polygon([(tx + 4.5, ty - 4), (tx + 3.5, ty + 4.5), (tx - 3.5, ty - 1)], fill="#2f5a3a",
                stroke="#2f5a3a", stroke_width=1, stroke_linejoin="round")


def _orb_box(svg):
    w, h = svg.w, svg.h
    # a soft mist under the floating tray
    svg.ellipse(w / 2, h - 6, w * 0.38, 4.5, fill="#bfe8ff", opacity="0.55", filter=svg.blur(2))
    tray = [(4, 16), (w - 4, 16), (w - 10, 30), (w * 0.5, 40), (10, 30)]
    svg.path(smooth_closed(tray, tension=0.35), fill=svg.linear([(0, BARK[0]), (1, BARK[2])]), stroke=OUTLINE,
             stroke_width=1.6, stroke_linejoin="round")
    # three hollows, one per power orb
    for i in range(3):
        cx = w * (0.25 + 0.25 * i)
        svg.ellipse(cx, 18.5, 15, 5, fill="#3a2a22", stroke=OUTLINE, stroke_width=1)
        svg.ellipse(cx, 17.5, 12, 3, fill="#5b4336")
    svg.rect(2, 12, w - 4, 6, rx=3, fill=svg.linear([(0, MOSS[0]), (1, MOSS[1])]), stroke=OUTLINE,
             stroke_width=1.2)
    for i in range(3):
        cx = w * (0.25 + 0.25 * i)
        svg.ellipse(cx, 15, 11, 3, fill="#2d2320", stroke=OUTLINE, stroke_width=0.8)
    # vines hanging from the rim and sparkles of magic holding it up
    for x, l in ((w * 0.18, 8), (w * 0.62, 11)):
        svg.path(smooth_open([(x, 26), (x - 2, 26 + l * 0.5), (x + 1, 26 + l)]), fill="none", stroke=MOSS[2],
                 stroke_width=1.4, stroke_linecap="round")
        leaf(svg, x + 1, 26 + l, 5, 60)
    for x, y, r in ((8, 6, 3), (w - 10, 5, 2.6), (w * 0.5, 4, 2.2)):
        sparkle(svg, x, y, r, color="#dff6ff")


def _smoke(svg):
    puffs = [(17, 35, 12), (37, 35, 12.5), (27, 22, 14), (42, 20, 9), (13, 21, 8.5), (28, 41, 10)]
    fill = svg.radial([(0, "#ffffff"), (0.6, "#e3e9ee"), (1, "#a9b5c0")], cx=22, cy=16, r=40,
                      units="userSpaceOnUse")
    circle_union(svg, puffs, fill, outline="#5f6b78", width=1.2)
    for x, y, r in ((17, 30, 5), (33, 18, 5.5)):
        svg.path(f"M{fmt(x - r)},{fmt(y)} Q{fmt(x - r * 0.6)},{fmt(y - r)} {fmt(x + r * 0.4)},{fmt(y - r * 0.9)}",
                 fill="none", stroke="#ffffff", stroke_width=1.6, stroke_linecap="round")
    for x, y, r in ((7, 46, 3.5), (48, 46, 3), (40, 50, 2.2)):
        svg.circle(x, y, r, fill="#dfe6ec", stroke="#5f6b78", stroke_width=0.9)


def canopy(svg, w, h, flat_bottom, colours=LEAF, lobes=7, seed=0.0):
    """A leafy crown of round clumps; `flat_bottom` cuts it off straight."""
    circles = []
    r = w / (lobes + 1.2)
    for i in range(lobes):
        t = i / (lobes - 1)
        x = r + 1.5 + t * (w - 2 * r - 3)
        arch = math.sin(math.pi * t)
        y = h * (0.72 if flat_bottom else 0.62) - arch * h * 0.3 + math.sin(seed + i * 2.1) * 2
        circles.append((x, y, r * (1.0 + 0.25 * arch)))
    # a second, lower row fills the belly of the crown
    for i in range(lobes - 1):
        t = (i + 0.5) / (lobes - 1)
        x = r + 1.5 + t * (w - 2 * r - 3)
        circles.append((x, h * (0.78 if flat_bottom else 0.7) - 1, r * 0.95))
    # fit the crown to the frame: scale it down if needed, centre it, and
    # rest it on the bottom edge (or, cut flat, keep its top inside)
    left = min(x - r for x, _, r in circles)
    right = max(x + r for x, _, r in circles)
    high = min(y - r for _, y, r in circles)
    low = max(y + r for _, y, r in circles)
    s = min(1.0, (w - 3) / (right - left))
    if not flat_bottom:
        s = min(s, (h - 3) / (low - high))
    mid = (left + right) / 2
    circles = [(w / 2 + (x - mid) * s, y * s, r * s) for x, y, r in circles]
    high, low = high * s, low * s
    dy = max(1.5 - high, 0.0) if flat_bottom else (h - 1.5) - low
    circles = [(x, y + dy, r) for x, y, r in circles]
    top = min(cy - cr for _, cy, cr in circles)
    bottom = h - 2 if flat_bottom else h
    fill = svg.linear([(0, colours[0]), (0.55, colours[1]), (1, colours[2])], x1=0, y1=top, x2=0, y2=bottom,
                      units="userSpaceOnUse")
    if flat_bottom:
        svg.open_group(clip_path=svg.clip(f'<rect x="0" y="0" width="{w}" height="{fmt(h - 1.5)}"/>'))
    circle_union(svg, circles, fill, width=1.6)
    if flat_bottom:
        svg.close_group()
        svg.line(2, h - 1.5, w - 2, h - 1.5, stroke=OUTLINE, stroke_width=1.8)
    # leaf clusters and light spots for depth
    for k, (x, y, cr) in enumerate(circles[:lobes]):
        svg.path(f"M{fmt(x - cr * 0.5)},{fmt(y + cr * 0.35)} Q{fmt(x)},{fmt(y - cr * 0.15)} "
                 f"{fmt(x + cr * 0.5)},{fmt(y + cr * 0.35)}", fill="none", stroke=colours[2], stroke_width=1.1,
                 opacity="0.55", stroke_linecap="round")
        if k % 2 == 0:
            svg.ellipse(x - cr * 0.3, y - cr * 0.45, cr * 0.35, cr * 0.18, fill="#ffffff", opacity="0.28")


def _tree_top(svg):
    canopy(svg, svg.w, svg.h, False, lobes=8)
    for x, y in ((30, 40), (96, 30), (70, 58)):
        svg.circle(x, y, 2.6, fill="#ffd86a", stroke=OUTLINE, stroke_width=0.6)


def _tree_top_crop(svg):
    canopy(svg, svg.w, svg.h, True, lobes=7, seed=2.0)


def _tree_trunk(svg):
    w, h = svg.w, svg.h
    body = [(4, 0), (w - 4, 0), (w - 5, h * 0.5), (w - 2, h - 6), (w - 1, h), (1, h), (2, h - 6), (5, h * 0.5)]
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in body) + "Z"
    svg.path(d, fill=svg.linear([(0, BARK[0]), (0.45, BARK[1]), (1, BARK[2])], x1=0, y1=0, x2=1, y2=0),
             stroke=OUTLINE, stroke_width=1.6, stroke_linejoin="round")
    for i in range(4):
        x = 8 + i * (w - 16) / 3
        pts = [(x + math.sin(i * 2 + k * 0.8) * 1.6, k * h / 12) for k in range(13)]
        svg.path(smooth_open(pts), fill="none", stroke=BARK[2], stroke_width=0.9, opacity="0.7")
    for y in (60, 150):
        svg.ellipse(w / 2, y, 4, 6, fill=BARK[2], stroke=OUTLINE, stroke_width=1)
    # moss creeping up from the roots, and a mossy cap on one side
    svg.path(smooth_closed([(1, h), (2, h - 18), (8, h - 30), (12, h - 14), (w - 8, h - 22), (w - 1, h - 8),
                            (w - 1, h)], tension=0.7), fill=MOSS[1], stroke=OUTLINE, stroke_width=1.1)
    svg.path(smooth_closed([(5, 92), (9, 84), (12, 96), (10, 110), (5, 104)], tension=0.8), fill=MOSS[0],
             stroke=OUTLINE, stroke_width=0.9)


def _hill(variant):
    def draw(svg):
        w, h = svg.w, svg.h
        if variant == 1:
            top = [(0, h), (2, 22), (20, 12), (w * 0.5, 9), (w - 20, 12), (w - 2, 22), (w, h)]
            grass, soil = ("#c2ec86", "#7ccc5e", "#3f9a4c"), ("#8c6a4e", "#5e4432")
        else:
            top = [(0, h), (3, 26), (28, 14), (w * 0.55, 11), (w - 24, 17), (w - 2, 30), (w, h)]
            grass, soil = ("#b4e8b0", "#5fb88f", "#2c7a6a"), ("#7c6a70", "#4c3e4c")
        svg.path(smooth_closed(top, tension=0.6), fill=svg.linear([(0, soil[0]), (1, soil[1])]), stroke=OUTLINE,
                 stroke_width=1.6, stroke_linejoin="round")
        cap = [(0.5, 28), (2, 20), (20, 10), (w * 0.5, 7), (w - 20, 10), (w - 2, 20), (w - 0.5, 28),
               (w * 0.5, 22)] if variant == 1 else [(0.5, 32), (3, 24), (28, 12), (w * 0.55, 9), (w - 24, 15),
                                                    (w - 2, 28), (w - 0.5, 34), (w * 0.5, 26)]
        svg.path(smooth_closed(cap, tension=0.6), fill=svg.linear([(0, grass[0]), (1, grass[1])]), stroke=OUTLINE,
                 stroke_width=1.3, stroke_linejoin="round")
        # stones in the soil and flowers in the grass
        for x, y, r in ((30, 45, 4), (w * 0.55, 50, 5), (w - 40, 40, 3.5)):
            svg.ellipse(x, y, r * 1.4, r, fill="#a7a0a8", stroke=OUTLINE, stroke_width=0.8)
        flower = ("#ffffff", "#ffd86a") if variant == 1 else ("#c7b6ff", "#fff1a6")
        for i, x in enumerate((24, 52, 96, 130, 156)):
            y = 15 + 3 * math.sin(i * 1.3) if variant == 1 else 18 + 3 * math.sin(i * 1.7)
            for k in range(5):
                a = 2 * math.pi * k / 5
                svg.circle(x + math.cos(a) * 1.8, y + math.sin(a) * 1.8, 1.4, fill=flower[0], stroke=OUTLINE,
                           stroke_width=0.4)
            svg.circle(x, y, 1.1, fill=flower[1])
        svg.path(smooth_open([(12, 17), (w * 0.3, 10), (w * 0.5, 8.5)] if variant == 1 else
                             [(14, 20), (w * 0.3, 13), (w * 0.55, 10.5)]),
                 fill="none", stroke="#f2ffd8", stroke_width=1.3, opacity="0.8", stroke_linecap="round")
    return draw


def misty_cloud(svg, lobes, seed, tint=MIST, outline="#5b7892"):
    """A soft cloud: round puffs over a flat base."""
    w, h = svg.w, svg.h
    base = h - 3
    circles = []
    r0 = (w - 4) / (lobes * 1.55)
    for i in range(lobes):
        t = i / (lobes - 1)
        arch = math.sin(math.pi * t)
        r = r0 * (0.8 + 0.55 * arch + 0.08 * math.sin(seed + i * 1.7))
        x = 2 + r0 * 0.9 + t * (w - 4 - r0 * 1.8)
        circles.append([x, r])
    # every puff must stay inside the frame
    k = min(1.0, (base - 2) / (2 * max(r for _, r in circles)))
    circles = [(x, base - r * k, r * k) for x, r in circles]
    r0 *= k
    top = min(cy - cr for _, cy, cr in circles)
    fill = svg.linear([(0, tint[0]), (0.55, tint[1]), (1, tint[2])], x1=0, y1=max(top, 1), x2=0, y2=base,
                      units="userSpaceOnUse")
    rx0 = circles[0][0]
    svg.open_group(clip_path=svg.clip(f'<rect x="0" y="0" width="{w}" height="{fmt(base + 1.4)}"/>'))
    circle_union(svg, circles, fill, outline=outline, width=1.4,
                 rects=[(rx0, base - r0 * 0.8, circles[-1][0] - rx0, r0 * 0.8)])
    svg.close_group()
    svg.line(rx0, base + 0.7, circles[-1][0], base + 0.7, stroke=outline, stroke_width=1.4, stroke_linecap="round")
    x, y, r = circles[1]
    svg.path(f"M{fmt(x - r * 0.55)},{fmt(y - r * 0.1)} Q{fmt(x - r * 0.3)},{fmt(y - r * 0.7)} "
             f"{fmt(x + r * 0.35)},{fmt(y - r * 0.65)}", fill="none", stroke="#ffffff", stroke_width=1.8,
             opacity="0.9", stroke_linecap="round")


def _cloud(lobes, seed, tint=MIST):
    def draw(svg):
        misty_cloud(svg, lobes, seed, tint)
    return draw


def thorny_ring(svg, r_mid, thickness, thorns):
    """A coiled red vine ring with thorns pointing in and out."""
    c = svg.w / 2
    svg.circle(c, c, r_mid, fill="none", stroke="#ff3b3b", stroke_width=thickness * 1.8, opacity="0.25",
               filter=svg.blur(thickness * 0.5))
    for i in range(thorns):
        a = 2 * math.pi * (i + 0.5) / thorns
        out = i % 2 == 0
        base = r_mid + (thickness * 0.4 if out else -thickness * 0.4)
        tip = r_mid + (thickness * 1.5 if out else -thickness * 1.3)
        n = (-math.sin(a), math.cos(a))
        bw = thickness * 0.55
        svg.polygon([(c + math.cos(a) * base + n[0] * bw, c + math.sin(a) * base + n[1] * bw),
                     (c + math.cos(a + 0.05) * tip, c + math.sin(a + 0.05) * tip),
                     (c + math.cos(a) * base - n[0] * bw, c + math.sin(a) * base - n[1] * bw)],
                    fill="#f2e0c8", stroke=OUTLINE, stroke_width=max(0.8, thickness * 0.1),
                    stroke_linejoin="round")
    svg.circle(c, c, r_mid, fill="none", stroke=OUTLINE, stroke_width=thickness + 2.6)
    svg.circle(c, c, r_mid, fill="none", stroke="#c81f2e", stroke_width=thickness)
    # the twist of the vine
    svg.circle(c, c, r_mid, fill="none", stroke="#7a0c1c", stroke_width=thickness * 0.5,
               stroke_dasharray=f"{fmt(thickness * 0.9)} {fmt(thickness * 1.3)}")
    svg.circle(c, c, r_mid - thickness * 0.2, fill="none", stroke="#ff8a7a", stroke_width=thickness * 0.18,
               opacity="0.8", stroke_dasharray=f"{fmt(thickness * 1.2)} {fmt(thickness)}")


def _red_ring(r_mid, thickness, thorns):
    def draw(svg):
        thorny_ring(svg, r_mid, thickness, thorns)
    return draw


def _orb(kind):
    palettes = {
        "green": ("#d8ffb0", "#52d23c", "#1e7a2a", "#8cff6a"),
        "blue": ("#d4f0ff", "#3aa0ff", "#1a3fa8", "#7fd0ff"),
        "red": ("#ffd0c0", "#ff4a3a", "#9a1020", "#ff7a5a"),
        "yellow": ("#fffad0", "#ffd21f", "#c07a00", "#fff07a"),
    }

    def draw(svg):
        light, mid, dark, glow = palettes[kind]
        c = svg.w / 2
        glossy_orb(svg, c, c, 15.5, light, mid, dark, glow=glow)
        white = "#ffffff"
        if kind == "green":
            leaf(svg, c - 6, c + 6, 13, -45, ("#ffffff", "#e6ffd8", "#b8f0a0"))
        elif kind == "blue":
            for dy in (-3, 4):
                svg.polyline([(c - 6, c + dy + 3), (c, c + dy - 3), (c + 6, c + dy + 3)], fill="none",
                             stroke=white, stroke_width=2.8, stroke_linecap="round", stroke_linejoin="round")
        elif kind == "red":
            svg.path(f"M{fmt(c)},{fmt(c - 9)} C{fmt(c + 7)},{fmt(c - 2)} {fmt(c + 7)},{fmt(c + 7)} {fmt(c)},"
                     f"{fmt(c + 8)} C{fmt(c - 7)},{fmt(c + 7)} {fmt(c - 6)},{fmt(c)} {fmt(c - 3)},{fmt(c - 3)} "
                     f"C{fmt(c - 2)},{fmt(c + 1)} {fmt(c + 1)},{fmt(c - 2)} {fmt(c)},{fmt(c - 9)}Z",
                     fill="#fff3c0", stroke="#b0221a", stroke_width=0.9, stroke_linejoin="round")
        else:
            svg.polygon(star_points(c, c + 0.5, 8.5, 3.8), fill=white, stroke="#c07a00", stroke_width=0.9,
                        stroke_linejoin="round")
    return draw


def _blue_ring(svg):
    c = svg.w / 2
    svg.circle(c, c, 16.5, fill="none", stroke="#6fd0ff", stroke_width=5, opacity="0.35", filter=svg.blur(1.2))
    svg.circle(c, c, 16.5, fill="none", stroke="#1d4f9a", stroke_width=3.6)
    svg.circle(c, c, 16.5, fill="none", stroke="#8fdcff", stroke_width=2)
    svg.circle(c, c, 16.5, fill="none", stroke="#ffffff", stroke_width=1, stroke_dasharray="3 5", opacity="0.9")


def ghost(svg, cx, top, w, body_h, colours, facing=1, lantern=False, crown=False):
    """A floating ghost with a wavy hem, facing right (facing=1)."""
    l, r = cx - w / 2, cx + w / 2
    bottom = top + body_h
    hem = []
    waves = 4
    for i in range(waves * 2 + 1):
        x = r - (r - l) * i / (waves * 2)
        hem.append((x, bottom - (3 if i % 2 else 0)))
    pts = [(l, top + w * 0.5), (cx - w * 0.3, top + 1), (cx + w * 0.3, top + 1), (r, top + w * 0.5)] + \
          [(r + 1, bottom - 4)] + hem[1:-1] + [(l - 1, bottom - 4)]
    svg.path(smooth_closed(pts, tension=0.7), fill=svg.radial([(0, colours[0]), (0.7, colours[1]),
                                                               (1, colours[2])], cx=0.4, cy=0.3, r=0.8),
             stroke=OUTLINE, stroke_width=1.3, stroke_linejoin="round")
    ey = top + w * 0.5
    for dx in (-w * 0.18, w * 0.18):
        svg.ellipse(cx + dx + facing * w * 0.1, ey, w * 0.1, w * 0.16, fill=INK)
        svg.circle(cx + dx + facing * w * 0.1 - w * 0.03, ey - w * 0.06, w * 0.04, fill="#ffffff")
    svg.ellipse(cx + facing * w * 0.15, ey + w * 0.34, w * 0.09, w * 0.12, fill=INK)
    if lantern:
        # an arm reaching forward with a small glowing lantern on a string
        hx, hy = cx + facing * w * 0.45, top + body_h * 0.62
        svg.path(f"M{fmt(cx + facing * w * 0.25)},{fmt(hy - 2)} Q{fmt(hx)},{fmt(hy - 4)} {fmt(hx)},{fmt(hy)}",
                 fill="none", stroke=OUTLINE, stroke_width=2.4, stroke_linecap="round")
        svg.path(f"M{fmt(cx + facing * w * 0.25)},{fmt(hy - 2)} Q{fmt(hx)},{fmt(hy - 4)} {fmt(hx)},{fmt(hy)}",
                 fill="none", stroke=colours[1], stroke_width=1.2, stroke_linecap="round")
        ly = hy + 8
        svg.line(hx, hy, hx, ly - 3, stroke=OUTLINE, stroke_width=0.7)
        svg.circle(hx, ly, 5, fill="#ffe27a", opacity="0.45", filter=svg.blur(1.2))
        svg.rect(hx - 2.6, ly - 3, 5.2, 6, rx=1.5, fill="#ffd24a", stroke=OUTLINE, stroke_width=0.8)
        svg.line(hx - 2.6, ly - 3, hx + 2.6, ly - 3, stroke=OUTLINE, stroke_width=1.2)
    if crown:
        for i in range(3):
            sparkle(svg, cx + (i - 1) * w * 0.32, top - 2 + (i % 2) * 1.5 + 3, 2.6, color="#fff6c0")


def _carry_ghost(svg):
    ghost(svg, 12, 2, 20, 38, ("#ffffff", "#d6ecf7", "#93b7cf"), lantern=True)


def _gold_ghost(svg):
    ghost(svg, 16, 6, 26, 36, ("#fffbe0", "#ffd65a", "#c08a1c"), crown=True)


def _zombie(svg):
    w, h = svg.w, svg.h
    skin = ("#c6e89a", "#86b85a", "#4e7a34")
    # legs and ragged trousers
    for x in (14, 24):
        svg.rect(x - 3.5, 42, 7, 12, rx=2, fill="#5a4a7a", stroke=OUTLINE, stroke_width=1.1)
    svg.path("M8,32 L32,32 L31,46 L27,44 L24,47 L20,44 L16,47 L12,44 L9,46Z", fill="#6a5a8c", stroke=OUTLINE,
             stroke_width=1.2, stroke_linejoin="round")
    # arms stretched forward
    svg.path("M22,28 L38,27 L38,32 L22,33Z", fill=skin[1], stroke=OUTLINE, stroke_width=1.2,
             stroke_linejoin="round")
    svg.path("M18,30 L35,32 L35,36 L18,35Z", fill=skin[2], stroke=OUTLINE, stroke_width=1.2,
             stroke_linejoin="round")
    for y in (27.5, 32.5):
        svg.path(f"M37,{fmt(y)} l3,0.6 M37,{fmt(y + 1.8)} l3,0.6", stroke=OUTLINE, stroke_width=1,
                 stroke_linecap="round")
    # hunched torso and a lolling head
    svg.path(smooth_closed([(6, 36), (8, 24), (16, 20), (26, 22), (29, 34), (22, 38)], tension=0.8),
             fill=svg.linear([(0, "#9a8cb8"), (1, "#5a4a7a")]), stroke=OUTLINE, stroke_width=1.3)
    svg.path(smooth_closed([(10, 14), (13, 4), (24, 2), (31, 8), (30, 19), (22, 23), (13, 21)], tension=0.9),
             fill=svg.radial([(0, skin[0]), (0.7, skin[1]), (1, skin[2])], cx=0.4, cy=0.3), stroke=OUTLINE,
             stroke_width=1.4)
    eye(svg, 18, 11, 3.6, 3.8, look=1)
    svg.circle(26.5, 10.5, 2.2, fill="#fff4a0", stroke=OUTLINE, stroke_width=0.8)
    svg.circle(27, 10.8, 0.9, fill="#c21a1a")
    svg.path("M17,18 L29,17 L28,20 L18,20.5Z", fill="#3a1018", stroke=OUTLINE, stroke_width=0.8)
    for x in (19.5, 23, 26.3):
        svg.polygon([(x, 17.5), (x + 1.6, 17.4), (x + 0.8, 19.4)], fill="#fffbe8")
    # stitches across the brow
    svg.path("M12,7 L20,5", stroke=OUTLINE, stroke_width=0.8)
    for x in (13.5, 16, 18.5):
        svg.line(x, 5, x + 0.6, 8, stroke=OUTLINE, stroke_width=0.7)


def _infinity(svg):
    w, h = svg.w, svg.h
    d = (f"M{fmt(w / 2)},{fmt(h / 2)} C{fmt(w * 0.62)},{fmt(h * 0.1)} {fmt(w * 0.92)},{fmt(h * 0.1)} "
         f"{fmt(w * 0.92)},{fmt(h / 2)} C{fmt(w * 0.92)},{fmt(h * 0.9)} {fmt(w * 0.62)},{fmt(h * 0.9)} "
         f"{fmt(w / 2)},{fmt(h / 2)} C{fmt(w * 0.38)},{fmt(h * 0.1)} {fmt(w * 0.08)},{fmt(h * 0.1)} "
         f"{fmt(w * 0.08)},{fmt(h / 2)} C{fmt(w * 0.08)},{fmt(h * 0.9)} {fmt(w * 0.38)},{fmt(h * 0.9)} "
         f"{fmt(w / 2)},{fmt(h / 2)}Z")
    svg.path(d, fill="none", stroke=OUTLINE, stroke_width=6.5, stroke_linejoin="round")
    svg.path(d, fill="none", stroke=svg.linear([(0, "#fff2a0"), (1, "#e09a1a")]), stroke_width=3.8,
             stroke_linejoin="round")
    svg.path(d, fill="none", stroke="#ffffff", stroke_width=1, opacity="0.6", stroke_dasharray="4 6")


def _jump_dot(svg):
    svg.circle(4, 4, 3.6, fill=svg.radial([(0, "#ffffff"), (0.5, "#c8f4ff"), (1, "#3aa0e0")]), stroke="#1d4f7a",
               stroke_width=0.8)
    svg.circle(3.2, 3.1, 1, fill="#ffffff")


def _menu_box(svg):
    w = svg.w
    svg.rect(3, 4, w - 6, w - 6, rx=10, fill="#24402f", opacity="0.35")
    svg.rect(2, 2, w - 4, w - 6, rx=10, fill=svg.linear([(0, "#9cd77a"), (1, "#3a7d45")]), stroke=OUTLINE,
             stroke_width=1.6)
    svg.rect(7, 7, w - 14, w - 16, rx=7, fill=svg.radial([(0, "#fbfff2"), (1, "#cfe9c4")], cx=0.4, cy=0.35),
             stroke="#2f6a3e", stroke_width=1)
    for x in (w / 2 - 5, w / 2 + 5):
        svg.rect(x - 2.5, 13, 5, w - 28, rx=2, fill="#2f5a3a")


def _firefly(svg):
    svg.circle(10, 11, 8, fill="#eaff7a", opacity="0.5", filter=svg.blur(2))
    for side in (-1, 1):
        svg.ellipse(10 + side * 4, 6, 3.5, 2.2, fill="#e8f8ff", opacity="0.85", stroke="#5a7a8a", stroke_width=0.5,
                    transform=f"rotate({side * 30} {10 + side * 4} 6)")
    svg.ellipse(10, 9, 2.6, 3, fill="#4a3a2a", stroke=OUTLINE, stroke_width=0.6)
    svg.circle(10, 13, 3.4, fill=svg.radial([(0, "#ffffff"), (0.5, "#f2ff8a"), (1, "#9ad02a")]), stroke="#5a7a1a",
               stroke_width=0.6)


def _instructions(svg):
    w, h = svg.w, svg.h
    svg.rect(2, 3, w - 4, h - 4, rx=10, fill="#20382c", opacity="0.35")
    svg.rect(1.5, 1.5, w - 3, h - 5, rx=10, fill=svg.linear([(0, "#fbfff0"), (1, "#d4ecd0")]), stroke=OUTLINE,
             stroke_width=1.6)
    # a tiny Zub, the drag out toward the finger, and the flight that follows it
    svg.path(fluffy(19, 36, 9, 9, 10, 0.08), fill=svg.radial([(0, "#a6f7e6"), (1, "#1c7a88")], cx=0.4, cy=0.3),
             stroke=OUTLINE, stroke_width=1)
    for dx in (-3, 3):
        svg.circle(19 + dx, 34.5, 2.2, fill="#ffffff", stroke=OUTLINE, stroke_width=0.5)
        svg.circle(19 + dx + 0.6, 34, 1.1, fill=INK)
    svg.path("M27,30 Q36,24 43,19", fill="none", stroke="#3a6a4a", stroke_width=1.6, stroke_dasharray="3 2.5",
             stroke_linecap="round")
    svg.circle(47, 16, 4.5, fill="#ffd9b8", stroke=OUTLINE, stroke_width=1)
    svg.path("M12,24 Q16,12 30,8", fill="none", stroke="#e8a21a", stroke_width=1.8, stroke_linecap="round")
    svg.polygon([(35, 6.5), (29, 3.5), (30, 11)], fill="#e8a21a")
    svg.text(92, 24, "Drag to aim", 13, fill="#2d5a3c")
    svg.text(92, 41, "and let go!", 13, fill="#2d5a3c")


def _arrow(svg):
    w, h = svg.w, svg.h
    d = f"M6,{fmt(h - 10)} Q{fmt(w * 0.4)},4 {fmt(w - 16)},14"
    svg.path(d, fill="none", stroke=OUTLINE, stroke_width=8.5, stroke_linecap="round")
    svg.path(d, fill="none", stroke=svg.linear([(0, "#fff6b0"), (1, "#ffb02a")]), stroke_width=5.5,
             stroke_linecap="round")
    head = [(w - 4, 19), (w - 20, 25), (w - 14, 5)]
    svg.polygon(head, fill="#ffb02a", stroke=OUTLINE, stroke_width=1.6, stroke_linejoin="round")


def mega_ring(svg):
    """The big ring (the gateway): a hoop of old bronze with runes. It stays quieter than
    the key, the level's goal, which is the brightest gold in sight."""
    c = svg.w / 2
    r = c - 16
    svg.circle(c, c, r, fill="none", stroke="#7fe8ff", stroke_width=26, opacity="0.15", filter=svg.blur(7))
    svg.circle(c, c, r, fill="none", stroke=OUTLINE, stroke_width=22)
    svg.circle(c, c, r, fill="none", stroke=svg.linear([(0, "#d9c48a"), (0.5, "#b08a3a"), (1, "#6e4a14")]),
               stroke_width=18)
    svg.circle(c, c, r - 5, fill="none", stroke="#f0e6c0", stroke_width=2.2, opacity="0.5")
    svg.circle(c, c, r + 5, fill="none", stroke="#8a4e08", stroke_width=2, opacity="0.7")
    for i in range(12):
        a = 2 * math.pi * i / 12
        x, y = c + math.cos(a) * r, c + math.sin(a) * r
        svg.polygon([(x + math.cos(a) * 6, y + math.sin(a) * 6), (x - math.sin(a) * 4, y + math.cos(a) * 4),
                     (x - math.cos(a) * 6, y - math.sin(a) * 6), (x + math.sin(a) * 4, y - math.cos(a) * 4)],
                    fill="#7ff0ff" if i % 2 else "#ffffff", stroke="#1d5a7a", stroke_width=1)
    for i in range(10):
        a = 2 * math.pi * (i + 0.3) / 10
        rr = r - 26 - (i % 3) * 6
        sparkle(svg, c + math.cos(a) * rr, c + math.sin(a) * rr, 5 + (i % 2) * 3, color="#e8fbff", opacity="0.5")


def frames():
    W = mirrored
    return [
        Frame("MF1-1Instructions", 130, 56, _instructions),
        Frame("MF1-2Arrow", 56, 40, _arrow),
        Frame("MFFireFly", 20, 20, _firefly),
        Frame("MFFloatingPlatform", 160, 40, _floating_platform),
        Frame("MFGoldenKey", 44, 22, _golden_key),
        Frame("MFLeaves", 40, 30, _leaves),
        Frame("MFLeftGuardBranch", 100, 34, _branch(True)),
        Frame("MFMenuButton", 40, 40, lambda s: round_button(s, _menu_icon)),
        Frame("MFOrbBox", 140, 50, _orb_box),
        Frame("MFReset", 40, 40, lambda s: round_button(s, _reset_icon)),
        Frame("MFRightGuardBranch", 100, 34, W(_branch(True))),
        Frame("MFRightTreeBranch", 120, 32, W(_branch(False))),
        Frame("MFSmoke", 56, 54, _smoke),
        Frame("MFTreeTopCrop", 130, 50, _tree_top_crop),
        Frame("MFbigCloud", 120, 48, _cloud(5, 0.0)),
        Frame("MFbigRedRing", 190, 190, _red_ring(80, 11, 28)),
        Frame("MFblueOrb", 40, 40, _orb("blue")),
        Frame("MFblueRing", 40, 40, _blue_ring),
        Frame("MFcarryGhostLeft", 27, 53, W(_carry_ghost)),
        Frame("MFcarryGhostRight", 27, 53, _carry_ghost),
        Frame("MFgoldGhostLeft", 32, 44, W(_gold_ghost)),
        Frame("MFgoldGhostRight", 32, 44, _gold_ghost),
        Frame("MFgreenOrb", 40, 40, _orb("green")),
        Frame("MFhill", 180, 64, _hill(1)),
        Frame("MFinfinity", 40, 20, _infinity),
        Frame("MFjumpDot", 8, 8, _jump_dot),
        Frame("MFleftTreeBranch", 120, 32, _branch(False)),
        Frame("MFmenuBox", 48, 48, _menu_box),
        Frame("MFredOrb", 40, 40, _orb("red")),
        Frame("MFsmallCloud", 72, 30, _cloud(3, 1.0)),
        Frame("MFsmallRedRing", 80, 80, _red_ring(31, 6, 16)),
        Frame("MFtreeTop", 140, 84, _tree_top),
        Frame("MFtreeTrunk", 34, 240, _tree_trunk),
        Frame("MFyellowOrb", 40, 40, _orb("yellow")),
        Frame("MFzombieLeftFacing", 40, 56, W(_zombie)),
        Frame("MFzombieRightFacing", 40, 56, _zombie),
        # second versions of the big cloud, the small cloud and the hill
        Frame("MFbigCloud2", 120, 48, _cloud(6, 2.5, ("#ffffff", "#dde9fb", "#a4b8e0"))),
        Frame("MFsmallCloud2", 72, 30, _cloud(4, 3.7, ("#ffffff", "#e6f6f1", "#a6d4c8"))),
        Frame("MFhill2", 180, 64, _hill(2)),
    ]


def mega_ring_frames():
    return [Frame("MFMegaRing", 273, 273, mega_ring)]
