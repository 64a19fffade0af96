"""C7 The Springboard: an arrow at the bottom of the hall as a trampoline.

The key hangs high in the left corner, and everything between it and Zub is
spikes: a floor of them, a shelf of them over the right half of the hall that
stops every high lob, and a column of them rising from the floor in the
middle. Zub starts on its platform under the shelf. In the left corner, at
the bottom, stands a boost arrow pointing up: whatever falls onto its tip is
knocked straight back up, as high as the key. So: slip through the window
between the shelf and the column (the post is a place to catch breath), drop
onto the arrow, and ride the knock up into the key."""

from zublevels.kit import Level


def build():
    L = Level("C7", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(590, 640, side="right", stand="guard")
    L.zub_on(start)
    L.thorns(420, 410, 440, name="shelf")
    L.thorn_wall(320, 610, 905, facing="right")
    L.post(455, 700, height=205)
    L.arrow(100, 830, heading=0)
    L.key(95, 215)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(330, 130), small=(470, 300))
    return L
