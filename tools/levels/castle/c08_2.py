"""C8-2 The Echoing Hall: the sky room behind the gateway of C8.

A hall of the castle floats in the dusk, its walls bare: every throw comes
back off them. Green orbs hang where a rebound passes, and a boost arrow by
the start fires Zub once at the far wall for a fast ricochet through two of
them (in the sky an arrow pulls only once). Three orbs open the big red ring
in the top left corner, over a platform from which the key is a hop away."""

from zublevels.kit import Level


def build():
    L = Level("C8-2", kind="sky")
    L.floor(930)
    start = L.platform(70, 820, side="left", stand="wood")
    L.zub_on(start)
    L.hint(150, 750, rotation=-30)
    L.arrow(190, 690, heading=45)
    for x, y in ((560, 420), (450, 230), (330, 560), (520, 760)):
        L.green(x, y)
    L.platform(575, 600, side="right", stand="guard")
    L.platform(70, 330, side="left", stand="wood")
    L.big_red_ring(130, 190, size=150)
    L.key(130, 190)
    L.clouds(big=(420, 120), small=(300, 440))
    return L
