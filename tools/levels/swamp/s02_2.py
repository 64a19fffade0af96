"""S2-2 The Guards' Stair: the sky room behind the gateway of S2.

Mud banks float in the swamp's night sky like a stair, and short yellow guards
stand between them. There is no yellow orb up here, so the guards are walls:
throw over them, from bank to bank, taking the green orbs that hang above each
guard; three of them open the big red ring around the key at the top."""

from zublevels.kit import Level


def build():
    L = Level("S2-2", kind="sky")
    L.floor(930)
    start = L.bank(100, 800)
    L.zub_on(start)
    L.hint(200, 690, rotation=-20)
    L.guard(215, 700, height=150)
    L.bank(330, 640)
    L.guard(445, 520, height=150)
    L.bank(545, 480)
    for x, y in ((215, 600), (445, 420), (330, 520), (545, 360)):
        L.green(x, y)
    L.big_red_ring(230, 250, size=170)
    L.key(230, 250)
    L.clouds(big=(480, 180), small=(90, 420))
    return L
