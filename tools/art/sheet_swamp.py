"""Swamp frames: gnarled branches, drooping tree tops and the tall trunk,
reeds, the yellow guard barrier, the swamp's monsters and their spit,
the low-time alert bubble and murky clouds.

The swamp palette is murky greens and purples: mauve bark, olive moss and a
sickly slime green for everything that bites.
"""

import math

from sheet_forest import branch, canopy, leaf, mirrored, misty_cloud
from sheet_frame import Frame
from sheet_svg import INK, OUTLINE, circle_union, eye, fmt, smooth_closed, smooth_open

BARK = ("#9a8296", "#675064", "#3c2c3e")
MOSS = ("#b8c85a", "#7c9a34", "#46601e")
LEAF = ("#a8c86a", "#5e8a3a", "#2e4a22")
CANOPY = ("#8ab86a", "#4e7a4a", "#263e34")
SLIME = ("#e4ff8a", "#9adf3a", "#3f7a1a")
MURK = ("#f4eefa", "#c8b8d8", "#8c7aa4")


def _hanging_moss(svg, x, y, length, sway=0.0):
    pts = [(x, y), (x + sway * 0.4 - 1, y + length * 0.4), (x + sway, y + length)]
    svg.path(smooth_open(pts), fill="none", stroke=OUTLINE, stroke_width=3.2, stroke_linecap="round")
    svg.path(smooth_open(pts), fill="none", stroke=MOSS[1], stroke_width=1.8, stroke_linecap="round")


def _branch(svg):
    branch(svg, svg.w, svg.h, False, BARK, MOSS, LEAF)
    for x, l, s in ((22, 7, -1), (48, 10, 1), (70, 6, 0)):
        _hanging_moss(svg, x, svg.h * 0.74, l, s)


def _tree_top(svg):
    """A heavy, drooping crown that leans out to the right, bearded with moss."""
    w, h = svg.w, svg.h
    canopy(svg, w, h - 14, False, CANOPY, lobes=6, seed=4.0)
    for i, x in enumerate((14, 30, 47, 63, 80, 96)):
        _hanging_moss(svg, x, h - 22 + (i % 2) * 3, 8 + (i * 7) % 11, (i % 3) - 1)
    for x, y in ((34, 22), (70, 14)):
        svg.circle(x, y, 2.4, fill="#e0a0ff", stroke=OUTLINE, stroke_width=0.6)


def _trunk(svg):
    w, h = svg.w, svg.h
    d = (f"M3,0 L{w - 3},0 Q{w - 5},{fmt(h * 0.3)} {w - 3},{fmt(h * 0.55)} Q{w - 1},{fmt(h * 0.85)} {w - 0.5},{h} "
         f"L0.5,{h} Q1,{fmt(h * 0.8)} 3,{fmt(h * 0.5)} Q5,{fmt(h * 0.25)} 3,0Z")
    svg.path(d, fill=svg.linear([(0, BARK[0]), (0.5, BARK[1]), (1, BARK[2])], x1=0, y1=0, x2=1, y2=0),
             stroke=OUTLINE, stroke_width=1.4, stroke_linejoin="round")
    for i in range(2):
        x = 6.5 + i * 6
        pts = [(x + math.sin(i * 3 + k * 0.9) * 1.2, k * h / 30) for k in range(31)]
        svg.path(smooth_open(pts), fill="none", stroke=BARK[2], stroke_width=0.8, opacity="0.7")
    for y in (70, 190, 330, 450):
        svg.ellipse(w / 2, y, 2.8, 4.6, fill=BARK[2], stroke=OUTLINE, stroke_width=0.8)
    # a creeping vine winding up the trunk
    pts = [(w / 2 + math.sin(k * 0.55) * (w / 2 - 3), h - k * 12) for k in range(int(h / 12) + 1)]
    svg.path(smooth_open(pts), fill="none", stroke="#2e4a22", stroke_width=1.6, opacity="0.9")
    for k in range(2, len(pts) - 1, 5):
        leaf(svg, pts[k][0], pts[k][1], 6, -60 if k % 2 else -120, LEAF)
    svg.path(smooth_closed([(0.5, h), (1, h - 20), (6, h - 34), (10, h - 18), (w - 3, h - 26), (w - 0.5, h - 6),
                            (w - 0.5, h)], tension=0.7), fill=MOSS[1], stroke=OUTLINE, stroke_width=1)


