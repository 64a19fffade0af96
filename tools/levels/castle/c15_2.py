"""C15-2 The Sky Lift: the sky room behind the gateway of C15.

A portal and a boost arrow, as in the shaft below, but in the dusk sky. The
portal's entry floats low in the middle; in a room a portal sets Zub down on
the platform under its exit, high on the left, with no push. From there the
arrow beside the platform, pointing up and to the right, speeds Zub once along
its line past green orbs; three of them open the big red ring around the key
at the top right."""

from zublevels.kit import Level


def build():
    L = Level("C15-2", kind="sky")
    L.thorns(320, 925, 680)
    start = L.platform(560, 840, side="right")
    L.zub_on(start)
    L.portal(1, entry=(320, 700), exit=(110, 380), direction="UP", base=(110, 440, 150))
    L.arrow(230, 330, heading=45)
    for x, y in ((310, 250), (390, 180), (470, 110), (560, 600), (420, 520)):
        L.green(x, y)
    L.big_red_ring(540, 300, size=150)
    L.key(540, 300)
    L.clouds(big=(160, 160), small=(480, 420))
    return L
