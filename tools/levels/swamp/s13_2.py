"""S13-2 The Sky Sluice: the sky room behind the gateway of S13.

A short floor of thorns floats in the swamp's night sky with one sluice at its
end, and a swamp monster swings across the sluice. Above the floor hang three
green orbs; below it, past the sluice, the key waits in the big red ring. Take
the orbs from the upper bank, then drop through the sluice behind the monster."""

from zublevels.kit import Level


def build():
    L = Level("S13-2", kind="sky")
    L.floor(930)
    start = L.bank(90, 420)
    L.zub_on(start)
    L.hint(190, 320, rotation=-20)
    for x, y in ((250, 300), (350, 250), (450, 300)):
        L.green(x, y)
    L.thorns(250, 520, 500, name="sluiceFloor")
    L.monster("swampMonster", 520, 560, move=(90, 0), period=3000, facing="right")
    L.bank(320, 800, name="lowBank")
    L.big_red_ring(540, 760, size=150)
    L.key(540, 760)
    L.clouds(big=(480, 150), small=(120, 640))
    return L
