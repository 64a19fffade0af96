"""S14 The Springboard: the arrow under the well is the only way up to the key.

The key hangs at the top of a well of thorns in the middle of the sky, whose
mouth opens downward over a pond of thorns: only a Zub rising nearly straight
up gets in, and nothing stands under the mouth to throw from. Nothing but a
boost arrow pointing up, floating over the pond under the mouth. A Zub thrown
into its tail from the lower right is pulled in and shot straight up the well;
one that drops onto its tip is knocked back up along it. Either way the arrow
is the only way up: one throw at it from the bank, and it does the rest."""

from zublevels.kit import Level


def build():
    L = Level("S14", jumps=3)
    L.thorns(320, 905, 680)
    start = L.bank(560, 860)
    L.zub_on(start)
    # The well: two columns of thorns hanging from the sky, the key at the top.
    L.thorn_wall(215, -230, 420, name="wellLeft")
    L.thorn_wall(425, -230, 420, name="wellRight")
    L.key(320, 130)
    L.arrow(320, 690, heading=0)
    L.bank(80, 760, name="farBank")
    L.alert()
    L.clouds(big=(520, 200), small=(110, 330))
    return L
