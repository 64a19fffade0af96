"""C1 Arrow and Portal: a boost arrow flings Zub up a chimney into a portal.

The Castle's first lesson, under its help card. Zub stands on a wooden platform
at the bottom left. Above and to its right a boost arrow points straight up into
a narrow chimney of beams; at the chimney's top hangs a portal, and its twin
waits in the sealed hall beyond the wall of spikes, where the key is. A throw up
into the arrow's tail is pulled in and shot straight up the chimney, far faster
than any throw, into the portal; its twin throws Zub up past the key. A plain
throw cannot climb the chimney, and nothing else crosses the spikes."""

from zublevels.kit import Level


def build():
    L = Level("C1", jumps=3)
    L.floor(930)
    start = L.platform(70, 820, side="left", stand="wood")
    L.zub_on(start)
    # The chimney: two beams and a lid, the arrow under its mouth, the portal at its top.
    L.trunk(135, 150, 600, width=30)
    L.trunk(265, 150, 600, width=30)
    L.log(115, 285, 135, thickness=30)
    L.arrow(200, 700, heading=0)
    L.portal(1, entry=(200, 215), exit=(520, 820), direction="UP")
    # The wall of spikes that seals the key's hall.
    L.thorn_wall(400, -40, 905, facing="right")
    L.key(520, 560)
    L.hint(115, 745, rotation=-30)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(470, 170), small=(300, 380))
    return L
