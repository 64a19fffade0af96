"""C19 The Yellow Door: the door opens low, the arrow lifts Zub high.

A wall of spikes cuts off the right side of the hall from the roof to the
floor but for a yellow door near its foot; behind it a boost arrow points up
the shaft to the key at the top. Zub starts high on the left: first down to the
low bracket in the middle (a falling Zub cannot climb once through the door),
then with the yellow orb a rising throw through the door, which opens for it,
and on up into the arrow from below its tail: the shot runs up the shaft to the
key. No throw through the door climbs that far by itself. The gateway to the
sky room floats high in the open hall, a hop above the start."""

from zublevels.kit import Level


def build():
    L = Level("C19", jumps=4)
    L.thorns(320, 905, 680)
    start = L.platform(80, 300, side="left", stand="guard")
    L.zub_on(start)
    L.platform(250, 820, side="left", stand="wood", name="low")
    # The wall and its door.
    L.thorn_wall(400, -400, 700, name="wallHigh", facing="left")
    L.yellow(400, 700, height=130, name="door")
    L.thorn_wall(400, 830, 905, name="wallLow", facing="left")
    L.arrow(505, 765, heading=30)
    L.key(530, 140)
    L.gateway(300, 95, size=100)
    L.orbs("yellow")
    L.clouds(big=(190, 470), small=(120, 640))
    return L
