"""C10 Post Slot: an arrow's shot into a portal.

The key lies in a sealed room at the top left, walled with spikes, with a
portal exit in its ceiling. The portal's entry sits deep in a slot low on the
left wall, between two rows of spikes, where no throw from Zub's platform on
the right can reach it: only a shot. One throw, a little down and to the left
into the tail of the arrow in the middle, sends Zub down the arrow's line into
the slot and through the portal, and the exit drops Zub onto the key. The
arrow shoots where Zub's line through it leads, so the throw has to meet the
arrow nearly level: a needle."""
from zublevels.kit import Level


def build():
    L = Level("C10", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(585, 482, side="right")
    L.zub_on(start)
    L.arrow(470, 470, heading=250)
    # the slot of the portal, low on the left wall
    L.thorns(110, 505, 220, name="slotRoof")
    L.thorns(110, 655, 220, name="slotFloor")
    L.portal(1, entry=(60, 600), exit=(110, 80), direction="DOWN")
    # the sealed room of the key, top left
    L.thorn_wall(215, -40, 265, name="roomWall")
    L.thorns(105, 250, 210, name="roomFloor")
    L.key(110, 175)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(420, 150), small=(300, 700))
    return L
