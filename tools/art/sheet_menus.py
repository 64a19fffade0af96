"""Level-select and chapter-select frames: back buttons, level tiles (open and
locked), stars, page dots and the four chapter buttons.

Level tiles are left blank in the middle so the level number can be drawn
over them. Chapter buttons carry a small picture of their chapter and its
name, set in the game's display font.
"""


from sheet_forest import round_button
from sheet_frame import Frame
from sheet_svg import OUTLINE, fluffy, fmt, glossy_orb, sparkle, star_points

GOLD = ("#fff4a8", "#ffc928", "#c47a08")


def _back_icon(svg, c):
    svg.polygon([(c - 8, c), (c + 1, c - 8), (c + 1, c - 3.5), (c + 8, c - 3.5), (c + 8, c + 3.5), (c + 1, c + 3.5),
                 (c + 1, c + 8)], fill="#2f5a3a", stroke="#2f5a3a", stroke_width=1.2, stroke_linejoin="round")


def _level_back(svg):
    round_button(svg, _back_icon)


def _chapter_back(svg):
    round_button(svg, _back_icon, rim=("#9fd0ff", "#2f5fa8"), face=("#f6fbff", "#c8dcf0"), ring="#24487a")


def _ball(light):
    def draw(svg):
        c = svg.w / 2
        if light:
            glossy_orb(svg, c, c, 6, "#ffffff", "#e8f6ff", "#8cc8ee", glow="#ffffff")
        else:
            glossy_orb(svg, c, c, 6, "#7a8aa8", "#3a4668", "#1a2038")
    return draw


def _star(filled):
    def draw(svg):
        c = svg.w / 2
        pts = star_points(c, c + 1, 10, 4.6)
        if filled:
            svg.polygon(pts, fill=svg.radial([(0, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])], cx=0.4, cy=0.35),
                        stroke=OUTLINE, stroke_width=1.3, stroke_linejoin="round")
            sparkle(svg, c - 3, c - 2, 2.4, color="#ffffff")
        else:
            svg.polygon(pts, fill="#4a5068", opacity="0.55", stroke=OUTLINE, stroke_width=1.3,
                        stroke_linejoin="round")
            svg.polygon(star_points(c, c + 1, 6, 2.8), fill="none", stroke="#9aa2b8", stroke_width=0.8,
                        stroke_linejoin="round")
    return draw


def _tile(svg, top, bottom, edge):
    w = svg.w
    svg.rect(3, 5, w - 6, w - 6, rx=11, fill="#1e2a30", opacity="0.35")
    svg.rect(2, 2, w - 4, w - 6, rx=11, fill=svg.linear([(0, top), (1, bottom)]), stroke=OUTLINE,
             stroke_width=1.7)
    svg.rect(6, 5, w - 12, w - 14, rx=8, fill="none", stroke=edge, stroke_width=1.2, opacity="0.8")
    svg.ellipse(w * 0.34, 10, 9, 3.2, fill="#ffffff", opacity="0.45")


def _unlocked(svg):
    _tile(svg, "#b8f08a", "#3f9a4c", "#eaffd0")
    for x, y in ((9, 38), (39, 37)):
        sparkle(svg, x, y, 2.6, color="#fffbe0")


def _locked(svg):
    w = svg.w
    _tile(svg, "#a8a4b4", "#5a5668", "#d8d4e4")
    c = w / 2
    svg.path(f"M{c - 7},{fmt(22)} L{c - 7},{fmt(16)} A7,7 0 0 1 {c + 7},16 L{c + 7},22", fill="none", stroke=OUTLINE,
             stroke_width=5)
    svg.path(f"M{c - 7},{fmt(22)} L{c - 7},{fmt(16)} A7,7 0 0 1 {c + 7},16 L{c + 7},22", fill="none",
             stroke="#c8ccd6", stroke_width=2.6)
    svg.rect(c - 11, 21, 22, 17, rx=3.5, fill=svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]),
             stroke=OUTLINE, stroke_width=1.5)
    svg.circle(c, 28, 2.6, fill="#3a2a10")
    svg.path(f"M{c - 1.2},29 L{c + 1.2},29 L{c + 1.6},34 L{c - 1.6},34Z", fill="#3a2a10")


def _chapter_button(label, top, bottom, picture, size=11):
    def draw(svg):
        w, h = svg.w, svg.h
        svg.rect(2, 4, w - 4, h - 5, rx=14, fill="#1e2a30", opacity="0.35")
        svg.rect(1.5, 1.5, w - 3, h - 5, rx=14, fill=svg.linear([(0, top), (1, bottom)]), stroke=OUTLINE,
                 stroke_width=1.6)
        svg.ellipse(w * 0.5, 8, w * 0.36, 3.2, fill="#ffffff", opacity="0.35")
        picture(svg, 18, h / 2 - 1.5)
        svg.text(56, h / 2 + 2.5, label, size, fill="#ffffff", stroke=OUTLINE, stroke_width=2.2,
                 paint_order="stroke", stroke_linejoin="round")
    return draw


