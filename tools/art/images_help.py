"""The eight help screens: a night card with a title, a picture that shows
the idea, and a few words.

The five that the help panels also show ("HelpScreen2-1", "HelpScreen4-1" and
the three orb lessons) are square cards, 512 x 512, on an opaque square ground,
so they look the same in the panel and in the help deck. The three that only
the deck shows ("HelpScreen", "HelpJumpScreen", "HelpScreen2") are whole
640 x 960 screens with an opaque ground, so nothing of the panel beneath shows
through: the card, enlarged, and on the first page the keyboard and gamepad
controls in a large legend under it. The deck's close button stands at the
right, level with the card's top corner (x 562..638, y 202..298), so the
screens keep that corner free of anything that matters.
"""

import characters as C
import control_glyphs as K
import help_items as I
import palette as P
import scenery as S
import widgets as U
from catalogue import image
from images_popup import gold_title
from svgkit import OUTLINE, circle, group, line, path, rect

SIZE = 512
SCREEN_W, SCREEN_H = 640, 960
# The card on a whole screen: enlarged, centred across, below the deck's page bar.
SCREEN_CARD_K = 1.1


def card(s, title, lines, text_top=None, scene_bottom=None, backdrop=(), square=True):
    """Card frame, picture window (with an optional backdrop clipped into it), title and caption lines.
    A `square` card stands on an opaque square ground (the cards the help panels share)."""
    bottom = scene_bottom or 392
    clip = s.clip(rect(22, 82, SIZE - 44, bottom - 82, 18))
    s.add(rect(0, 0, SIZE, SIZE, fill=OUTLINE) if square else None,
          U.night_panel(s, 4, 4, SIZE - 8, SIZE - 8, r=34),
          group([S.sky(s, ("#2a4f73", "#3f7a8c", "#6aa8a0"), 22, 82, SIZE - 44, bottom - 82),
                 S.stars(s, 12, seed=len(title), x0=22, y0=82, x1=490, y1=200, opacity=0.6), *backdrop],
                clip_path=clip),
          rect(22, 82, SIZE - 44, bottom - 82, 18, fill="none", stroke=OUTLINE, stroke_width=3.5),
          gold_title(s, SIZE / 2, 62, title, 42))
    y = text_top or bottom + 38
    for text_line in lines:
        s.add(U.body_text(SIZE / 2, y, text_line, 25))
        y += 32


def screen(s, draw_card, card_top):
    """A whole deck page: the night ground, then the card drawn by `draw_card` (in the
    512 x 512 frame of a card), enlarged and placed with its top at `card_top`."""
    s.add(rect(0, 0, SCREEN_W, SCREEN_H, fill=s.linear([P.PANEL_TOP, P.PANEL_BOTTOM])),
          rect(10, 10, SCREEN_W - 20, SCREEN_H - 20, 26, fill="none", stroke=P.PANEL_TRIM, stroke_width=3,
               opacity=0.7),
          group([U.sparkle(x, y, r, opacity=0.4) for x, y, r in
                 ((60, 70, 8), (590, 90, 7), (40, 900, 9), (600, 880, 6), (320, 930, 5), (80, 520, 4))]))
    mark = s.mark()
    draw_card(s)
    x = (SCREEN_W - SIZE * SCREEN_CARD_K) / 2
    s.wrap(mark, transform=f"translate({x:.2f} {card_top}) scale({SCREEN_CARD_K})")


def zub(s, x, y, k=0.6, power=None, **face):
    return C.place(C.zub(s, body=P.ZUB_POWER[power] if power else None, **face), x, y, k)


# The first page: the card, then the controls legend below it, large enough to read on a phone.
FIRST_CARD_TOP = 52
LEGEND_K = 1.34


@image("images/HelpScreen.png", SCREEN_W, SCREEN_H)
def how_to_jump(s):
    def draw(s):
        card(s, "How to jump", ["Drag from Zub, then let go:", "Zub flies toward your finger!"], square=False)
        bottom = 392
        s.add(I.ground(s, 40, bottom - 40, 170),
              zub(s, 110, bottom - 76, eyes="open", look=(1, -0.6)),
              # the drag: a line from Zub to the finger, then the flight along the dotted arc
              line(128, bottom - 92, 355, 162, stroke="#ffffff", stroke_width=4, stroke_dasharray="10 8",
                   stroke_linecap="round", opacity=0.9),
              circle(110, bottom - 76, 40, fill="none", stroke="#8fdcff", stroke_width=3, opacity=0.8),
              U.dotted_arc(U.arc_points(150, bottom - 110, 435, bottom - 150, 120, 11), r=4, fill=P.ZUB_LIGHT),
              I.tap_rings(355, 162), I.hand(355, 162, k=0.9, rotate=-20),
              I.ground(s, 398, bottom - 120, 92))
    screen(s, draw, FIRST_CARD_TOP)
    card_bottom = FIRST_CARD_TOP + SIZE * SCREEN_CARD_K
    legend_h = 94 * LEGEND_K
    top = card_bottom + (SCREEN_H - 20 - card_bottom - legend_h) / 2
    mark = s.mark()
    controls_legend(s, 0)
    s.wrap(mark, transform=f"translate({SCREEN_W / 2 - SIZE / 2 * LEGEND_K:.2f} {top + 4 * LEGEND_K:.2f}) "
                           f"scale({LEGEND_K})")