def _grass(svg):
    """A mud bank with reeds and cattails, flat on top to stand on."""
    w, h = svg.w, svg.h
    for i in range(14):
        x = 5 + i * (w - 10) / 13
        tall = 6 + (i * 5) % 7
        lean = ((i * 3) % 5 - 2) * 0.8
        svg.path(f"M{fmt(x)},{fmt(h - 14)} Q{fmt(x + lean)},{fmt(h - 14 - tall * 0.6)} {fmt(x + lean * 2)},"
                 f"{fmt(h - 14 - tall)}", fill="none", stroke=OUTLINE, stroke_width=2.6, stroke_linecap="round")
        svg.path(f"M{fmt(x)},{fmt(h - 14)} Q{fmt(x + lean)},{fmt(h - 14 - tall * 0.6)} {fmt(x + lean * 2)},"
                 f"{fmt(h - 14 - tall)}", fill="none", stroke=MOSS[0] if i % 2 else MOSS[1], stroke_width=1.3,
                 stroke_linecap="round")
    for x in (20, 92, 118):
        svg.line(x, h - 14, x + 1, 3.5, stroke=OUTLINE, stroke_width=2.4, stroke_linecap="round")
        svg.line(x, h - 14, x + 1, 3.5, stroke=MOSS[2], stroke_width=1.1, stroke_linecap="round")
        svg.rect(x - 1.6, 3, 5, 8, rx=2.4, fill="#6a3a2a", stroke=OUTLINE, stroke_width=0.8)
    svg.path(smooth_closed([(1.5, h - 15), (w * 0.5, h - 16), (w - 1.5, h - 15), (w - 3, h - 3), (w * 0.5, h - 1.5),
                            (3, h - 3)], tension=0.5),
             fill=svg.linear([(0, "#7a6a4a"), (1, "#40362a")]), stroke=OUTLINE, stroke_width=1.4,
             stroke_linejoin="round")
    svg.rect(1.5, h - 17, w - 3, 5, rx=2.5, fill=svg.linear([(0, MOSS[0]), (1, MOSS[1])]), stroke=OUTLINE,
             stroke_width=1.1)
    for x in (18, 60, 104):
        svg.ellipse(x, h - 7, 5, 2.2, fill="#5a8a7a", opacity="0.7")


def _guard(svg):
    """The yellow barrier: a crackling column of yellow light between two posts."""
    w, h = svg.w, svg.h
    c = w / 2
    svg.rect(c - 9, 8, 18, h - 16, rx=8, fill="#fff36a", opacity="0.45", filter=svg.blur(2.5))
    svg.rect(c - 6, 8, 12, h - 16, rx=5, fill=svg.linear([(0, "#fff7b0"), (0.5, "#ffd82a"), (1, "#fff7b0")],
                                                          x1=0, y1=0, x2=1, y2=0),
             stroke="#b08a00", stroke_width=1.2, opacity="0.92")
    zig = [(c + (3.2 if k % 2 else -3.2), 10 + k * (h - 20) / 16) for k in range(17)]
    svg.polyline(zig, fill="none", stroke="#ffffff", stroke_width=1.4, stroke_linejoin="round", opacity="0.95")
    for y in (2, h - 12):
        svg.rect(2, y, w - 4, 10, rx=3, fill=svg.linear([(0, "#ffe680"), (1, "#b88a10")]), stroke=OUTLINE,
                 stroke_width=1.3)
        for k in range(3):
            svg.polygon([(5 + k * 8, y + 10), (9 + k * 8, y), (12 + k * 8, y), (8 + k * 8, y + 10)], fill=INK,
                        opacity="0.75")


def _swamp_monster(svg):
    """A hulking toad-beast facing right, mouth open, spots and warts."""
    skin = svg.radial([(0, "#b6a4d8"), (0.6, "#6e5a9a"), (1, "#33264a")], cx=0.45, cy=0.35, r=0.75)
    for x in (14, 32):
        svg.ellipse(x, 44, 7, 3.5, fill="#4a3a6a", stroke=OUTLINE, stroke_width=1.1)
    svg.path(smooth_closed([(4, 38), (3, 24), (10, 12), (24, 8), (38, 12), (45, 24), (44, 38), (24, 44)],
                           tension=0.8), fill=skin, stroke=OUTLINE, stroke_width=1.6)
    # eye bumps on top
    for x in (17, 33):
        svg.circle(x, 11, 7, fill=skin, stroke=OUTLINE, stroke_width=1.4)
        eye(svg, x + 1, 11, 4.6, 4.8, look=1, pupil=0.5, angry=1 if x < 24 else -1, lid_color="#4a3a6a")
    # a wide mouth with teeth
    svg.path("M12,27 Q28,42 44,25 Q30,31 12,27Z", fill="#5a0f1e", stroke=OUTLINE, stroke_width=1.2)
    for i in range(6):
        x = 15 + i * 4.6
        y = 27.8 + i * 0.2 - (1.4 if i > 3 else 0)
        svg.polygon([(x, y), (x + 3.4, y - 0.4), (x + 1.7, y + 3.4)], fill="#fffbe8", stroke=OUTLINE,
                    stroke_width=0.5)
    for x, y, r in ((9, 20, 2.2), (38, 33, 1.8), (12, 33, 1.6), (40, 18, 1.4)):
        svg.circle(x, y, r, fill=SLIME[1], stroke=OUTLINE, stroke_width=0.6)


