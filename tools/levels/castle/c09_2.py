"""C9-2 The Arrow Walk: the sky room behind the gateway of C9.

Wooden platforms float at dusk beside the far keep. One boost arrow stands
low in the room, pointing up and to the right: in the sky an arrow pulls Zub
in once and lets it fly on faster along its own line. Green orbs hang along
that line and around the platforms; three of them open the big red ring
around the key at the top right."""

from zublevels.kit import Level


def build():
    L = Level("C9-2", kind="sky")
    L.thorns(320, 925, 680)
    start = L.platform(80, 820, side="left")
    L.zub_on(start)
    L.hint(200, 720, rotation=-20)
    L.arrow(250, 640, heading=40)
    L.platform(560, 700, side="right", stand="wood")
    L.platform(70, 470, side="left")
    for x, y in ((330, 540), (410, 440), (560, 600), (120, 380), (250, 300)):
        L.green(x, y)
    L.big_red_ring(480, 200, size=160)
    L.key(480, 200)
    L.clouds(big=(160, 150), small=(560, 380))
    return L
