"""C21 Four Winds: three arrows relay one throw to the key; the fourth betrays.

The key lies at the far end of a loft over a floor of spikes, and the loft is
shut off from the hall by a wall of spikes with one slit in it, filled by an
arrow pointing left. Nothing thrown from the floor gets in by itself. The way is
a relay: a strong flat throw from the start into the tail of the arrow lying
in the hall, which shoots Zub right into the tail of the arrow by the right
wall; that one shoots it straight up the wall, off the roof, and down onto the
slit's arrow, whose knock sends it along the loft to the key. A hop along the
start first sets up the line. The tall post high on the right is a place to
stop and aim at the slit's tail from behind instead (the knock of the arrow by
the right wall reaches it). The fourth arrow, just right of the start, looks
like the way up and knocks Zub into the spikes under the loft."""

from zublevels.kit import Level


def build():
    L = Level("C21", jumps=4)
    L.thorns(320, 905, 680)
    start = L.platform(80, 840, side="left", stand="wood")
    L.zub_on(start)
    L.arrow(200, 700, heading=0)
    L.arrow(310, 790, heading=90)
    L.arrow(480, 830, heading=10)
    L.thorn_wall(630, 560, 900, name="rightSpikes", facing="left")
    L.post(540, 240, height=60, name="perch")
    # The loft: its floor of spikes, the wall with its slit and the left arrow in it.
    L.thorns(200, 280, 400, name="loftFloor")
    L.thorn_wall(410, -400, 170, name="wallHigh")
    L.trunk(410, 250, 300, width=24, name="wallLow")
    L.arrow(440, 210, heading=270)
    L.key(70, 215)
    L.clouds(big=(200, 480), small=(500, 420))
    return L
