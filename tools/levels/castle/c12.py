"""C12 Zigzag: three arrows in a row, a turn made of arrows.

Three boost arrows stand across the hall: one low on the left pointing up, one
high above it under the ceiling leaning to the right, and one low on the right
pointing down and back to the left. The key hides in a nook of spikes in the
left wall, open only toward the hall. From the start Zub hops onto the post
under the first arrow; a throw straight up goes in at its tail and is shot up
past the second arrow to the ceiling, which throws it back into the second
arrow; that one flings Zub down to the right into the third, and the third
turns it back across the hall, level, past the first arrow and into the nook:
up, down-right, left, a zigzag of arrows. Zub has to stand close to the middle
of the post for the chain to run true. A rare throw from the start that meets
the first arrow from below and to the left makes the second one turn Zub right
instead, off the right wall and down into the nook; the gateway hangs high on
the right."""

from zublevels.kit import Level


def build():
    L = Level("C12", jumps=4)
    L.thorns(320, 905, 680)
    start = L.platform(60, 870, side="left")
    L.zub_on(start)
    L.post(210, 760, height=145)
    L.arrow(210, 500, heading=0)
    L.arrow(210, 170, heading=75)
    L.arrow(560, 590, heading=240)
    # the key's nook in the left wall, between two rows of spikes
    L.thorns(78, 410, 156, name="nookRoof")
    L.thorns(78, 545, 156, name="nookFloor")
    L.key(62, 487)
    L.gateway(470, 100, size=100)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(150, 600), small=(420, 90))
    return L
