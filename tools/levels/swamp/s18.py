"""S18 Three Locks: yellow, blue, red, in the order the swamp asks.

The swamp is three storeys deep and Zub starts at the top right. The top
storey is shut halfway by a swamp guard: the yellow power takes it away, and
Zub crosses to the blue platform at the far end. The blue power drops it
through onto the mud bank of the middle storey, which a wall of thorns closes
but for the red ring at its foot: red through the ring onto the branch. From
there the open right side falls to the bottom, and one flat throw under the
middle storey's floor reaches the key. Spend an orb too early and a lock stays
shut: four launches, every orb in its place."""

from zublevels.kit import Level


def build():
    L = Level("S18", jumps=5)
    L.thorns(320, 905, 680)
    # The top storey: the start, the guard, the blue platform at the far end.
    start = L.bank(560, 250)
    L.zub_on(start)
    L.ledge(200, 640, 300, name="topFloor")
    L.guard(330, -260, height=560)
    L.blue(100, 300, scale=1.4)
    # The middle storey: the mud bank, the thorn wall with its red ring, the branch.
    L.ledge(0, 430, 640, name="middleFloor")
    L.bank(110, 600)
    L.thorn_wall(300, 318, 525)
    L.red(300, 582, size=110)
    L.branch(560, 560, side="right")
    # The bottom: a bank on the right, the key under the middle floor.
    L.bank(560, 880)
    L.key(150, 820)
    L.orbs("blue", "red", "yellow")
    L.alert()
    L.clouds(big=(200, 150), small=(470, 420))
    return L