def controls_legend(s, top):
    """Keyboard row, gamepad row, then the menu line: glyphs with a word or two each."""
    key, word = 20, 14
    kb, gp, menus = top + 15, top + 44, top + 73

    def lab(x, row_y, words):  # a word centred on its row
        return K.label(x, row_y + word * 0.36, words, word)

    s.add(rect(22, top - 4, SIZE - 44, 94, 14, fill="#0e0c2e", opacity=0.35),
          K.keyboard_icon(s, 44, kb, 30),
          lab(64, kb, "hold"), K.key_cap(s, 121, kb, 38, key, "Space"), K.key_cap(s, 162, kb, 38, key, "Enter"),
          lab(188, kb, "aim"), K.arrow_keys(s, 233, kb, 12), lab(256, kb, "let go"),
          [K.key_cap(s, 316 + i * 22, kb, key, key, str(i + 1)) for i in range(3)],
          lab(374, kb, "orbs"), K.key_cap(s, 424, kb, 28, key, "Esc"), lab(442, kb, "pause"))
    s.add(K.gamepad_icon(s, 44, gp, 32),
          lab(64, gp, "hold"), K.face_button(s, 114, gp, 9.5, "A"),
          lab(132, gp, "aim"), K.stick(s, 174, gp, 22), K.dpad(s, 204, gp, 22), lab(222, gp, "let go"),
          K.face_button(s, 311, gp, 9.5, "X"), K.face_button(s, 332, gp, 9.5, "Y"), K.shoulder(s, 356, gp, 22, 17),
          lab(374, gp, "orbs"), K.menu_button(s, 424, gp, 28, 16), lab(442, gp, "pause"))
    s.add(lab(34, menus, "In menus:"), K.arrow_keys(s, 124, menus, 11), K.stick(s, 160, menus, 20),
          K.dpad(s, 188, menus, 20), lab(204, menus, "move"),
          K.key_cap(s, 270, menus, 38, key, "Enter"), K.face_button(s, 304, menus, 9.5, "A"),
          lab(320, menus, "press"))


# The other deck-only pages: the card in the middle of the screen.
MIDDLE_CARD_TOP = (SCREEN_H - SIZE * SCREEN_CARD_K) / 2


@image("images/HelpJumpScreen.png", SCREEN_W, SCREEN_H)
def jumps_and_clock(s):
    def draw(s):
        card(s, "Jumps and time", ["Each jump uses one dot.", "Beat the 42-second clock!"], square=False)
        s.add(I.clock(s, 256, 140, k=1.3),
              I.ground(s, 60, 330, 130), zub(s, 125, 296, eyes="open", look=(0.6, -0.8)),
              I.jump_dots(125, 234, 3, used=1),
              U.arrow(200, 280, 300, 250, colour=P.ZUB_LIGHT, width=5),
              I.post(s, 380, 290, 392), zub(s, 380, 254, k=0.5, eyes="happy", mouth="grin"),
              I.jump_dots(380, 200, 3, used=2))
    screen(s, draw, MIDDLE_CARD_TOP)


@image("images/HelpScreen2.png", SCREEN_W, SCREEN_H)
def perches_and_orbs(s):
    def draw(s):
        card(s, "Perches and orbs", ["Land on ground, posts and blue", "platforms (jump up through them).",
                                     "3 green orbs open the red ring!"], scene_bottom=360, text_top=392,
             square=False)
        s.add(I.ground(s, 30, 320, 110), zub(s, 80, 288, k=0.45, eyes="open", look=(1, -1)),
              I.post(s, 170, 262, 360),
              I.blue_platform(s, 255, 230, 80),
              U.arrow(255, 300, 255, 206, colour="#8fdcff", width=4),
              group([U.orb(s, 150 + i * 40, 130, 13, "green") for i in range(3)]),
              path("M272,130 L300,130", stroke="#ffffff", stroke_width=4, stroke_linecap="round"),
              polygon_arrow(306, 130),
              I.red_ring(s, 380, 200, 46),
              I.goal(s, 380, 200, k=0.8))
    screen(s, draw, MIDDLE_CARD_TOP)


def polygon_arrow(x, y):
    return path(f"M{x},{y - 8} L{x + 12},{y} L{x},{y + 8} Z", fill="#ffffff", stroke=OUTLINE, stroke_width=2)


