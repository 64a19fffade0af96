"""C14 Battering Ram: the red power rides an arrow's shot.

The key lies in a room of spikes high in the top right corner; the only way in
is a hole in its floor, plugged by a small red ring. Far below on the left, a
boost arrow points up at the hole along the diagonal of the hall. A power lasts
the whole flight, arrows and all: tap the red orb, then throw into the arrow's
tail from Zub's platform, and the shot rams through the red ring and on into
the key. Without the red the shot only bounces off the ring; spend the red on
a first hop and it is gone before the shot. Only a throw that meets the arrow
on the line from the platform keeps the shot on the hole.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right.
"""
from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("C14", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(70, 870, side="left")
    L.zub_on(start)
    L.arrow(200, 650, heading=36)
    # the key's room in the top right corner, its floor of spikes plugged by a red ring
    L.thorn_wall(450, -40, 250, name="roomWall")
    L.thorns(598, 250, 86, name="roomFloor")
    L.red(505, 262, size=120)
    L.key(575, 130)
    L.orbs("red")
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(300, 130), small=(150, 400))
    return mirrored(L)
