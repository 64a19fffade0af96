"""Images of the level scene and its overlays: the pause button, the smoke
puff, the end-of-level panel with its titles, medal and stamp, the round
panel buttons, the pause panel, the help deck's bar and close button, and the
particle texture.
"""

import math

import characters as C
import palette as P
import widgets as U
from catalogue import image
from svgkit import OUTLINE, circle, group, path, rect, rounded_star, text, wobbly_ellipse


@image("images/MFmenuBox.png", 83, 45)
def pause_button(s):
    # The level clock's digits stand on the left of this box (centred 10 units left of the
    # box's centre), so the pause sign keeps to the right end, clear of them.
    s.add(U.wood_plank(s, 3, 3, 77, 37, r=10, grain=False),
          group([U.glyph("pause")], transform="translate(66 22) scale(0.4)"))


@image("images/MFSmoke.png", 112, 108.8)
def smoke(s):
    # A ring of soft puffs with an open, see-through middle.
    grad = s.radial([(0, "#ffffff", 0.0), (0.55, "#ffffff", 0.0), (0.68, "#f4f6fb", 0.85), (0.85, "#d6dae6", 0.7),
                     (1, "#c3c8d6", 0.0)])
    s.add(circle(56, 54.4, 54, fill=grad))
    for i in range(8):
        a = math.radians(i * 45 + 10)
        x, y = 56 + 38 * math.cos(a), 54.4 + 36 * math.sin(a)
        s.add(path(wobbly_ellipse(x, y, 15, 13, seed=i, amount=0.12), fill="#ffffff", opacity=0.55,
                   filter=s.blur(2.5)))


def panel_background(s, w, h):
    """The overlay panel: night blue with gold trim, rounded at the top, square at the bottom edge."""
    s.add(U.night_panel(s, 3, 3, w - 6, h + 40, r=36),
          group([U.sparkle(x, y, r, opacity=0.35) for x, y, r in
                 ((60, 50, 7), (590, 70, 9), (120, 140, 4), (520, 180, 5), (40, 260, 4), (610, 300, 6))]))


@image("images/WinAward-Screen.png", 640, 350)
def win_panel(s):
    panel_background(s, 640, 350)


@image("images/PauseScreen.png", 640, 667)
def pause_panel(s):
    panel_background(s, 640, 667)
    s.add(C.place(C.zub(s, eyes="sleepy", mouth="smile"), 320, 520, 1.1),
          text(380, 440, "z", 34, fill=P.TEXT_LIGHT, opacity=0.8), text(404, 412, "z", 26, fill=P.TEXT_LIGHT,
                                                                           opacity=0.7),
          text(422, 390, "z", 20, fill=P.TEXT_LIGHT, opacity=0.6))


def gold_title(s, x, y, label, size, colours=None):
    fill = s.linear(colours or [P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK])
    return group([text(x, y + size * 0.06, label, size, fill=OUTLINE, stroke_width=size * 0.2),
                  text(x, y, label, size, fill=fill, stroke_width=size * 0.16)])


@image("images/LevelCompleteText.png", 256, 32)
def level_complete(s):
    # One title for the three layouts that show it: a finish with and without the award,
    # and the return from the sky room, where the level is not complete: so it praises the
    # play and claims nothing about the level.
    s.add(gold_title(s, 128, 26, "WELL DONE!", 27))


@image("images/FailedText.png", 409.6, 102.4)
def failed(s):
    s.add(group([gold_title(s, 0, 0, "FAILED", 86, ["#ffb49a", "#ff5a3a", "#b01e2a"])],
                transform="translate(204.8 80) rotate(-3)"))


@image("images/Award.png", 256, 256)
def award(s):
    s.add(circle(128, 140, 120, fill=s.radial([(0, "#fff3a0", 0.55), (1, "#fff3a0", 0)])),
          U.medal(s, 128, 150, 88),
          U.sparkle(40, 70, 12), U.sparkle(218, 200, 10), U.sparkle(220, 90, 7))


@image("images/NoAward.png", 256, 256)
def no_award(s):
    s.add(U.medal(s, 128, 150, 88, grey=True))