@image("images/HelpScreen2-1.png", SIZE, SIZE)
def castle_help(s):
    card(s, "The Castle", ["Boost arrows pull Zub in", "and fling it on. Portals send", "Zub out of their twin!"],
         scene_bottom=360, text_top=392, backdrop=[S.stone_wall(s, 0, 60, 512, 380, seed=3, row_h=34, opacity=0.45)])
    s.add(I.boost_arrow(s, 150, 200, rotate=-30),
          zub(s, 80, 280, k=0.45, eyes="surprise", mouth="o"),
          U.dotted_arc(U.arc_points(96, 258, 146, 214, 10, 4), r=4, fill=P.ZUB_LIGHT),
          U.dotted_arc(U.arc_points(168, 176, 220, 120, 10, 4), r=4, fill=P.ZUB_LIGHT),
          I.portal(s, 310, 280, 34), I.portal(s, 420, 140, 30),
          path("M335,255 Q390,230 405,170", fill="none", stroke="#e0b0ff", stroke_width=4, stroke_dasharray="8 8",
               stroke_linecap="round"),
          zub(s, 420, 200, k=0.35, eyes="happy", mouth="grin"))


@image("images/HelpScreen4-1.png", SIZE, SIZE)
def swamp_help(s):
    # What S1 asks: tap the yellow orb over Zub, throw across, and the guard between the
    # banks is gone for good (drawn faded, the throw's dots running through its place);
    # the clock under 10 and the alert over the resting Zub.
    card(s, "The Swamp", ["The yellow orb takes a guard", "away for good. Under 10 s,", "the alert warns: hurry!"],
         scene_bottom=360, text_top=392,
         backdrop=[S.water(s, 320, 370, (P.SWAMP["water"], P.SWAMP["water_dark"]), seed=2, x0=0, x1=512),
                   S.dead_tree(460, 330, 220, "#2a3028", lean=-0.05, seed=2)])
    s.add(I.ground(s, 40, 300, 120), zub(s, 100, 266, k=0.5, power="yellow", eyes="worried", mouth="open"),
          I.orb_box(s, 84, 184, ["yellow"], scale=0.8),
          I.tap_rings(84, 184, r=14), I.hand(90, 190, k=0.6, rotate=-15),
          I.alert(s, 150, 214, r=16),
          I.clock(s, 236, 124, label="9", k=0.8),
          group([I.yellow_guard(s, 290, 320, h=150)], opacity=0.3),
          U.sparkle(290, 200, 10), U.sparkle(276, 262, 7), U.sparkle(306, 292, 6),
          U.dotted_arc(U.arc_points(140, 262, 385, 262, 55, 9), r=4, fill="#ffe07a"),
          I.ground(s, 340, 300, 110),
          zub(s, 395, 266, k=0.4, power="yellow", eyes="happy", mouth="grin"))


def orb_lesson(s, colour, title, lines, result):
    card(s, title, lines, scene_bottom=360, text_top=392)
    box = {"blue": ["blue", "red", "yellow"], "red": ["red", "blue", "yellow"], "yellow": ["yellow", "blue", "red"]}
    s.add(I.ground(s, 40, 310, 130), zub(s, 105, 276, k=0.5, eyes="open", look=(0, -1)),
          I.orb_box(s, 105, 190, box[colour][:1], scale=0.9),
          I.tap_rings(105, 190, r=18), I.hand(112, 196, k=0.7, rotate=-15),
          U.arrow(180, 240, 236, 240, colour="#ffffff", width=5))
    s.add(*result)


@image("images/HelpScreenBlueOrb.png", SIZE, SIZE)
def blue_orb(s):
    orb_lesson(s, "blue", "Blue orb", ["Tap the blue orb above Zub:", "a gentle, precise jump that",
                                       "passes through blue platforms."],
               [I.blue_platform(s, 370, 200, 120),
                zub(s, 370, 250, k=0.5, power="blue", eyes="happy", mouth="grin"),
                U.dotted_arc([(370, 310 - i * 22) for i in range(2)] + [(370, 150), (370, 128)], r=4,
                             fill="#8fdcff")])


@image("images/HelpScreenRedOrb.png", SIZE, SIZE)
def red_orb(s):
    orb_lesson(s, "red", "Red orb", ["Tap the red orb:", "Zub smashes through", "one red obstacle."],
               [I.red_block(s, 400, 220, 80, broken=True),
                zub(s, 350, 230, k=0.5, power="red", eyes="open", look=(1, 0), mouth="grin"),
                I.red_block(s, 440, 320, 40)])


@image("images/HelpScreenYellowOrb.png", SIZE, SIZE)
def yellow_orb(s):
    orb_lesson(s, "yellow", "Yellow orb", ["Tap the yellow orb:", "Zub slips past", "one yellow obstacle."],
               [group([I.yellow_guard(s, 380, 330, h=180)], opacity=0.45),
                zub(s, 390, 220, k=0.5, power="yellow", eyes="happy", mouth="grin"),
                U.sparkle(430, 170, 10), U.sparkle(340, 280, 8)])
