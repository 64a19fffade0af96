"""Castle frames: wooden platforms, posts and their stands, spikes, the bomb,
birds and feathers, the boost arrow and wood chips.

The castle palette is stone greys and warm torchlight: oak and iron for the
perches, cold steel for the spikes, an ember glow on the boost arrow.
"""

import math

from sheet_forest import mirrored
from sheet_frame import Frame
from sheet_svg import INK, OUTLINE, fmt, smooth_closed, sparkle, wood_plank

STONE = ("#c9c4bc", "#8d8780", "#55504b")
IRON = ("#9aa0a8", "#5b6068", "#2c3036")
EMBER = ("#fff2b0", "#ffb347", "#e0601a")


def _rivet(svg, x, y, r=1.4):
    svg.circle(x, y, r, fill=IRON[1], stroke=OUTLINE, stroke_width=0.6)
    svg.circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill="#d8dde2")


def _wood_platform(svg):
    """A plank bolted to the wall on its left end."""
    w, h = svg.w, svg.h
    wood_plank(svg, 6, 3, w - 8, h - 7, seed=1.0, rx=4)
    # the iron wall plate and strap on the left
    svg.rect(1, 1, 8, h - 2, rx=2, fill=svg.linear([(0, IRON[0]), (1, IRON[2])]), stroke=OUTLINE,
             stroke_width=1.2)
    svg.rect(8, 6, 18, h - 13, rx=1.5, fill=IRON[1], stroke=OUTLINE, stroke_width=1)
    for y in (6, h - 7):
        _rivet(svg, 5, y)
    _rivet(svg, 20, h / 2 - 0.5)
    # a second strap near the free end
    svg.rect(w - 26, 3, 6, h - 7, fill=IRON[1], stroke=OUTLINE, stroke_width=1)
    _rivet(svg, w - 23, h / 2 - 0.5, 1.2)


def _wooden_post(svg):
    w, h = svg.w, svg.h
    wood_plank(svg, 3, 6, w - 6, h - 7, seed=2.0, rx=3)
    # a flat cap to stand on
    svg.rect(1, 1, w - 2, 8, rx=2.5, fill=svg.linear([(0, "#d9a062"), (1, "#8a5426")]), stroke=OUTLINE,
             stroke_width=1.3)
    svg.line(4, 3, w - 4, 3, stroke="#ffd9a0", stroke_width=1, opacity="0.8", stroke_linecap="round")
    for y in (30, h - 24):
        svg.rect(2, y, w - 4, 6, fill=IRON[1], stroke=OUTLINE, stroke_width=1)
        _rivet(svg, w / 2, y + 3, 1.2)


def _stand(guard):
    """A bracket jutting from the left wall that carries a platform above it."""
    def draw(svg):
        w, h = svg.w, svg.h
        if guard:
            # a stone corbel with a torch sconce
            pts = [(1, 2), (w - 2, 2), (w - 2, 12), (w * 0.45, h * 0.55), (10, h - 2), (1, h - 2)]
            svg.polygon(pts, fill=svg.linear([(0, STONE[0]), (1, STONE[2])]), stroke=OUTLINE, stroke_width=1.5,
                        stroke_linejoin="round")
            for y in (16, 32, 48):
                svg.line(1, y, min(w - 2, (h - y) * 0.75), y, stroke=STONE[2], stroke_width=1)
            svg.line(18, 2, 18, 16, stroke=STONE[2], stroke_width=1)
            svg.line(10, 16, 10, 32, stroke=STONE[2], stroke_width=1)
            svg.line(w - 2, 12, w - 2, 2, stroke=OUTLINE, stroke_width=1)
            # torch: an iron cup and its flame
            tx, ty = 12, h * 0.62
            svg.circle(tx, ty - 8, 7, fill=EMBER[1], opacity="0.5", filter=svg.blur(2))
            svg.polygon([(tx - 4, ty - 2), (tx + 4, ty - 2), (tx + 2, ty + 4), (tx - 2, ty + 4)], fill=IRON[1],
                        stroke=OUTLINE, stroke_width=0.9)
            svg.path(smooth_closed([(tx - 3.5, ty - 2), (tx - 2, ty - 8), (tx, ty - 13), (tx + 2.5, ty - 7),
                                    (tx + 3.5, ty - 2)], tension=0.8),
                     fill=svg.linear([(0, EMBER[0]), (1, EMBER[2])], x1=0, y1=1, x2=0, y2=0), stroke="#a03a0a",
                     stroke_width=0.7)
        else:
            # an oak brace: a wall board, a top arm and a diagonal strut
            wood_plank(svg, 1, 1, 9, h - 2, seed=3.0, rx=2)
            wood_plank(svg, 6, 2, w - 7, 9, seed=4.0, rx=2)
            svg.path(f"M8,{fmt(h - 12)} L{fmt(w - 10)},11 L{fmt(w - 4)},13 L12,{fmt(h - 6)}Z",
                     fill=svg.linear([(0, "#c98a4b"), (1, "#6b3d1a")]), stroke=OUTLINE, stroke_width=1.3,
                     stroke_linejoin="round")
            for x, y in ((5, 8), (5, h - 9), (w - 8, 6.5)):
                _rivet(svg, x, y)
    return draw


