"""S16-2 The Sky Ladder: the sky room behind the gateway of S16.

Three blue steps float one above the other in the swamp's night sky, a green
orb hangs over each, and one small swamp monster drifts slowly across the
ladder. Climb up through the steps, taking the orbs on the way, and hop across
to the key in the big red ring beside the top step."""

from zublevels.kit import Level


def build():
    L = Level("S16-2", kind="sky")
    L.floor(930)
    start = L.bank(320, 870)
    L.zub_on(start)
    L.hint(420, 760, rotation=20)
    for top, orb in ((690, 620), (500, 430), (310, 240)):
        L.blue(320, top)
        L.green(320, orb)
    L.monster("swampMonster", 190, 560, scale=1.1, move=(260, 0), period=4200, facing="right")
    L.big_red_ring(520, 230, size=150)
    L.key(520, 230)
    L.clouds(big=(130, 180), small=(530, 420))
    return L
