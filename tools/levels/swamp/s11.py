"""S11 Save It for the Cellar: two guards and one yellow orb.

A tall guard walls the start off from the left half of the swamp, and a second
one, lying flat, is the floor of the key's cellar hanging from the top left
corner; a trunk hangs beside the cellar, so it can be entered only straight up
from the mud bank below it. The yellow orb opens the tall wall at once, and
then nothing opens the cellar. The wall has a gap above it, under a column of
thorns: throw through the gap onto the bank, and keep the yellow orb for the
cellar's floor."""

from zublevels.kit import Level


def build():
    L = Level("S11", jumps=3)
    L.thorns(320, 905, 680)
    start = L.bank(550, 860)
    L.zub_on(start)
    # The tall wall and the gap above it, under the thorns hanging from the sky.
    L.guard(330, 330, height=590)
    L.thorn_wall(330, -230, 175, name="hangingThorns")
    # The cellar: its floor is the second guard, the trunk beside it hangs down past it.
    L.guard_floor(0, 240, 215)
    L.trunk(252, -230, 285, name="cellarWall")
    L.key(115, 120)
    L.bank(165, 660, name="cellarBank")
    L.orbs("yellow")
    L.alert()
    L.clouds(big=(470, 170), small=(520, 330))
    return L
