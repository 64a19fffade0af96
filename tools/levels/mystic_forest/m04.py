"""M4 Three Lights: three green orbs take the big red ring away.

The key waits inside the big red ring at the upper right; the ring is solid
until Zub has taken three green orbs. Zub starts on a tree top at the left, and
the orbs hang on one arc from it to the ring: a well-judged throw takes all
three and flies on into the key as the ring vanishes. A slower way stops on the
post below and climbs back up.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting high on the right."""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level

# On the arc of one throw from the tree top into the ring, as the game flies it.
GREENS = ((215, 368), (300, 321), (375, 299))


def build():
    L = Level("M4", jumps=4)
    L.floor(930)
    start = L.treetop(100, 500)
    L.zub_on(start)
    for x, y in GREENS:
        L.green(x, y)
    L.big_red_ring(505, 358)
    L.key(505, 358)
    L.post(330, 720, height=210)
    L.clouds(big=(200, 180), small=(520, 120))
    return mirrored(L)
