"""The eleven failure banners "images/GG1.png" ... "images/GG11.png", 640 x 143:
the ground the failure layout's button row stands on, drawn like the popup's panel
(night blue with gold trim, so it fits every chapter), with Zub in a different comic
mishap in a round window at its left end and the mishap's word beside it. The middle,
where the row stands, and the right end, where the hint button appears, are kept plain.
"""

import math

import characters as C
import palette as P
import scenery as S
import widgets as U
from catalogue import image
from svgkit import OUTLINE, circle, ellipse, group, path, polygon, rect, rounded_star, text

W, H = 640, 143
GROUND = 118

def shout(word, size=26, rotate=-8, colour="#fff27a"):
    """The mishap's word; the banner puts it beside the window."""
    return group([text(0, 0, word, min(size, 22), fill=colour)], transform=f"rotate({rotate})")


# The round window at the left end: the mishap, drawn around (320, 70) on a 640 x 143
# strip, is shrunk into it.
WINDOW_X, WINDOW_Y, WINDOW_R = 66, 71.5, 56
WINDOW_K = 0.5


def ground(s):
    """The banner's panel: the popup's night blue with gold trim, rounded at the top."""
    return [U.night_panel(s, 3, 3, W - 6, H + 40, r=30),
            group([U.sparkle(x, y, r, opacity=0.4) for x, y, r in
                   ((150, 22, 5), (520, 30, 6), (600, 110, 7), (560, 58, 4), (210, 122, 4))])]


def backdrop(s, seed):
    """The window's own little night, the same in every chapter: sky, stars and a soft hill."""
    return [S.sky(s, ("#1c2560", "#34478c", "#6f7fc4"), 0, 0, W, H), S.stars(s, 24, seed=seed, y1=80),
            S.hills(s, GROUND, 3, 1.2, "#2a3570", phase=seed, light="#46569a", bottom=H)]


def window(s, seed, figures):
    """The mishap in a round window with a gold rim."""
    clip = s.clip(circle(WINDOW_X, WINDOW_Y, WINDOW_R))
    inner = group(backdrop(s, seed) + figures,
                  transform=f"translate({WINDOW_X} {WINDOW_Y}) scale({WINDOW_K}) translate(-320 -72)")
    return [circle(WINDOW_X, WINDOW_Y + 3, WINDOW_R + 5, fill=OUTLINE, opacity=0.35),
            group([inner], clip_path=clip),
            circle(WINDOW_X, WINDOW_Y, WINDOW_R, fill="none", stroke=OUTLINE, stroke_width=7),
            circle(WINDOW_X, WINDOW_Y, WINDOW_R, fill="none", stroke=P.PANEL_TRIM, stroke_width=3.5)]


def zub_at(s, x, y, k=0.8, rotate=0, **face):
    return C.place(C.zub(s, **face), x, y, k, rotate=rotate)


def shadow(x, w=40):
    return ellipse(x, GROUND + 2, w, 6, fill=OUTLINE, opacity=0.3)


def _singed(s):
    burst = s.radial([(0, "#fff3a0"), (0.6, "#ffb347"), (1, "#ff6a2e")])
    shards = [polygon([(x - 7, y - 5), (x + 7, y - 7), (x + 3, y + 7)], fill="#3a3a48", stroke=OUTLINE,
                      stroke_width=2, transform=f"rotate({r} {x} {y})")
              for x, y, r in ((236, 40, 20), (410, 34, -30), (222, 96, 60), (420, 92, 10))]
    return [path(rounded_star(320, 66, 78, 44, n=10, round_=0.12), fill=burst, opacity=0.8),
            *shards, shadow(320), zub_at(s, 320, 78, eyes="blink", mouth="flat", soot=True, tufts=False),
            group([C.puff(s, 290, 22, 14, seed=1), C.puff(s, 352, 16, 11, seed=2), C.puff(s, 326, 6, 8, seed=3)],
                  opacity=0.8),
            shout("Poof!")]


def _dizzy(s):
    orbit = [U.sparkle(320 + 56 * math.cos(math.radians(a)), 26 + 12 * math.sin(math.radians(a)), 9,
                       fill="#fff27a") for a in (0, 120, 240)]
    return [shadow(320), ellipse(320, 26, 56, 12, fill="none", stroke="#fff27a", stroke_width=2,
                                 stroke_dasharray="4 6", opacity=0.7),
            zub_at(s, 320, 80, rotate=-10, eyes="spiral", mouth="wavy"),
            *orbit, shout("Whoa...", 24, colour="#ffffff")]


