"""M16 The Needle: one long shot through a narrow gap.

A screen of monsters stands between Zub and the key, with one narrow gap in
it. The slow way round climbs a blue platform and a branch at the left and
drops over the top; a sure hand threads the gap in a single throw.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right."""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("M16", jumps=4)
    L.thorns(320, 905, 680)
    start = L.hill(80, 820)
    L.zub_on(start)
    # The screen: monsters stacked at x = 330, the gap between the third and the fourth.
    for y in (880, 820, 760, 700, 550, 490, 430, 370, 310, 250):
        L.monster("eye" if y % 120 == 40 else "spiky", 330, y, scale=1.3)
    L.blue(190, 520)
    L.branch(80, 300, side="left")
    L.hill(560, 760, art="MFhill2")
    L.key(560, 700)
    L.clouds(big=(470, 170), small=(150, 210))
    return mirrored(L)
