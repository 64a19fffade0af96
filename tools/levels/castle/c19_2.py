"""C19-2 The Updraft: the sky room behind the gateway of C19.

A plank floor floats in the dusk with a bracket at each side. In the middle an
arrow points up at a column of three green orbs under the big red ring and the
key: a Zub thrown up through the arrow's tail (from the floor below it, or in
from a bracket) is lifted along the column, once, takes the orbs one after the
other and, the ring gone, flies on into the key."""

from zublevels.kit import Level


def build():
    L = Level("C19-2", kind="sky")
    L.floor(930)
    start = L.platform(90, 760, side="left", stand="wood")
    L.zub_on(start)
    L.platform(550, 760, side="right", stand="wood")
    L.arrow(320, 720, heading=0)
    for y in (590, 480, 370):
        L.green(320, y)
    L.big_red_ring(320, 190, size=160)
    L.key(320, 190)
    L.hint(190, 660, rotation=20)
    L.clouds(big=(500, 330), small=(130, 300))
    return L
