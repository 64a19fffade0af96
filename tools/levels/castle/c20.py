"""C20 String of Pearls: one shot along the arrow takes three green orbs and the key.

Three green orbs hang in a straight row running up and to the right from a
boost arrow that points straight up, and at the end of the row the big red ring
shuts the key in. The row is not the arrow's line: a shot leans toward the side
Zub came in from, by some thirty degrees when Zub meets the tail half-way
between behind and the side. So the throw from the start must meet the tail at
just that slant, from below and to the right: the shot then runs along the row,
takes the three orbs one after the other (the ring goes with the third) and
flies on into the key. Steeper or flatter and it misses an orb, and the ring
stays. Four seconds: one throw, aimed at an angle."""

import math

from zublevels.kit import Level


def build():
    L = Level("C20", jumps=2)
    L.thorns(320, 905, 680)
    start = L.platform(565, 840, side="right", stand="guard")
    L.zub_on(start)
    # The row: from the arrow up and to the right, 32 degrees off its heading, the way a
    # shot leans when Zub comes in at the tail from 45 degrees to the right of behind.
    ax, ay = 220, 720
    L.arrow(ax, ay, heading=0)
    dx, dy = math.sin(math.radians(32)), -math.cos(math.radians(32))
    for d in (130, 210, 290):
        L.green(ax + d * dx, ay + d * dy)
    L.big_red_ring(ax + 440 * dx, ay + 440 * dy, size=150)
    L.key(ax + 440 * dx, ay + 440 * dy)
    L.clouds(big=(150, 230), small=(110, 560))
    return L
