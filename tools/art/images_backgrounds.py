"""The full-screen backgrounds, 640 x 1386: main menu, chapter select and one
play background per chapter.

The 640 x 960 content area sits in the middle (213 units extra above and
below), so what matters for play lies between y = 213 and y = 1173 and the
margins only continue the picture for tall screens. Play backgrounds stay
low in contrast so that perches, orbs and dangers read clearly on top.
"""

import palette as P
import scenery as S
from catalogue import image
from svgkit import OUTLINE, circle, ellipse, group, rect

W, H = 640, 1386


@image("Backgrounds/MainMenu.png", W, H, folder="backgrounds")
def main_menu(s):
    n = P.NIGHT
    s.add(S.sky(s, ("#0e1238", n["sky"][0], n["sky"][1], "#6a5fb0", "#c08ab8")),
          S.stars(s, 70, seed=3, y1=800),
          S.mist(s, 320, 760, 420, 90, colour="#ffd9f0", opacity=0.18),
          S.hills(s, 900, 40, 1.2, "#4a4f9a", phase=0.4),
          group([S.pine(x, 930 + dy, h, h * 0.45, "#3a3f85") for x, dy, h in
                 ((40, 0, 200), (120, 10, 150), (530, 0, 210), (610, 8, 160), (470, 14, 120))]),
          S.mist(s, 320, 950, 380, 60, colour="#c8c8ff", opacity=0.25),
          S.hills(s, 1010, 30, 0.8, "#2d3170", phase=2.0),
          group([S.round_tree(s, x, 1060, h, h * 0.7, "#252a62", seed=i) for i, (x, h) in
                 enumerate(((30, 260), (610, 300), (560, 180), (95, 170)))]),
          S.fireflies(s, 14, seed=5, x0=20, y0=880, x1=620, y1=1200),
          # The hill the menu box stands on (box centre at y = 885 + 213).
          S.hills(s, 1135, 18, 0.6, "#1c6a4a", phase=1.0, light="#3f9a5a", outline=True),
          S.grass_tufts(0, 640, 1142, "#2f8a52", seed=2),
          rect(0, 1200, 640, 186, fill=s.linear(["#145a3e", "#0b3326"])))


@image("Backgrounds/ChapterSelect.png", W, H, folder="backgrounds")
def chapter_select(s):
    s.add(S.sky(s, ("#1a1d4f", "#35407f", "#4d6fa0", "#5f9a9a")),
          S.stars(s, 50, seed=11, y1=700),
          circle(320, 640, 420, fill=s.radial([(0, "#ffe9b0", 0.35), (1, "#ffe9b0", 0)])),
          S.hills(s, 960, 50, 1.0, "#3e5f8a", phase=1.2),
          group([S.pine(x, 1000, h, h * 0.45, "#2f4c75") for x, h in
                 ((20, 220), (90, 160), (560, 240), (630, 180), (300, 110), (380, 130))]),
          S.mist(s, 320, 1040, 420, 70, colour="#d8f4ff", opacity=0.22),
          S.hills(s, 1100, 30, 1.4, "#244466", phase=0.3),
          S.fireflies(s, 18, seed=9, x0=10, y0=200, x1=630, y1=1200, colour="#fff0a0"),
          S.hills(s, 1210, 20, 0.7, "#1b5a48", phase=2.2, light="#2f7a5a", outline=True),
          S.grass_tufts(0, 640, 1218, "#2a7a58", seed=8),
          rect(0, 1270, 640, 116, fill=s.linear(["#134a3a", "#0a2b22"])))


@image("Backgrounds/MysticForest.png", W, H, folder="backgrounds")
def mystic_forest(s):
    f = P.FOREST
    s.add(S.sky(s, ("#1b3356",) + f["sky"]),
          S.shafts(s, (120, 300, 470), 120, 1250, 70, -160, opacity=0.09),
          # Far layer: pale trunks fading into the mist.
          group([S.tall_trunk(s, x, 0, 1200, w, "#6aa8a4", "#dff") for x, w in ((40, 30), (230, 24), (420, 32),
                                                                                 (610, 26))], opacity=0.45),
          S.mist(s, 320, 640, 420, 110, colour=f["mist"], opacity=0.2),
          group([S.round_tree(s, x, 1180, h, h * 0.6, "#3d7a7a", seed=20 + i) for i, (x, h) in
                 enumerate(((80, 420), (330, 360), (560, 460)))], opacity=0.6),
          S.mist(s, 320, 1050, 460, 110, colour=f["mist"], opacity=0.3),
          # Near layer: two dark trunks at the sides under a leafy canopy with vines.
          group([S.tall_trunk(s, x, 0, 1275, w, f["near"], "#7fd") for x, w in ((20, 70), (626, 60))]),
          S.canopy(s, 150, "#1f4f50", seed=3, size=80),
          S.canopy(s, 90, "#163c3e", seed=4, size=60),
          group([S.vine(x, 120 + dy, length, "#2e6a4e", f["leaf"], seed=i) for i, (x, dy, length) in
                 enumerate(((90, 40, 260), (210, 0, 160), (470, 20, 220), (560, 50, 320)))]),
          S.fireflies(s, 18, seed=4, x0=20, y0=260, x1=620, y1=1150),
          S.hills(s, 1232, 22, 0.8, "#2d6a5a", phase=0.6, light="#4a8f6a"),
          S.fern(40, 1250, 90, "#3f8a62"), S.fern(600, 1250, 100, "#3f8a62", flip=True),
          S.mushroom(s, 110, 1246, 34), S.mushroom(s, 140, 1250, 22, cap="#8fdcff"),
          S.mushroom(s, 520, 1244, 28, cap="#c6a8ff"),
          S.grass_tufts(0, 640, 1240, "#3f8a62", seed=6),
          rect(0, 1292, 640, 94, fill=s.linear(["#1f5244", "#11302a"])))


