"""C2-2 The Bouncing Battlements: the sky room behind the gateway of C2.

A stretch of castle floor floats in the dusk. Three boost arrows stand on it
pointing up, each under a green orb: drop onto an arrow's tip and it knocks
Zub up through its orb (in the sky a knock never wears an arrow out). The
three orbs open the big red ring over the middle arrow, and the key inside
it is one more knock away."""

from zublevels.kit import Level


def build():
    L = Level("C2-2", kind="sky")
    L.floor(930)
    start = L.platform(70, 520, side="left", stand="wood")
    L.zub_on(start)
    L.hint(150, 450, rotation=40)
    for x in (200, 340, 480):
        L.arrow(x, 800, heading=0)
    for x, y in ((200, 430), (480, 430), (560, 250)):
        L.green(x, y)
    L.platform(570, 330, side="right", stand="guard")
    L.big_red_ring(340, 170, size=150)
    L.key(340, 170)
    L.clouds(big=(140, 180), small=(520, 600))
    return L
