"""C5-2 The Rookery: the sky room behind the gateway of C5.

The flock's roost, floating at dusk: a few platforms with birds asleep between
them and green orbs in the gaps. A boost arrow in the middle of the floor
flings Zub once straight up past the column of orbs over it (in the sky an
arrow pulls only once, then lets Zub through). Three orbs open the big red
ring at the top, and the key is inside."""

from zublevels.kit import Level


def build():
    L = Level("C5-2", kind="sky")
    L.floor(930)
    start = L.platform(70, 700, side="left", stand="wood")
    L.zub_on(start)
    L.hint(150, 630, rotation=40)
    L.arrow(320, 800, heading=0)
    for y in (620, 470):
        L.green(320, y)
    L.platform(570, 560, side="right", stand="guard")
    L.green(560, 420)
    L.green(90, 420)
    for x, y, facing in ((200, 520, "right"), (440, 520, "left"), (560, 700, "left"), (240, 250, "right")):
        L.monster("bird", x, y, facing=facing)
    L.big_red_ring(430, 190, size=150)
    L.key(430, 190)
    L.platform(570, 300, side="right", stand="wood")
    L.clouds(big=(130, 160), small=(500, 620))
    return L
