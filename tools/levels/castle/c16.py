"""C16 The Crow's Window: one shot through a window a crow keeps.

A wall of spikes runs from the floor to the ceiling on the left and shuts the
key's corner off from the hall, all but one window halfway up; in front of the
window a crow flies up and down. Zub's platform is low on the right, and beside
it a boost arrow points up and to the left at the window. One throw into the
arrow's tail, while the crow is up and away from the window, shoots Zub across
the whole hall, through the window and into the key: the arrow shoots where
Zub's line through it leads, so the throw has to be aimed to a degree or two,
and timed. A needle to end the chapter's middle.
"""
from zublevels.kit import Level


def build():
    L = Level("C16", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(575, 860, side="right")
    L.zub_on(start)
    L.arrow(440, 720, heading=320)
    # the wall of spikes that shuts the key's corner, its one window on the arrow's line
    L.thorn_wall(180, -40, 490, name="wallHigh")
    L.thorn_wall(180, 590, 905, name="wallLow")
    L.monster("bird", 250, 330, move=(0, 170), period=1600, facing="left")
    L.key(95, 470)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(420, 150), small=(400, 860))
    return L