def _spikes(svg):
    w, h = svg.w, svg.h
    count = 9
    step = (w - 4) / count
    for i in range(count):
        x = 2 + i * step
        tip = (x + step / 2, 2)
        svg.polygon([(x, h - 8), tip, (x + step, h - 8)], fill=svg.linear([(0, "#f2f6fa"), (1, IRON[1])],
                                                                              x1=0, y1=0, x2=1, y2=0),
                    stroke=OUTLINE, stroke_width=1.2, stroke_linejoin="round")
        svg.line(tip[0], tip[1] + 2, x + step * 0.3, h - 9, stroke="#ffffff", stroke_width=0.8, opacity="0.8")
        # a glint of blood-red on every other tip, so they read as deadly
        if i % 2 == 0:
            svg.polygon([(tip[0] - 1.4, 6.5), tip, (tip[0] + 1.4, 6.5)], fill="#c0182a")
    svg.rect(1, h - 9, w - 2, 8, rx=2, fill=svg.linear([(0, STONE[1]), (1, STONE[2])]), stroke=OUTLINE,
             stroke_width=1.3)
    for x in range(8, w - 4, 14):
        _rivet(svg, x, h - 5, 1.2)


def _bomb(svg):
    cx, cy, r = 17, 26, 14.5
    svg.circle(cx, cy, r, fill=svg.radial([(0, "#6a6f78"), (0.5, "#2c3036"), (1, "#101216")], cx=0.35, cy=0.3,
                                           r=0.75), stroke=OUTLINE, stroke_width=1.5)
    svg.ellipse(cx - 5, cy - 6, 4.5, 2.8, fill="#ffffff", opacity="0.45", transform=f"rotate(-35 {cx - 5} {cy - 6})")
    svg.rect(cx - 5, cy - r - 3.5, 10, 6, rx=1.5, fill=IRON[0], stroke=OUTLINE, stroke_width=1.1)
    svg.path(f"M{cx},{fmt(cy - r - 3.5)} Q{cx + 2},{fmt(cy - r - 10)} {cx + 8},{fmt(cy - r - 9)}", fill="none",
             stroke="#a88a5a", stroke_width=1.8, stroke_linecap="round")
    sx, sy = cx + 9.5, cy - r - 9.5
    svg.circle(sx, sy, 4.5, fill=EMBER[1], opacity="0.6", filter=svg.blur(1.2))
    sparkle(svg, sx, sy, 4.2, color="#fff2a0")
    sparkle(svg, sx, sy, 2.2, color="#ffffff")


def _bird(svg):
    """A castle crow facing right, wings up."""
    body = svg.radial([(0, "#7a8090"), (0.6, "#3c4150"), (1, "#1c1f28")], cx=0.4, cy=0.3)
    # back wing
    svg.path(smooth_closed([(16, 16), (10, 4), (20, 1.5), (24, 12)], tension=0.7), fill="#2c303c", stroke=OUTLINE,
             stroke_width=1.1, stroke_linejoin="round")
    # tail
    svg.polygon([(10, 20), (1, 16), (2, 24), (9, 25)], fill="#2c303c", stroke=OUTLINE, stroke_width=1.1,
                stroke_linejoin="round")
    svg.ellipse(20, 21, 12, 8.5, fill=body, stroke=OUTLINE, stroke_width=1.3)
    svg.circle(31, 15, 7, fill=body, stroke=OUTLINE, stroke_width=1.3)
    svg.polygon([(37, 13), (43, 16.5), (37, 18.5)], fill="#ffb02a", stroke=OUTLINE, stroke_width=1,
                stroke_linejoin="round")
    svg.circle(32.5, 13.5, 2.4, fill="#ffe680", stroke=OUTLINE, stroke_width=0.6)
    svg.circle(33, 13.7, 1.1, fill=INK)
    svg.line(29.5, 10.5, 35.5, 12, stroke=OUTLINE, stroke_width=1.4, stroke_linecap="round")
    # front wing raised
    svg.path(smooth_closed([(15, 18), (20, 5), (30, 1.5), (27, 12), (22, 20)], tension=0.7),
             fill="#454b5c", stroke=OUTLINE, stroke_width=1.2, stroke_linejoin="round")
    svg.path("M20,8 L24,15 M24,5 L25,13", stroke="#23262f", stroke_width=0.7)
    for x in (18, 23):
        svg.path(f"M{x},28.5 l-1,3 M{x},28.5 l1.5,3", stroke="#d08a1a", stroke_width=1, stroke_linecap="round")


