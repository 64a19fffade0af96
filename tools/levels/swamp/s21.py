"""S21 Save the Yellow: two guards, one yellow power.

A wall of thorns splits the swamp with two ways through: a swamp guard high
up and a red ring below it. Either power opens the wall, and beyond it Zub
lands on the blue floor over the right half. Under that floor the key waits
in a chamber of trunks whose only door is its floor, the second guard, which
only the yellow power opens. So the red goes into the ring, the blue drops
Zub through the floor onto the ledge below, and the yellow, kept, carries it up
through the guard to the key: three launches, every orb, both guards; spend
the yellow on the first guard and the key stays locked."""

from zublevels.kit import Level


def build():
    L = Level("S21", jumps=5)
    L.thorns(320, 905, 680)
    start = L.bank(90, 850)
    L.zub_on(start)
    # The wall and its two ways through: the guard above, the red ring below.
    L.thorn_wall(320, -260, 150)
    L.guard(320, 150, height=150)
    L.thorn_wall(320, 300, 325)
    L.red(320, 380, size=110)
    L.thorn_wall(320, 435, 905)
    # The blue floor over the right half.
    L.blue(412, 500, scale=1.1)
    L.blue(565, 500, scale=1.1)
    # The key's chamber under the floor: a solid roof, a trunk on its open side, the
    # second guard as its floor.
    L.log(490, 640, 540, thickness=30)
    L.trunk(490, 540, 680, width=28, name="chamberSide")
    L.guard_floor(500, 640, 715)
    L.key(580, 630)
    L.ledge(350, 490, 870, name="lowBank")
    L.orbs("blue", "red", "yellow")
    L.alert()
    L.clouds(big=(150, 250), small=(500, 170))
    return L
