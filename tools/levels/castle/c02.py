"""C2 Knock Back: the arrow's tip throws Zub back along its heading.

The key hangs in a cage of beams on the left wall, open only at the bottom,
over a floor of spikes. Zub stands high on the right, well above the cage's
open bottom, so no throw of its own rises into it: whatever it throws falls.
Below Zub a boost arrow points up and to the left, at the cage. A Zub that
drops onto its tip is not pulled in but knocked back, along the arrow, up under
the cage and into the key. The lesson is the arrow's other side: at its tip it
knocks, and here the knock is the way. The gateway floats high on the left,
a long lob away."""

from zublevels.kit import Level


def build():
    L = Level("C2", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(570, 250, side="right", stand="guard")
    L.zub_on(start)
    # The cage on the left wall: its lid and its beam, open below.
    L.log(-20, 250, 470, thickness=30)
    L.trunk(250, 470, 590, width=30)
    L.key(125, 545)
    L.arrow(420, 830, heading=315)
    L.gateway(110, 170, size=100)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(330, 140), small=(420, 420))
    return L
