"""M21 Shortcut: the long way round, or one shot into the portal.

The key waits in the top right corner. The long way climbs four posts and
takes four launches. The short way is one throw into the portal hung between
two monsters over Zub's head: its exit, under the key, throws Zub straight up
into it."""

from zublevels.kit import Level


def build():
    L = Level("M21", jumps=5)
    L.thorns(320, 905, 680)
    start = L.hill(80, 840)
    L.zub_on(start)
    for x, top in ((210, 740), (330, 620), (450, 500), (570, 380)):
        L.post(x, top, height=905 - top)
    L.key(570, 130)
    L.branch(585, 80, side="right", name="keyRoof")
    L.portal(1, entry=(120, 480), exit=(570, 300), direction="UP")
    L.monster("eye", 60, 480, scale=1.2)
    L.monster("eye", 185, 470, scale=1.2)
    L.monster("bat", 120, 390, scale=1.3)
    L.clouds(big=(330, 200), small=(160, 140))
    return L
