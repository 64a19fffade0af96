"""Chapter-select images: the three chapter cards, the mystery card and its
pressed twin, the back sign, and Zub sitting on a post.
"""

import characters as C
import palette as P
from catalogue import image
from svgkit import OUTLINE, ellipse, group, path, rect, text
from vignettes import framed_card


def _card(scene, name, height, **kw):
    def draw(s):
        s.add(framed_card(s, 3, 2, 189, height - 8, scene, name, **kw))
    return draw


image("images/ChapterSelectMysticForestButton.png", 195, 221)(_card("forest", "Mystic Forest", 221, name_size=25))
image("images/ChapterSelectCastleButton.png", 195, 220)(_card("castle", "Castle", 220))
image("images/ChapterSelectSwampButton.png", 195, 220)(_card("swamp", "Swamp", 220))
image("images/ChapterSelectComingSoonButton.png", 195, 222)(_card("mystery", "Coming Soon", 222, lock=True,
                                                                 name_size=25))
image("images/ChapterSelectComingSoonButtonOver.png", 195, 222)(_card("mystery", "Coming Soon", 222, lock=True,
                                                                     name_size=25, pressed=True))


def back_sign(s, x, y, w, h, label_size):
    """A wooden arrow sign pointing left with "BACK" on it."""
    tip = h * 0.5
    d = (f"M{x},{y + h / 2} L{x + tip},{y} L{x + w - 8},{y} Q{x + w},{y} {x + w},{y + 8} L{x + w},{y + h - 8} "
         f"Q{x + w},{y + h} {x + w - 8},{y + h} L{x + tip},{y + h} Z")
    return group([
        path(d, fill=OUTLINE, opacity=0.3, transform="translate(0 4)"),
        path(d, fill=s.linear([P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK]), stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round"),
        path(f"M{x + tip},{y + h * 0.3} L{x + w - 14},{y + h * 0.3}", stroke=P.WOOD_GRAIN, stroke_width=2,
             opacity=0.6, stroke_linecap="round"),
        path(f"M{x + tip * 1.2},{y + h * 0.78} L{x + w - 20},{y + h * 0.78}", stroke=P.WOOD_GRAIN, stroke_width=2,
             opacity=0.6, stroke_linecap="round"),
        ellipse(x + w - 14, y + h / 2, 4, 4, fill="#d8d0c0", stroke=OUTLINE, stroke_width=2),
        text(x + tip + (w - tip) / 2 - 6, y + h / 2 + label_size * 0.35, "BACK", label_size),
    ])


@image("images/ChapterSelectBackButton.png", 171, 90)
def chapter_back(s):
    s.add(back_sign(s, 4, 10, 163, 70, 34))


@image("images/zub@2x.png", 87, 172)
def zub_on_post(s):
    s.add(ellipse(43.5, 166, 30, 5, fill=OUTLINE, opacity=0.3),
          rect(31, 84, 25, 84, 5, fill=s.linear([P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK], x2=1, y2=0),
               stroke=OUTLINE, stroke_width=3.5),
          path("M37,100 L37,150 M48,108 L48,160", stroke=P.WOOD_GRAIN, stroke_width=2, opacity=0.6,
               stroke_linecap="round"),
          rect(24, 78, 39, 12, 5, fill=P.WOOD, stroke=OUTLINE, stroke_width=3.5),
          C.place(C.zub(s, look=(-0.4, 0.2)), 43.5, 48, 0.6))


