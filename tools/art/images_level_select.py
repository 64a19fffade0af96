"""Level-select images: the chapter icons shown above the grid, the open and
locked level buttons, the two stars, the back button and the grid's mask.
"""

import palette as P
import widgets as U
from catalogue import image
from images_chapter_select import back_sign
from svgkit import OUTLINE, circle, group, rect
from vignettes import framed_card

for _asset, _scene, _name in (("images/ForestIcon.png", "forest", "Mystic Forest"),
                              ("images/CastleIcon.png", "castle", "Castle"),
                              ("images/SwampIcon.png", "swamp", "Swamp"),
                              ("images/ComingSoonIcon.png", "mystery", "???")):
    def _icon(s, scene=_scene, name=_name):
        s.add(framed_card(s, 3, 2, 213, 154, scene, name, ribbon_h=36, name_size=25))
    image(_asset, 219, 162)(_icon)


def level_ball(s, locked):
    """The round level button: a gold (or stone) rim around a plain dark centre for the number."""
    cx, cy, r = 43, 42.5, 39
    rim = [P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK] if not locked else [P.STONE_LIGHT, P.STONE, P.STONE_DARK]
    centre = ["#4a5ac0", "#28307a"] if not locked else ["#5a5f70", "#3a3e4c"]
    parts = [circle(cx, cy + 3, r, fill=OUTLINE, opacity=0.35),
             circle(cx, cy, r, fill=s.linear(rim), stroke=OUTLINE, stroke_width=3.5),
             circle(cx, cy, r * 0.76, fill=s.linear(centre), stroke=OUTLINE, stroke_width=3),
             circle(cx, cy + r * 0.05, r * 0.66, fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.12),
             rect(cx - r * 0.45, cy - r * 0.62, r * 0.9, r * 0.22, r * 0.11, fill="#ffffff", opacity=0.18)]
    if locked:
        parts.append(U.padlock(s, cx, cy - 2, 30))
    return group(parts)


@image("images/LevelSelectUnlockedLevel.png", 86, 87)
def unlocked_level(s):
    s.add(level_ball(s, locked=False))


@image("images/LevelSelectLockedLevel.png", 86, 87)
def locked_level(s):
    s.add(level_ball(s, locked=True))


@image("images/LevelSelectNoStar.png", 32, 32)
def no_star(s):
    s.add(U.star(s, 16, 17, 14.5, filled=False))


@image("images/LevelSelectStar.png", 32, 32)
def gold_star(s):
    s.add(U.star(s, 16, 17, 14.5, filled=True))


@image("images/LevelSelectBackButton.png", 100, 60)
def level_back(s):
    s.add(back_sign(s, 3, 6, 94, 46, 22))


@image("images/mask.png", 640, 1000)
def grid_mask(s):
    # White where the grid shows, black where it is hidden, with a soft fade
    # of 60 units at the top and 90 at the bottom.
    fade = s.linear([(0, "#000000"), (0.06, "#ffffff"), (0.91, "#ffffff"), (1, "#000000")])
    s.add(rect(0, 0, 640, 1000, fill=fade))
