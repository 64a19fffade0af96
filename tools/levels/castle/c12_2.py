"""C12-2 Arrow Stair: the sky room behind the gateway of C12.

Three boost arrows climb the dusk sky in a zigzag between floating wooden
platforms. In the sky each arrow pulls Zub in once and then lets it fly on
faster along its own line, so every arrow is a step up that can be taken once
per visit. Green orbs hang beside the arrows; three of them open the big red
ring around the key at the top."""

from zublevels.kit import Level


def build():
    L = Level("C12-2", kind="sky")
    L.thorns(320, 925, 680)
    start = L.platform(560, 850, side="right")
    L.zub_on(start)
    L.arrow(420, 720, heading=330)
    L.platform(80, 620, side="left", stand="wood")
    L.arrow(220, 500, heading=30)
    L.platform(560, 420, side="right", stand="wood")
    L.arrow(420, 300, heading=330)
    for x, y in ((330, 640), (160, 420), (300, 400), (560, 330), (330, 230)):
        L.green(x, y)
    L.big_red_ring(160, 160, size=150)
    L.key(160, 160)
    L.clouds(big=(470, 140), small=(120, 330))
    return L