def _forest_picture(svg, x, y):
    svg.rect(x - 1.5, y + 1, 3, 9, fill="#6e5240", stroke=OUTLINE, stroke_width=0.8)
    svg.path(fluffy(x, y - 3, 10, 8.5, 7, 0.12), fill=svg.radial([(0, "#b6ee8a"), (1, "#2f7d45")], cx=0.4, cy=0.3),
             stroke=OUTLINE, stroke_width=1.1)


def _castle_picture(svg, x, y):
    svg.path(f"M{x - 10},{y + 11} L{x - 10},{y - 6} L{x - 7},{y - 6} L{x - 7},{y - 3} L{x - 4},{y - 3} L{x - 4},"
             f"{y - 6} L{x - 1.5},{y - 6} L{x - 1.5},{y - 11} L{x + 1.5},{y - 11} L{x + 1.5},{y - 6} L{x + 4},{y - 6} "
             f"L{x + 4},{y - 3} L{x + 7},{y - 3} L{x + 7},{y - 6} L{x + 10},{y - 6} L{x + 10},{y + 11}Z",
             fill=svg.linear([(0, "#d4cfc6"), (1, "#6e6862")]), stroke=OUTLINE, stroke_width=1.1,
             stroke_linejoin="round")
    svg.path(f"M{x - 3},{y + 11} L{x - 3},{y + 4} A3,3 0 0 1 {x + 3},{y + 4} L{x + 3},{y + 11}Z", fill="#3a2a20")
    svg.circle(x, y - 1, 2.6, fill="#ffb347", opacity="0.8", filter=svg.blur(0.8))
    svg.polygon([(x + 1.5, y - 11), (x + 7, y - 9.5), (x + 1.5, y - 8)], fill="#e0401a", stroke=OUTLINE,
                stroke_width=0.6)


def _swamp_picture(svg, x, y):
    svg.ellipse(x, y + 8, 11, 3.5, fill="#5a7a6a", stroke=OUTLINE, stroke_width=1)
    for dx, hh in ((-6, 14), (-1, 18), (5, 12)):
        svg.line(x + dx, y + 7, x + dx + 1, y + 7 - hh, stroke=OUTLINE, stroke_width=2.4, stroke_linecap="round")
        svg.line(x + dx, y + 7, x + dx + 1, y + 7 - hh, stroke="#9ab84a", stroke_width=1.1, stroke_linecap="round")
    svg.rect(x - 2.6, y - 11, 4.4, 7, rx=2.2, fill="#6a3a2a", stroke=OUTLINE, stroke_width=0.7)
    svg.circle(x + 6, y - 6, 1.6, fill="#e0a0ff")


def _soon_picture(svg, x, y):
    svg.circle(x, y, 10, fill=svg.radial([(0, "#fff6c0"), (1, "#c4a8e0")], cx=0.4, cy=0.35), stroke=OUTLINE,
               stroke_width=1.3)
    svg.path(f"M{x - 3.6},{y - 3} Q{x - 3.5},{y - 7.5} {x},{y - 7.5} Q{x + 4},{y - 7.5} {x + 4},{y - 3.5} "
             f"Q{x + 4},{y - 0.5} {x},{y + 1} L{x},{y + 3}", fill="none", stroke="#5a3a8a", stroke_width=2.4,
             stroke_linecap="round", stroke_linejoin="round")
    svg.circle(x, y + 6.2, 1.5, fill="#5a3a8a")


def frames():
    return [
        Frame("LevelSelectBackButton", 40, 40, _level_back),
        Frame("LevelSelectDarkBall", 16, 16, _ball(False)),
        Frame("LevelSelectLightBall", 16, 16, _ball(True)),
        Frame("LevelSelectLockedLevel", 48, 48, _locked),
        Frame("LevelSelectNoStar", 22, 22, _star(False)),
        Frame("LevelSelectStar", 22, 22, _star(True)),
        Frame("LevelSelectUnlockedLevel", 48, 48, _unlocked),
        Frame("ChapterSelectBackButton", 40, 40, _chapter_back),
        Frame("ChapterSelectCastleButton", 84, 42,
              _chapter_button("Castle", "#c8c2ba", "#6a645e", _castle_picture, 13)),
        Frame("ChapterSelectComingSoonButton", 84, 42,
              _chapter_button("Coming soon", "#b8a8d0", "#5a4a7a", _soon_picture, 8.4)),
        Frame("ChapterSelectMysticForestButton", 84, 42,
              _chapter_button("Mystic Forest", "#9ee08a", "#2f7d45", _forest_picture, 8.2)),
        Frame("ChapterSelectSwampButton", 84, 42,
              _chapter_button("Swamp", "#a8b890", "#4a5a4a", _swamp_picture, 13)),
    ]
