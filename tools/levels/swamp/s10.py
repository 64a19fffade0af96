"""S10 The Ferrymen: two monsters row across the pool; drop between them.

Zub starts on a crown at the top right and the key waits on a mud bank at the
bottom left, across a pool of thorns, under a roof of thorns that lets Zub in only
low from the right. Two swamp monsters ferry back and forth
over the pool, one above the other and half a round apart, so the way down is
open only when the upper one has crossed to the far side and the lower one is
on its way back: watch them, and go. The gateway hangs in the top left corner,
above the ferrymen, for a long high throw."""

from zublevels.kit import Level


def build():
    L = Level("S10", jumps=3)
    L.thorns(320, 905, 680)
    start = L.treetop(560, 330)
    L.zub_on(start)
    L.bank(90, 720, name="keyBank")
    L.key(115, 672)
    # A roof of thorns over the key's bank: the way in is low, under it, from the right.
    L.thorns(65, 555, 150, name="bankRoof")
    L.monster("swampMonster", 150, 470, move=(330, 0), period=2600, facing="right")
    L.monster("swampMonster", 480, 640, move=(-300, 0), period=2600, phase=0.5)
    L.gateway(80, 150, size=100)
    L.alert()
    L.clouds(big=(300, 130), small=(160, 330))
    return L
