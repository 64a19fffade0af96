"""S9 The Knothole: one throw into the hollow log, between the sentry's rounds.

The key lies in a hollow log high on the right, and the only way in is the
knothole in its left end, not twice as wide as Zub. In front of the hole a swamp
monster rises and sinks on its round, shutting the hole while it passes. From
the bank at the bottom left one throw, a high arc that comes down into the
hole, ends the level: watch the sentry sink below the hole and throw."""

from zublevels.kit import Level


def build():
    L = Level("S9", jumps=2)
    L.thorns(320, 905, 680)
    start = L.bank(90, 860)
    L.zub_on(start)
    # The hollow log: roof, floor and back, and the left end with the knothole
    # between y 305 and 465 (Zub is 58 across).
    L.log(450, 640, 270, name="hollowRoof")
    L.log(450, 640, 470, name="hollowFloor")
    L.trunk(467, 253, 305, name="holeTop")
    L.trunk(467, 465, 487, name="holeSill")
    L.key(528, 392, scale=1.9)
    # The sentry rises past the hole and sinks under it again every 2.8 s.
    L.monster("swampMonster", 395, 280, move=(0, 320), period=2800, scale=1.2, facing="right")
    L.alert()
    L.clouds(big=(200, 180), small=(480, 110))
    return L