@image("images/Passed.png", 415.5, 375)
def passed(s):
    # A rubber stamp: double ring, stars, the word on a band, set at an angle.
    ink = "#e0303a"
    cx, cy = 207.75, 187.5
    stamp = [circle(0, 0, 160, fill="#ffffff", opacity=0.12),
             circle(0, 0, 160, fill="none", stroke=ink, stroke_width=12),
             circle(0, 0, 138, fill="none", stroke=ink, stroke_width=4),
             rect(-200, -45, 400, 90, 14, fill="#fff4ec", stroke=ink, stroke_width=10),
             text(0, 30, "PASSED", 84, fill=ink, stroke="#fff4ec", stroke_width=4),
             text(0, -72, "CHAPTER", 30, fill=ink, stroke_width=0, letter_spacing=4),
             text(0, 100, "COMPLETE", 30, fill=ink, stroke_width=0, letter_spacing=4)]
    stamp += [path(rounded_star(x, y, 14, 6), fill=ink) for x, y in ((-105, -75), (105, -75), (-105, 75),
                                                                      (105, 75))]
    s.add(group(stamp, transform=f"translate({cx} {cy}) rotate(-12)", opacity=0.92))


def _panel_button(asset, w, h, colour, icon, label, radius=None):
    def draw(s):
        s.add(U.captioned_button(s, w, h, colour, icon, label, radius))
    image(asset, w, h)(draw)


_panel_button("images/HelpButton.png", 64, 124, "purple", "help", "HELP")
_panel_button("images/SoundOnButton.png", 66, 124, "blue", "sound_on", "SOUND")
_panel_button("images/SoundOffButton.png", 66, 124, "grey", "sound_off", "SOUND")
_panel_button("images/MenuButton.png", 63, 123, "orange", "menu", "MENU")
_panel_button("images/RestartButton.png", 87, 124, "teal", "restart", "RESTART")
_panel_button("images/NextButton.png", 124, 124, "green", "next", "NEXT", radius=44)
_panel_button("images/ResumeButton.png", 93, 124, "green", "resume", "RESUME", radius=34)
_panel_button("images/HelpCloseButton.png", 75, 95, "red", "close", "CLOSE")
# The failure layout's hint, offered after three failures in a row, beside the row.
_panel_button("images/HintButton.png", 56, 104, "orange", "hint", "HINT", radius=24)


@image("navBar.png", 640, 40)
def nav_bar(s):
    # Opaque, so nothing beneath the deck shows through behind the page indicator.
    s.add(rect(0, 0, 640, 40, fill=s.linear(["#0d0b22", "#1d1a4a"])),
          rect(0, 37, 640, 3, fill=P.PANEL_TRIM))


@image("images/KeyGlow.png", 128, 128, folder="effects")
def key_glow(s):
    # The halo the level lays under its goal (the key), so that the goal is the brightest
    # thing in sight: a warm core, a soft gold halo and eight faint rays, fading to nothing.
    c = 64
    s.add(group([path(f"M{c},{c} L{c + 62 * math.cos(math.radians(a - 5)):.2f},{c + 62 * math.sin(math.radians(a - 5)):.2f} "
                      f"L{c + 62 * math.cos(math.radians(a + 5)):.2f},{c + 62 * math.sin(math.radians(a + 5)):.2f} Z",
                      fill=s.radial([(0, "#fff6c0", 0.55), (1, "#ffd84a", 0)], user=True, cx=c, cy=c, r=62))
                 for a in range(0, 360, 45)]),
          circle(c, c, 63, fill=s.radial([(0, "#fffbe6", 0.95), (0.22, "#fff1a0", 0.8), (0.5, "#ffc83a", 0.35),
                                          (1, "#ffb020", 0)])))


@image("emitters/texture.png", 64, 64, folder="effects")
def particle(s):
    s.add(circle(32, 32, 32, fill=s.radial([(0, "#ffffff", 1), (0.25, "#ffffff", 0.8), (0.6, "#ffffff", 0.25),
                                            (1, "#ffffff", 0)])))
