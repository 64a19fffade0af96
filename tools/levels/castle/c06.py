"""C6 The Trapdoor: the blue orb drops Zub through the floor into an arrow.

Zub starts shut in a little room high on the right: a beam over it, a beam
beside it, and under it a blue floor, which holds a Zub without the blue power
as firmly as any floor. Below that floor is a box with one open side, and in
it a boost arrow, its tail turned up toward the floor. The blue orb is the way
out: with it, a gentle throw drops Zub through the floor, into the arrow's
tail, and the arrow fires it out of the box and across the hall, through two
windows between still bombs, into the key before the spiked far wall. How
Zub falls into the tail sets the line of the shot: a drop straight down
threads the bombs, one that drifts leans into them. From outside, the box
shows only the arrow's tip."""

from zublevels.kit import Level


def build():
    L = Level("C6", jumps=3)
    L.thorns(320, 905, 680)
    # The room: its beam overhead and its beam at the left, the blue floor.
    L.log(380, 660, 120, thickness=30)
    L.trunk(395, 120, 420, width=30)
    start = L.blue(525, 330, scale=1.4)
    L.zub_on(start)
    # The box under the floor: its bottom, the arrow in it, open at the left below the beam.
    L.log(380, 660, 575, thickness=30)
    L.arrow(525, 470, heading=240)
    # Across the hall: two windows between still bombs, and the key before the spiked far wall.
    L.monster("bomb", 300, 445)
    L.monster("bomb", 300, 555)
    L.monster("bomb", 175, 430)
    L.monster("bomb", 175, 540)
    L.thorn_wall(12, 380, 905, facing="right")
    L.key(75, 470)
    L.orbs("blue")
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(200, 160), small=(140, 640))
    return L
