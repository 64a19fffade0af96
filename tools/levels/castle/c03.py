"""C3 The Long Gallery: come at the arrow's tail from straight behind.

The key lies at the far end of a long, low gallery under a beam, floored with
spikes; its mouth is at the right, and a boost arrow sits in it pointing down
the gallery. Zub waits on a platform on the right wall, a little below the arrow.
Whatever goes in passes the arrow, and the arrow shoots it far too fast to
steer: from straight behind the shot runs down the middle of the gallery into
the key, from a little above or below it leans into the beam or the spikes. One
throw that tops out just as it reaches the tail, flat and true."""

from zublevels.kit import Level


def build():
    L = Level("C3", jumps=2)
    L.thorns(320, 905, 680)
    start = L.platform(575, 628, side="right", stand="guard")
    L.zub_on(start)
    # The gallery: the beam over it, the spikes under it, the key at its end.
    L.log(-20, 400, 478, thickness=30)
    L.thorns(215, 592, 370)
    L.key(85, 540)
    L.arrow(455, 541, heading=270)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(200, 170), small=(520, 330))
    return L
