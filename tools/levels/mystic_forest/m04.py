"""M4 Three Lights: three green orbs take the big red ring away.

The key waits inside the big red ring at the upper right; the ring is solid
until Zub has taken three green orbs. The orbs hang on one arc from Zub's hill
to the ring: a well-judged throw takes all three and flies on into the key as
the ring vanishes. A slower way stops on the post and the branch between."""

from zublevels.kit import Level


def build():
    L = Level("M4", jumps=4)
    L.floor(930)
    start = L.hill(100, 820)
    L.zub_on(start)
    for x, y in ((215, 630), (285, 544), (351, 474)):
        L.green(x, y)
    L.big_red_ring(505, 358)
    L.key(505, 358)
    L.post(330, 720, height=210)
    L.branch(90, 430, side="left")
    L.clouds(big=(200, 180), small=(520, 120))
    return L
