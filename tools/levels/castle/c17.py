"""C17 The Ring's Mouth: three green orbs open the ring, an arrow shoots Zub in.

The key hangs at the far end of a low tunnel of spikes in the top left, inside
the big red ring, and a boost arrow pointing into the tunnel fills its mouth:
nothing gets in without touching it. From the start one lob to the bracket on
the right wall gathers the three green orbs on the way, and the ring is gone.
From the bracket a rising throw meets the arrow from behind its tail; it pulls
Zub in and shoots it flat down the tunnel onto the key. With the ring still
there the same shot bounces straight back out of the tunnel."""

from zublevels.kit import Level


def build():
    L = Level("C17", jumps=4)
    L.thorns(320, 905, 680)
    start = L.platform(90, 840, side="left", stand="wood")
    L.zub_on(start)
    L.platform(560, 650, side="right", stand="guard")
    # The tunnel: a roof and a floor of spikes, the mouth at x 340 just wide enough for
    # the arrow's reach, so every way in touches the arrow.
    L.thorns(170, 95, 340, name="tunnelRoof")
    L.thorns(170, 280, 340, name="tunnelFloor")
    L.arrow(330, 199, heading=270)
    L.big_red_ring(110, 199, size=150)
    L.key(110, 199)
    for x, y in ((230, 610), (335, 545), (445, 560)):
        L.green(x, y)
    L.clouds(big=(470, 330), small=(150, 470))
    return L