def _squashed(s):
    return [zub_at(s, 320, 102, squash=0.45, eyes="x", mouth="flat", tufts=False, feet=False),
            rect(262, 26, 116, 60, 10, fill=s.linear([P.STONE_LIGHT, P.STONE, P.STONE_DARK]), stroke=OUTLINE,
                 stroke_width=4),
            path("M280,44 L300,54 L296,66 M340,40 L352,60", fill="none", stroke=P.STONE_DARK, stroke_width=3,
                 stroke_linecap="round"),
            group([path(f"M{x},{y} l{dx},{dy}", stroke="#ffffff", stroke_width=3, stroke_linecap="round")
                   for x, y, dx, dy in ((248, 96, -16, -4), (250, 108, -18, 4), (392, 96, 16, -4),
                                        (390, 108, 18, 4))]),
            shout("Squish!")]


def _tangled(s):
    vine = "#3f9a4a"
    loops = ["M250,40 Q300,100 360,78 Q400,66 384,108", "M270,114 Q300,80 350,96 Q380,106 400,80",
             "M260,84 Q320,116 384,86", "M250,0 Q236,30 250,40"]
    return [shadow(320), zub_at(s, 320, 76, eyes="worried", mouth="frown"),
            group([path(d, fill="none", stroke=OUTLINE, stroke_width=9, stroke_linecap="round") for d in loops]),
            group([path(d, fill="none", stroke=vine, stroke_width=5, stroke_linecap="round") for d in loops]),
            group([ellipse(x, y, 9, 5, fill="#6fcf5a", stroke=OUTLINE, stroke_width=2,
                           transform=f"rotate({r} {x} {y})") for x, y, r in
                   ((262, 50, 30), (356, 80, -20), (300, 92, 60), (392, 92, 10), (276, 108, -40))]),
            shout("Stuck!")]


def _chased(s):
    lines = group([path(f"M{x},{y} l40,0", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.6)
                   for x, y in ((330, 60), (340, 80), (326, 100))])
    return [shadow(260), lines, zub_at(s, 260, 78, rotate=-12, eyes="surprise", look=(1, 0), mouth="open"),
            ellipse(212, 52, 4, 7, fill="#aee8ff", stroke=OUTLINE, stroke_width=1.5),
            C.place(C.bat(s, flap=1), 420, 54, 0.9), shout("Eek!")]


def _slimed(s):
    goo = "#9ee04a"
    return [shadow(300), zub_at(s, 300, 78, eyes="blink", mouth="frown"),
            path("M262,48 Q270,26 300,24 Q330,26 338,48 Q334,60 330,52 Q326,70 318,56 Q312,80 304,58 "
                 "Q296,66 290,54 Q280,74 276,54 Q268,62 262,48 Z", fill=goo, stroke=OUTLINE, stroke_width=3,
                 opacity=0.95),
            circle(348, 96, 6, fill=goo, stroke=OUTLINE, stroke_width=2),
            C.place(C.monster(s, 2), 470, 78, 0.55),
            group([circle(390 + i * 16, 60 - i * 3, 5 - i, fill=goo, stroke=OUTLINE, stroke_width=1.5)
                   for i in range(3)]),
            shout("Splat!", 24)]


def _carried(s):
    return [C.place(C.ghost(s), 330, 48, 0.7),
            zub_at(s, 320, 96, k=0.55, rotate=14, eyes="surprise", look=(0, -1), mouth="o"),
            path("M300,62 Q296,74 302,80 M360,62 Q364,74 338,82", fill="none", stroke=OUTLINE, stroke_width=4,
                 stroke_linecap="round"),
            shout("Bye-bye!", 22, colour="#ffffff")]


