"""M12-2 The Portal Stair: the sky room behind the gateway of M12.

Two portals lift Zub up the room in two steps, each setting it down on a
floating platform beside green orbs; from the top one, the key in the ring."""

from zublevels.kit import Level


def build():
    L = Level("M12-2", kind="sky")
    L.thorns(320, 925, 680)
    start = L.hill(100, 830)
    L.zub_on(start)
    L.portal(1, entry=(260, 720), exit=(480, 560), direction="UP", base=(480, 620, 150))
    L.portal(2, entry=(340, 470), exit=(150, 330), direction="UP", base=(150, 390, 150))
    for x, y in ((560, 500), (400, 560), (60, 300), (250, 300)):
        L.green(x, y)
    L.big_red_ring(470, 180, size=150)
    L.key(470, 180)
    L.clouds(big=(300, 130), small=(560, 320))
    return L
