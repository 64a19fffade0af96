"""M10 Golden Gate: the yellow orb passes the yellow gate.

A tall trunk walls off the right side of the forest, and where the trunk ends
a yellow gate reaches up to the sky. The key lies beyond. Zub bounces off the
gate, unless it carries the yellow power: then it flies through (the gate
stays, open for that one pass). Zub starts on a branch high on the left; the
post below it is a second chance for a throw that falls short. An eye floats
over the key's hill, so a throw through the gate has to come down beside it.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting high on the right."""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("M10", jumps=3)
    L.thorns(320, 905, 680)
    start = L.branch(80, 470, side="left", scale=1.2)
    L.zub_on(start)
    L.post(250, 560, height=345)
    L.trunk(420, 250, 905, width=40)
    L.yellow(420, -20, height=270)
    L.hill(540, 760, art="MFhill2")
    L.key(545, 700)
    # An eye over the key: a throw through the gate must come down beside it.
    L.monster("eye", 545, 540, scale=1.6)
    L.orbs("yellow")
    L.clouds(big=(200, 200), small=(560, 160))
    return mirrored(L)
