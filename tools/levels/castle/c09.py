"""C9 Relay: one arrow hands Zub on to the next.

Two boost arrows stand one above the other on the left: the low one points up,
the high one, in front of the window, leans to the right. Zub first hops onto
the post under the low arrow; from there a throw straight up goes in at the low
arrow's tail, is shot up into the high arrow, and the high arrow, met from its
side, flings Zub down and to the right across the hall into the key's cage on
the right wall. The cage is open only on that diagonal: its wall of spikes
below and its spiked roof turn away the plain throws from the perches. A bold
lob from the start straight into the high arrow finds the same line in one
throw, rarely. The gateway to the sky room hangs high on the right."""
from zublevels.kit import Level


def build():
    L = Level("C9", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(60, 870, side="left")
    L.zub_on(start)
    L.post(210, 760, height=145)
    L.arrow(210, 500, heading=0)
    L.arrow(210, 170, heading=75)
    L.key(585, 620)
    L.thorn_wall(450, 555, 905, facing="left", name="cageWall")
    L.thorns(590, 465, 120, name="cageRoof")
    L.gateway(560, 140, size=100)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(150, 300), small=(420, 90))
    return L
