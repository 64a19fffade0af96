"""M15-2 The Canopy: the sky room behind the gateway of M15.

Up in the tree tops: eight green orbs among the crowns, and the key in the
ring on the highest branch. Any three open the ring; all eight is the game."""

from zublevels.kit import Level


def build():
    L = Level("M15-2", kind="sky")
    L.thorns(320, 925, 680)
    start = L.treetop(110, 760)
    L.zub_on(start)
    L.treetop(330, 650)
    L.treetop(540, 760)
    for x, y in ((220, 620), (330, 540), (440, 620), (540, 640), (110, 640), (220, 440), (440, 440), (330, 380)):
        L.green(x, y)
    L.branch(560, 240, side="right", scale=1.2)
    L.big_red_ring(560, 170, size=130)
    L.key(560, 170)
    L.clouds(big=(180, 250), small=(420, 160))
    return L
