"""Main menu, credits and splash images: the moon, the title, the menu box,
its buttons and sound labels, the maker's logo and the credits card.
"""

import characters as C
import palette as P
import scenery as S
import widgets as U
from catalogue import image
from svgkit import BODY_FONT, OUTLINE, circle, group, path, rect, text


@image("images/moonandclouds.png", 282, 207.5)
def moon_and_clouds(s):
    s.add(S.moon(s, 120, 92, 58),
          S.cloud(s, 190, 150, 170, 62, shade="#b9c2ea"),
          S.cloud(s, 70, 176, 130, 46, shade="#aab4e2", opacity=0.95),
          U.sparkle(240, 40, 9), U.sparkle(30, 30, 6, opacity=0.8))


def title_letters(s, cx, baseline, size):
    """The word "Zub" in chunky teal letters with a gold rim light."""
    fill = s.linear([P.ZUB_LIGHT, P.ZUB_MID, P.ZUB_DARK])
    return group([
        text(cx + size * 0.03, baseline + size * 0.05, "Zub", size, fill=OUTLINE, stroke_width=size * 0.2),
        text(cx, baseline, "Zub", size, fill=fill, stroke_width=size * 0.16),
        text(cx - size * 0.02, baseline - size * 0.03, "Zub", size, fill="none", stroke="#ffffff",
             stroke_width=size * 0.025, opacity=0.5),
    ])


@image("images/MainMenuZubText.png", 301, 257)
def title(s):
    s.add(circle(150, 140, 130, fill=s.radial([(0, "#b0f4ff", 0.35), (1, "#b0f4ff", 0)])),
          title_letters(s, 138, 222, 124),
          C.place(C.zub(s, look=(-0.5, 0.6), mouth="grin"), 238, 80, 0.78, rotate=10),
          U.sparkle(36, 60, 11), U.sparkle(276, 176, 8), U.sparkle(60, 236, 7, opacity=0.8))


@image("images/MainMenuBox.png", 171, 159)
def menu_box(s):
    # A wooden crate: frame, two boards, corner brackets. The play button sits on
    # the upper board and the sound label on the lower one.
    s.add(rect(4, 10, 163, 146, 16, fill=OUTLINE, opacity=0.3),
          rect(3, 3, 165, 150, 16, fill=s.linear([P.WOOD, P.WOOD_DARK]), stroke=OUTLINE, stroke_width=5),
          U.wood_plank(s, 14, 12, 143, 76, r=12),
          U.wood_plank(s, 14, 96, 143, 48, r=12),
          group([circle(x, y, 4.5, fill="#d8d0c0", stroke=OUTLINE, stroke_width=2) for x, y in
                 ((12, 12), (159, 12), (12, 145), (159, 145))]))


@image("images/mainMenuPlayButton.png", 100, 50)
def play_button(s):
    s.add(U.pill(s, 3, 3, 94, 42, "green", "PLAY", size=26))


@image("images/creditsButton.png", 40, 40)
def credits_button(s):
    s.add(U.round_button(s, 20, 19, 17, "blue", "info"))


@image("images/closeButton.png", 40, 40)
def close_button(s):
    s.add(U.round_button(s, 20, 19, 17, "red", "close"))


def sound_label(s, w, state, on):
    """ "SOUND: ON" / "SOUND: OFF" on a small dark capsule."""
    return group([rect(2, 2, w - 4, 26, 13, fill="#1d1a4a", fill_opacity=0.75, stroke=OUTLINE, stroke_width=2.5),
                  text(w / 2 - 16, 22, "SOUND:", 17, fill=P.TEXT_LIGHT, stroke_width=3),
                  text(w - 10, 22, state, 17, fill=P.BUTTON["green"][0] if on else P.BUTTON["red"][0],
                       anchor="end", stroke_width=3)])


@image("images/soundOn.png", 125, 30)
def sound_on(s):
    s.add(sound_label(s, 125, "ON", True))


@image("images/soundOff.png", 133, 30)
def sound_off(s):
    s.add(sound_label(s, 133, "OFF", False))


@image("images/QUORVA_Logo.png", 415, 190)
def maker_logo(s):
    # The mark: a little gold planet with an orbit and a spark.
    gold = s.linear([P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK])
    orbit = "M22,112 Q70,150 150,100 Q190,70 165,56"
    s.add(circle(85, 92, 70, fill=s.radial([(0, "#ffffff", 0.25), (1, "#ffffff", 0)])),
          circle(85, 92, 42, fill=gold, stroke=OUTLINE, stroke_width=6),
          path("M58,80 A30,30 0 0 1 92,60", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
               opacity=0.6),
          path(orbit, fill="none", stroke=OUTLINE, stroke_width=13, stroke_linecap="round"),
          path(orbit, fill="none", stroke=P.ZUB_LIGHT, stroke_width=6, stroke_linecap="round"),
          U.sparkle(166, 52, 15, fill="#ffffff"),
          text(296, 110, "QUORVA", 46, fill="#ffffff", stroke_width=8, letter_spacing=1),
          text(296, 146, "games with heart", 21, fill=P.GOLD_LIGHT, font=BODY_FONT, stroke_width=4))


CREDIT_LINES = (
    ("Made with free software", 17, P.TEXT_GOLD),
    ("SDL2 \u00b7 Box2D \u00b7 libmpg123 \u00b7 nlohmann-json \u00b7 pugixml", 16, P.TEXT_LIGHT),
    ("FluidSynth and its GM sound font \u00b7 SoX \u00b7 LAME", 16, P.TEXT_LIGHT),
    ("Fonts: DejaVu \u00b7 Leckerli One \u00b7 Lobster \u00b7 Cabin Sketch", 16, P.TEXT_LIGHT),
    ("Thank you to everyone who makes them!", 15, "#bfe8ff"),
)


@image("images/creditsText.png", 495, 190)
def credits_text(s):
    s.add(U.night_panel(s, 3, 3, 489, 184, r=22),
          text(247.5, 46, "Game by the Zub team", 27, fill=P.TEXT_GOLD, stroke_width=4.5))
    y = 75
    for line_text, size, colour in CREDIT_LINES:
        s.add(U.body_text(247.5, y, line_text, size, fill=colour))
        y += 24
    s.add(C.place(C.zub(s, eyes="happy", mouth="grin"), 40, 40, 0.28, rotate=-10),
          U.sparkle(458, 36, 8))