@image("Backgrounds/Castle.png", W, H, folder="backgrounds")
def castle(s):
    c = P.CASTLE
    s.add(S.stone_wall(s, 0, 0, W, H, seed=7),
          rect(0, 0, W, H, fill=s.linear([("0", "#1a1c2a", 0.55), ("0.5", "#1a1c2a", 0.15), ("1", "#1a1c2a", 0.6)])),
          S.arched_window(s, 170, 330, 120, 300, ("#14183f", "#3a4a8a")),
          S.arched_window(s, 470, 330, 120, 300, ("#14183f", "#3a4a8a")),
          S.banner(s, 320, 250, 90, 300, c["banner"]),
          S.torch(s, 60, 560), S.torch(s, 580, 560),
          S.torch(s, 320, 900, scale=0.9),
          group([rect(x, 1180, 80, 10, 3, fill="#000", opacity=0.15) for x in range(0, 640, 120)]),
          rect(0, 1220, W, 166, fill=s.linear(["#4d5262", "#2a2d3a"]), stroke=OUTLINE, stroke_width=4),
          group([rect(x + 3, 1226, 116, 40, 6, fill="#5b6072") for x in range(-40, 640, 120)]),
          group([rect(x + 3, 1270, 116, 40, 6, fill="#4a4e60") for x in range(20, 700, 120)]))


@image("Backgrounds/Swamp.png", W, H, folder="backgrounds")
def swamp(s):
    w = P.SWAMP
    s.add(S.sky(s, ("#1c1830",) + w["sky"]),
          S.stars(s, 30, seed=21, y1=500, opacity=0.6),
          S.moon(s, 470, 330, 70),
          S.mist(s, 320, 620, 420, 80, colour=w["mist"], opacity=0.2),
          S.hills(s, 960, 30, 1.0, "#44405e", phase=0.9),
          group([S.dead_tree(x, 1110, h, "#3a3a50", lean=l, seed=i) for i, (x, h, l) in
                 enumerate(((70, 600, 0.05), (560, 680, -0.06), (330, 380, 0.02)))], opacity=0.7),
          S.mist(s, 320, 1000, 460, 90, colour=w["mist"], opacity=0.25),
          group([S.dead_tree(x, 1200, h, w["near"], lean=l, seed=10 + i) for i, (x, h, l) in
                 enumerate(((-10, 760, 0.08), (650, 820, -0.08)))]),
          S.fireflies(s, 14, seed=14, x0=30, y0=300, x1=610, y1=1150, colour=w["accent"]),
          S.water(s, 1200, H, (w["water"], w["water_dark"]), seed=3),
          ellipse(470, 1240, 60, 10, fill="#fff6d0", opacity=0.12),
          S.lily_pad(140, 1250, 34), S.lily_pad(420, 1300, 26), S.lily_pad(560, 1232, 20),
          S.reeds(0, 120, 1210, "#2c3f2e", seed=5), S.reeds(520, 640, 1210, "#2c3f2e", seed=6),
          rect(0, 1196, W, 8, fill="#182a20", opacity=0.5))




@image("Backgrounds/Sky.png", W, H, folder="backgrounds")
def sky_rooms(s):
    # The sky rooms' own backdrop: above the forest, in the open sky at dusk. A deep blue
    # top with a few stars, a warm glow low down, banks of soft cloud below and drifting
    # wisps between, all pale and low in contrast so the room's perches and orbs read on it.
    s.add(S.sky(s, ("#1d2a6a", "#3a5aa8", "#6f9ad6", "#b8c8e8", "#f3d6c0")),
          S.stars(s, 40, seed=31, y1=420, opacity=0.7),
          circle(320, 1120, 520, fill=s.radial([(0, "#fff2c8", 0.55), (0.5, "#ffd9b0", 0.2), (1, "#ffd9b0", 0)])),
          S.rays(s, 320, 1180, 900, 70, 7, colour="#fff6dc", opacity=0.06, angle=-90),
          group([S.cloud(s, x, y, w, h, colour="#ffffff", shade="#d6def2", opacity=o, outline=False)
                 for x, y, w, h, o in ((110, 360, 170, 44, 0.35), (520, 300, 150, 38, 0.3), (300, 560, 210, 50, 0.3),
                                       (560, 760, 180, 46, 0.35), (90, 880, 200, 52, 0.35))]),
          group([S.cloud(s, x, y, w, h, colour="#fff8f0", shade="#e8d8e6", opacity=0.9, outline=False)
                 for x, y, w, h in ((60, 1190, 300, 110), (330, 1230, 360, 120), (600, 1180, 300, 110),
                                    (180, 1300, 380, 130), (480, 1320, 380, 130))]),
          rect(0, 1330, W, 56, fill=s.linear([("0", "#fff8f0", 0.0), ("1", "#fff8f0", 1.0)])))