def _feather(svg):
    w, h = svg.w, svg.h
    pts = [(w / 2, 1), (w - 2, h * 0.35), (w * 0.7, h - 6), (w / 2, h - 4), (w * 0.3, h - 6), (2, h * 0.3)]
    svg.path(smooth_closed(pts, tension=0.8), fill=svg.linear([(0, "#9aa2b4"), (1, "#3c4150")]), stroke=OUTLINE,
             stroke_width=1, stroke_linejoin="round")
    svg.path(f"M{fmt(w / 2 + 1)},2 Q{fmt(w / 2 - 1)},{fmt(h / 2)} {fmt(w / 2 - 2)},{fmt(h - 0.5)}", fill="none",
             stroke="#e0e4ec", stroke_width=0.9)
    for y in (9, 14, 19):
        svg.line(w / 2, y, w - 3, y - 3, stroke="#2c303c", stroke_width=0.6)


def _boost_arrow(svg):
    """A glowing arrow pointing straight up (rotation 0)."""
    w, h = svg.w, svg.h
    c = w / 2
    svg.ellipse(c, h / 2, w * 0.45, h * 0.46, fill=EMBER[1], opacity="0.35", filter=svg.blur(2.5))
    arrow = [(c, 2), (w - 2, 24), (w - 12, 24), (w - 12, h - 3), (12, h - 3), (12, 24), (2, 24)]
    svg.polygon(arrow, fill=svg.linear([(0, EMBER[0]), (0.5, EMBER[1]), (1, EMBER[2])]), stroke=OUTLINE,
                stroke_width=1.8, stroke_linejoin="round")
    for y in (30, 40, 50):
        svg.polyline([(c - 6, y + 4), (c, y - 1), (c + 6, y + 4)], fill="none", stroke="#fff6d0",
                     stroke_width=2.2, stroke_linecap="round", stroke_linejoin="round", opacity="0.9")
    svg.polyline([(c - 12, 21), (c, 7), (c + 12, 21)], fill="none", stroke="#fffbe8", stroke_width=1.6,
                 stroke_linecap="round", stroke_linejoin="round")


def _wood_chips(svg):
    chips = [((4, 16), (16, 10), (18, 14), (7, 21)), ((20, 20), (34, 16), (35, 20), (22, 23)),
             ((22, 4), (30, 2), (33, 11), (26, 12)), ((8, 6), (13, 3), (15, 7), (10, 9))]
    for i, pts in enumerate(chips):
        svg.polygon(pts, fill=svg.linear([(0, "#e0a868"), (1, "#8a5426")]), stroke=OUTLINE, stroke_width=1,
                    stroke_linejoin="round")
        a, b = pts[0], pts[2]
        svg.line(a[0] + 1, a[1], b[0] - 1, b[1], stroke="#6b3d1a", stroke_width=0.5, opacity="0.7")


def frames():
    W = mirrored
    return [
        Frame("CastleBirdLeft", 44, 32, W(_bird)),
        Frame("CastleBirdRight", 44, 32, _bird),
        Frame("CastleBomb", 36, 42, _bomb),
        Frame("CastleBoostArrow", 40, 60, _boost_arrow),
        Frame("CastleFeatherLeft", 14, 30, W(_feather)),
        Frame("CastleFeatherRight", 14, 30, _feather),
        Frame("CastleGuardPlatformStandLeft", 44, 70, _stand(True)),
        Frame("CastleGuardPlatformStandRight", 44, 70, W(_stand(True))),
        Frame("CastlePlatformStandLeft", 40, 64, _stand(False)),
        Frame("CastlePlatformStandRight", 40, 64, W(_stand(False))),
        Frame("CastleSpikes", 100, 30, _spikes),
        Frame("CastleWoodChips", 40, 24, _wood_chips),
        Frame("CastleWoodPlatformLeft", 120, 30, _wood_platform),
        Frame("CastleWoodPlatformRight", 120, 30, W(_wood_platform)),
        Frame("CastleWoodenPost", 30, 120, _wooden_post),
    ]
