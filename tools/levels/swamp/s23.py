"""S23 The Lantern Arc: green orbs and a guard in one flight.

The key sits in the big red ring behind a swamp guard that runs from the sky
to the mud on the left. Five green orbs hang like lanterns along the arc of
one rising throw from the mud bank at the bottom right: with the yellow power
tapped, a throw along the lanterns takes three or more of them while Zub is
still climbing, the ring is gone before Zub reaches it, and the same flight
passes the guard and comes down on the key. Stray from the lanterns and the
ring is still there; forget the yellow and the guard throws Zub back. A single
throw, read off the orbs."""

from zublevels.kit import Level


def build():
    L = Level("S23", jumps=3)
    L.thorns(320, 905, 680)
    start = L.bank(570, 860)
    L.zub_on(start)
    for x, y in ((470, 535), (435, 450), (400, 370), (365, 312), (330, 262)):
        L.green(x, y)
    L.guard(235, -260, height=1165)
    L.bank(120, 345)
    L.big_red_ring(120, 270, size=160)
    L.key(120, 290, scale=1.9)
    L.monster("swampMonster", 590, 250, scale=1.4)
    L.monster("swampMonster", 310, 640, scale=1.4)
    L.orbs("yellow")
    L.alert()
    L.clouds(big=(420, 150), small=(110, 760))
    return L
