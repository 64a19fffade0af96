"""The intro's images: the story caption, Grum, and the crowd of monsters that
sweeps up across the screen.
"""

import characters as C
import palette as P
import widgets as U
from catalogue import image
from svgkit import OUTLINE, group, path, text

STORY = ("Grum's monsters stole", "the forest's light!", "Help Zub hop home.")


@image("images/Text.png", 536, 241)
def caption(s):
    # A parchment scroll with rolled ends.
    paper = s.linear(["#fff6dc", "#f3dfb0", "#e0c48a"])
    roll = s.linear(["#e8cf96", "#b8904e"], x2=1, y2=0)
    s.add(path("M40,30 Q268,10 496,30 L496,211 Q268,231 40,211 Z", fill=paper, stroke=OUTLINE, stroke_width=5,
               stroke_linejoin="round"))
    for x in (26, 510):
        s.add(path(f"M{x - 16},24 Q{x},14 {x + 16},24 L{x + 16},217 Q{x},227 {x - 16},217 Z", fill=roll,
                   stroke=OUTLINE, stroke_width=4.5))
    s.add(text(268, 84, STORY[0], 40, fill="#5a2a6a", stroke="#fff6dc", stroke_width=3),
          text(268, 134, STORY[1], 40, fill="#5a2a6a", stroke="#fff6dc", stroke_width=3),
          text(268, 190, STORY[2], 42, fill=s.linear([P.ZUB_MID, P.ZUB_DARK]), stroke=OUTLINE, stroke_width=6),
          U.sparkle(470, 60, 10, fill=P.GOLD), U.sparkle(70, 180, 8, fill=P.GOLD))


@image("images/GrumIntroGrum.png", 486, 607)
def grum(s):
    s.add(C.place(C.grum(s), 243, 300, 1.0))


@image("images/GrumIntroMonsters.png", 633, 557)
def monsters(s):
    # Three rows of the three monsters, flying up with the stolen light.
    crowd = ((1, 135, 120, 1.15, -8), (2, 320, 90, 1.3, 0), (3, 520, 130, 1.2, 10),
             (2, 170, 300, 1.0, 6), (3, 330, 280, 1.1, -6), (1, 500, 320, 1.05, 4),
             (3, 90, 460, 0.95, 8), (1, 300, 460, 1.0, -10), (2, 520, 480, 1.0, 0))
    s.add(group([C.place(C.monster(s, kind), x, y, k, rotate=r) for kind, x, y, k, r in crowd]))
