"""C12 Zigzag: three arrows in a row, a turn made of arrows.

Three boost arrows stand across the hall: one low on the right pointing up,
one high above it leaning to the left, and one in the middle pointing down and
back to the right. The key hides in a nook of spikes on the right wall, open
only toward the hall. From the start Zub hops onto the post under the first
arrow; a throw straight up goes in at its tail, is shot into the second arrow,
which flings Zub down to the left into the third, and the third turns it back
across the hall to the right, level, into the nook: up, down-left, right, a
zigzag of arrows. Zub has to stand close to the middle of the post for the
chain to run true. A hard, bold throw from the start that glances off the
third arrow and the wall can find the nook too; the gateway hangs on the left.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right."""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("C12", jumps=4)
    L.thorns(320, 905, 680)
    start = L.platform(60, 870, side="left")
    L.zub_on(start)
    L.post(210, 760, height=145)
    L.arrow(210, 500, heading=0)
    L.arrow(210, 170, heading=75)
    L.arrow(480, 505, heading=240)
    # the key's nook in the left wall, between two rows of spikes
    L.thorns(78, 300, 156, name="nookRoof")
    L.thorns(78, 430, 156, name="nookFloor")
    L.key(62, 385)
    L.gateway(560, 250, size=100)
    L.clouds(big=(150, 600), small=(420, 90))
    return mirrored(L)
