"""M7 The Other Side: a portal carries Zub past a wall and throws it up.

A wall of thorns splits the forest from the floor to the sky. On Zub's side a
portal hangs in the air; its twin on the far side throws Zub straight up, up
through a blue platform, which catches Zub as it falls back. From that high
perch one more hop reaches the key on the branch.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right."""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("M7", jumps=3)
    L.thorns(320, 905, 680)
    L.thorn_wall(300, -40, 905)
    start = L.hill(90, 800)
    L.zub_on(start)
    L.portal(1, entry=(200, 560), exit=(460, 800), direction="UP")
    L.blue(460, 330)
    L.branch(585, 230, side="right")
    L.key(590, 180)
    L.clouds(big=(150, 200), small=(500, 120))
    return mirrored(L)
