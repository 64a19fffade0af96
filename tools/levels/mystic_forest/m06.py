"""M6 Thorn Gate: the red orb smashes one red obstacle.

Zub starts on a branch high on the right. The key lies in a hollow under a
branch at the left, and a red thorn ring plugs the hollow's mouth. Bouncing
off the ring gets Zub nowhere; tap the red orb first and fly straight through
it. The post below is a second chance for a throw that falls short. (The code
below places everything the other way round, Zub on the left, and the
level is written mirrored.)"""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("M6", jumps=3)
    L.floor(930)
    start = L.branch(80, 470, side="left", scale=1.2)
    L.zub_on(start)
    # The hollow: a branch above, a branch below, the trunk behind, the ring in front.
    L.branch(545, 430, side="right", scale=1.6, name="roof")
    L.branch(545, 600, side="right", scale=1.6, name="ledge")
    L.key(575, 550)
    L.red(440, 520, size=130)
    L.post(300, 700, height=230)
    L.orbs("red")
    L.clouds(big=(260, 200), small=(520, 150))
    return mirrored(L)
