"""S10-2 The Cloud Ferry: the sky room behind the gateway of S10.

Two mud banks float apart in the swamp's night sky, with a swamp monster
ferrying slowly over the gap between them and three green orbs strung along
its route. Take the orbs while the ferryman is at the other end, then climb to
the key in the big red ring above the far bank."""

from zublevels.kit import Level


def build():
    L = Level("S10-2", kind="sky")
    L.floor(930)
    start = L.bank(90, 780)
    L.zub_on(start)
    L.hint(190, 680, rotation=-20)
    L.bank(550, 700, name="farBank")
    L.monster("swampMonster", 200, 520, move=(240, 0), period=4000, facing="right")
    for x, y in ((230, 640), (320, 600), (410, 640)):
        L.green(x, y)
    L.branch(560, 420, side="right", name="keyBranch")
    L.big_red_ring(430, 250, size=160)
    L.key(430, 250)
    L.clouds(big=(140, 200), small=(520, 130))
    return L
