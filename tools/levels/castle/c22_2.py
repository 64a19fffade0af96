"""C22-2 The Sky Gallery: the sky room behind the gateway of C22.

A plank floor floats in the dusk with a bracket high on each side. From the
left bracket a throw through the tail of the arrow beside it is sped along a
row of green orbs across the room (in the sky an arrow's pull works once and
leaves Zub on its own line); the third orb opens the big red ring over the
right bracket, and a hop from there takes the key."""

from zublevels.kit import Level


def build():
    L = Level("C22-2", kind="sky")
    L.floor(930)
    start = L.platform(80, 560, side="left", stand="guard")
    L.zub_on(start)
    L.platform(560, 560, side="right", stand="guard")
    L.arrow(190, 470, heading=75)
    for x, y in ((300, 440), (400, 415), (500, 395)):
        L.green(x, y)
    L.big_red_ring(520, 200, size=150)
    L.key(520, 200)
    L.hint(95, 430, rotation=30)
    L.clouds(big=(200, 250), small=(430, 700))
    return L