def _slime_monster(svg):
    """A dripping slime with one eye and a grin, facing right."""
    w, h = svg.w, svg.h
    fill = svg.radial([(0, SLIME[0]), (0.55, SLIME[1]), (1, SLIME[2])], cx=24, cy=12, r=32, units="userSpaceOnUse")
    circle_union(svg, [(16, 24, 13), (30, 20, 14), (38, 28, 9)], fill, width=1.5,
                 rects=[(4, 28, 42, 8)])
    for x, l in ((10, 4), (24, 3), (40, 3)):
        svg.path(f"M{x - 3},{h - 4} Q{x},{h - 4 + l * 2} {x + 3},{h - 4}", fill=SLIME[2], stroke=OUTLINE,
                 stroke_width=1)
    eye(svg, 31, 17, 6.4, 6.8, look=1, pupil=0.48)
    svg.path("M23,8.5 L37,11", stroke=OUTLINE, stroke_width=2.2, stroke_linecap="round")
    svg.path("M18,27 Q30,36 42,26 Q30,30 18,27Z", fill="#2a3a0a", stroke=OUTLINE, stroke_width=1.1)
    for x in (21, 26, 31, 36):
        svg.polygon([(x, 27.5 + (x - 18) * 0.05), (x + 3, 27.8), (x + 1.5, 30.6)], fill="#fffbe8")
    for x, y, r in ((12, 19, 2.4), (20, 14, 1.6), (42, 24, 1.4)):
        svg.circle(x, y, r, fill="#f4ffc0", opacity="0.8")


def _spit(svg):
    """A glob of spit flying right, trailing droplets."""
    w, h = svg.w, svg.h
    svg.path("M2,7 Q8,3 12,4.5 L12,9.5 Q8,11 2,7Z", fill=SLIME[1], opacity="0.5")
    svg.circle(13.5, 7, 5.2, fill=svg.radial([(0, SLIME[0]), (1, SLIME[2])], cx=0.4, cy=0.35), stroke=OUTLINE,
               stroke_width=1.1)
    svg.circle(12, 5.5, 1.4, fill="#ffffff", opacity="0.85")
    svg.circle(4, 10.5, 1.3, fill=SLIME[1], stroke=OUTLINE, stroke_width=0.5)


def _drop(svg):
    w, h = svg.w, svg.h
    svg.path(f"M{w / 2},1.5 C{w / 2 + 2},6 {w - 1.5},10 {w - 1.5},13.5 A{w / 2 - 1.5},{w / 2 - 1.5} 0 0 1 1.5,13.5 "
             f"C1.5,10 {w / 2 - 2},6 {w / 2},1.5Z", fill=svg.linear([(0, SLIME[0]), (1, SLIME[2])]), stroke=OUTLINE,
             stroke_width=1.1, stroke_linejoin="round")
    svg.ellipse(w / 2 - 2, 12, 1.4, 2.4, fill="#ffffff", opacity="0.8")


def _alert(svg):
    """A round warning bubble with a bold exclamation mark."""
    w, h = svg.w, svg.h
    c = w / 2
    svg.path(f"M{c - 5},{h - 14} L{c},{h - 1.5} L{c + 6},{h - 14}Z", fill="#ffd23a", stroke=OUTLINE,
             stroke_width=1.5, stroke_linejoin="round")
    svg.circle(c, 17, 15.5, fill=svg.radial([(0, "#fff6b0"), (0.6, "#ffd23a"), (1, "#f08a10")], cx=0.4, cy=0.35),
               stroke=OUTLINE, stroke_width=1.8)
    svg.path(f"M{c - 5.5},{h - 15.5} L{c + 6.5},{h - 15.5}", stroke="#ffd23a", stroke_width=2.6)
    svg.path(f"M{c - 2.6},6 L{c + 2.6},6 L{c + 1.6},21 L{c - 1.6},21Z", fill="#c0182a", stroke=OUTLINE,
             stroke_width=0.9, stroke_linejoin="round")
    svg.circle(c, 26, 2.6, fill="#c0182a", stroke=OUTLINE, stroke_width=0.9)
    svg.ellipse(c - 7, 9, 4, 2.2, fill="#ffffff", opacity="0.6", transform=f"rotate(-35 {c - 7} 9)")


def _cloud(lobes, seed):
    def draw(svg):
        misty_cloud(svg, lobes, seed, MURK, outline="#5a4a6e")
    return draw


def frames():
    W = mirrored
    return [
        Frame("SwampAlert", 36, 44, _alert),
        Frame("SwampBigCloud", 120, 48, _cloud(5, 5.0)),
        Frame("SwampBranchLeft", 120, 32, _branch),
        Frame("SwampBranchRight", 120, 32, W(_branch)),
        Frame("SwampDrop", 14, 20, _drop),
        Frame("SwampGrass", 140, 30, _grass),
        Frame("SwampGuard", 30, 120, _guard),
        Frame("SwampMonsterLeft", 48, 48, W(_swamp_monster)),
        Frame("SwampMonsterRight", 48, 48, _swamp_monster),
        Frame("SwampSlimeMonsterLeft", 48, 40, W(_slime_monster)),
        Frame("SwampSlimeMonsterRight", 48, 40, _slime_monster),
        Frame("SwampSmallCloud", 72, 30, _cloud(3, 6.0)),
        Frame("SwampSpit", 20, 14, _spit),
        Frame("SwampTreeTopLeft", 110, 72, W(_tree_top)),
        Frame("SwampTreeTopRight", 110, 72, _tree_top),
        Frame("SwampTreeTrunk", 19, 534, _trunk),
    ]
