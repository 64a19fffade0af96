"""S1 The Yellow Guard: the yellow power takes a swamp guard away for good.

Two mud banks stand over the swamp with a yellow guard between them, from the
treetops down to the water: Zub's up on the left, the key waits on the lower
bank across. Nothing flies over
or under the guard: tap the yellow orb above Zub, and the throw across the
water takes the guard away. The help panel shows just this, and the alert
Zub wears when fewer than 10 seconds are left. A teaching level: one throw."""

from zublevels.kit import Level


def build():
    L = Level("S1", jumps=3)
    L.floor(930)
    start = L.bank(110, 420, scale=1.2)
    L.zub_on(start)
    # From above the top of the tallest screen (the top wall moves up with it) to the mud.
    L.guard(320, -300, height=1200)
    far = L.bank(520, 760, scale=1.2)
    L.key(far.x, 700)
    L.orbs("yellow")
    L.alert()
    L.clouds(big=(470, 200), small=(150, 300))
    return L
