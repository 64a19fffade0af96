"""C5 Through the Flock: the arrow's straight shot threads a flock of birds.

A flock of still birds fills the hall between Zub, high on the right, and the
key, low on the left: they sit in two lines with a clear lane between them, and
the lane runs straight from a boost arrow just below Zub down to the key. No
lob follows a straight lane; the arrow's shot does. Drop into the arrow's tail
from straight behind and it fires Zub down the lane; come in crooked and the
shot leans into the birds. The gateway floats in the open top left."""

import math

from zublevels.kit import Level

ARROW = (430, 370)
HEADING = 225


def build():
    L = Level("C5", jumps=2)
    L.thorns(320, 905, 680)
    start = L.platform(575, 250, side="right", stand="guard")
    L.zub_on(start, dx=20)
    L.arrow(*ARROW, heading=HEADING)
    # The lane's birds, either side of the arrow's line, and one beyond the key.
    r = math.radians(HEADING)
    ux, uy = math.sin(r), -math.cos(r)
    nx, ny = -uy, ux
    for t in (110, 190, 270, 350, 430):
        px, py = ARROW[0] + t * ux, ARROW[1] + t * uy
        for side in (-1, 1):
            L.monster("bird", px + side * 74 * nx, py + side * 74 * ny, facing="right")
    L.monster("bird", 60, 790, facing="right")
    L.key(ARROW[0] + 470 * ux, ARROW[1] + 470 * uy)
    L.gateway(100, 150, size=100)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(330, 130), small=(520, 620))
    return L