def _bonked(s):
    acorn = [ellipse(0, 8, 14, 17, fill="#c27a3a", stroke=OUTLINE, stroke_width=3),
             path("M-16,-2 Q0,-16 16,-2 Q0,4 -16,-2 Z", fill="#6b3d22", stroke=OUTLINE, stroke_width=3),
             path("M0,-12 L2,-20", stroke=OUTLINE, stroke_width=3, stroke_linecap="round")]
    return [shadow(320), zub_at(s, 320, 82, eyes="x", mouth="o"),
            ellipse(330, 34, 10, 7, fill="#ff9ab8", stroke=OUTLINE, stroke_width=2.5),
            group(acorn, transform="translate(362 22) rotate(30)"),
            U.sparkle(290, 26, 8, fill="#fff27a"), U.sparkle(262, 44, 6, fill="#fff27a"),
            path("M120,0 Q200,18 250,8", fill="none", stroke="#6b3d22", stroke_width=10, stroke_linecap="round"),
            shout("Bonk!")]


def _out_of_time(s):
    clock = [circle(0, 0, 30, fill="#ff6a5a", stroke=OUTLINE, stroke_width=4),
             circle(0, 0, 23, fill="#fffbea", stroke=OUTLINE, stroke_width=2.5),
             path("M0,0 L0,-15 M0,0 L10,4", stroke=OUTLINE, stroke_width=3, stroke_linecap="round"),
             circle(-22, -26, 9, fill=P.GOLD, stroke=OUTLINE, stroke_width=3),
             circle(22, -26, 9, fill=P.GOLD, stroke=OUTLINE, stroke_width=3),
             path("M-20,26 L-26,36 M20,26 L26,36", stroke=OUTLINE, stroke_width=4, stroke_linecap="round")]
    return [shadow(280), zub_at(s, 280, 80, eyes="sleepy", mouth="smile", rotate=-6),
            group(clock, transform="translate(400 80) rotate(10)"),
            path("M362,44 l-8,-6 M438,44 l8,-6 M366,34 l-4,-10 M434,34 l4,-10", stroke="#fff27a", stroke_width=3,
                 stroke_linecap="round"),
            text(210, 48, "z", 22, fill="#ffffff"), text(196, 30, "Z", 28, fill="#ffffff"),
            shout("Time's up!", 22)]


def _spiked(s):
    spikes = [polygon([(x, GROUND + 4), (x + 12, GROUND - 22), (x + 24, GROUND + 4)],
                      fill=s.linear(["#eef0f6", "#8a92a0"]), stroke=OUTLINE, stroke_width=3,
                      stroke_linejoin="round") for x in range(236, 400, 24)]
    return [*spikes, zub_at(s, 320, 52, k=0.7, eyes="surprise", mouth="open", look=(0, 1)),
            group([rect(-14, -4, 28, 8, 3, fill="#ffe6c8", stroke=OUTLINE, stroke_width=2),
                   rect(-4, -14, 8, 28, 3, fill="#ffe6c8", stroke=OUTLINE, stroke_width=2)],
                  transform="translate(350 76) rotate(20)"),
            path("M290,92 l-6,8 M350,96 l6,8", stroke="#ffffff", stroke_width=3, stroke_linecap="round"),
            shout("Ouch!")]


def _splash(s):
    w = P.SWAMP
    return [zub_at(s, 320, 96, eyes="worried", mouth=None, tufts=True),
            rect(3, 104, W - 6, H - 104, fill=s.linear([w["water"], w["water_dark"]])),
            ellipse(320, 106, 70, 8, fill="#ffffff", opacity=0.25),
            group([path(f"M{x},104 Q{x + dx * 0.5},{y - 14} {x + dx},{y}", fill="none", stroke="#bfe8d8",
                        stroke_width=4, stroke_linecap="round") for x, dx, y in
                   ((262, -30, 80), (270, -14, 66), (378, 30, 80), (370, 14, 66))]),
            group([circle(x, y, r, fill="none", stroke="#dff", stroke_width=2, opacity=0.8) for x, y, r in
                   ((390, 60, 5), (402, 44, 3.5), (244, 52, 4))]),
            S.lily_pad(320, 48, 24), shout("Splash!")]


MISHAPS = (_singed, _dizzy, _squashed, _tangled, _chased, _slimed, _carried, _bonked, _out_of_time, _spiked,
           _splash)

for _n, _scene in enumerate(MISHAPS, start=1):
    def _draw(s, scene=_scene, n=_n):
        *figures, word = scene(s)
        s.add(*ground(s), *window(s, n, figures),
              group([word], transform=f"translate({WINDOW_X + 26} {WINDOW_Y + WINDOW_R - 6})"))
    image(f"images/GG{_n}.png", W, H)(_draw)
