"""C7 Ping-Pong: the arrow's knock sends Zub back the way it came.

The key lies in a niche in the left wall, right under the platform Zub starts
on, with a beam for its roof and spikes for its sill; it opens only to the
right. Nothing Zub throws from above it can turn back into it: the far wall is
spiked, so it gives nothing back. But in front of that wall a boost arrow
points left, its tip toward Zub. Throw Zub across the hall into the tip and
the knock returns it, flat and fast, back across the hall into the niche."""

from zublevels.kit import Level


def build():
    L = Level("C7", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(70, 330, side="left", stand="wood")
    L.zub_on(start)
    # The niche: its beam roof and its spiked sill, the key at its back.
    L.log(-20, 190, 470, thickness=30)
    L.thorns(95, 640, 190, name="sill")
    L.key(70, 560)
    # The far wall, spiked, and the arrow before it.
    L.thorn_wall(628, -40, 905, facing="left")
    L.arrow(555, 560, heading=270)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(330, 130), small=(330, 760))
    return L
