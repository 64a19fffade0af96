"""M2-2 Meadow in the Sky: the sky room behind the gateway of M2.

Three grassy hills float over the clouds; five green orbs hang in easy arcs
between them, and three of them open the big red ring around the key. No clock
and no markers: a place to play with throws."""

from zublevels.kit import Level


def build():
    L = Level("M2-2", kind="sky")
    L.thorns(320, 925, 680)
    start = L.hill(110, 800)
    L.zub_on(start)
    L.hint(220, 690, rotation=-20)
    L.hill(330, 640, art="MFhill2")
    L.hill(540, 780)
    for x, y in ((220, 600), (330, 500), (450, 600), (560, 650), (110, 660)):
        L.green(x, y)
    L.big_red_ring(400, 250, size=170)
    L.key(400, 250)
    L.clouds(big=(150, 300), small=(560, 420))
    return L
