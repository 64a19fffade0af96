"""C13 Green Streak: three green orbs on an arrow's line open the ring.

The key waits low on the right inside the big red ring. Three green orbs hang
in a straight diagonal line from the boost arrow beside Zub's platform down to
the ring, and two bombs stand close on either side of the line. One nearly
level throw into the arrow's tail shoots Zub down the line: it takes the three
orbs one after the other, the ring vanishes at the third, and Zub is in the
key a moment later. A throw that meets the arrow a little high or low sends the
shot off the line, into a bomb: a needle.
"""
from zublevels.kit import Level


def build():
    L = Level("C13", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(75, 410, side="left", stand="wood")
    L.zub_on(start)
    L.arrow(220, 420, heading=135)
    for x, y in ((300, 500), (370, 570), (440, 640)):
        L.green(x, y)
    L.monster("bomb", 407, 528)
    L.monster("bomb", 333, 602)
    L.big_red_ring(550, 750, size=150)
    L.key(550, 750)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(420, 150), small=(150, 700))
    return L
