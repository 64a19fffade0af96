"""M12 Sideways: portals that throw Zub right and left.

A wall of thorns splits the forest. The first portal takes Zub across and
throws it to the right, onto the far hill; the second, high on that side,
brings it back and throws it left, toward the branch where the key waits. The
gateway to the sky room hangs high on the far side."""

from zublevels.kit import Level


def build():
    L = Level("M12", jumps=4)
    L.thorns(320, 905, 680)
    L.thorn_wall(320, -40, 905)
    start = L.hill(90, 850)
    L.zub_on(start)
    L.portal(1, entry=(230, 690), exit=(370, 560), direction="RIGHT")
    L.hill(530, 820, scale=1.3)
    L.portal(2, entry=(480, 450), exit=(270, 330), direction="LEFT")
    L.branch(75, 420, side="left", scale=1.2)
    L.key(80, 370)
    L.gateway(560, 200, size=100)
    L.clouds(big=(160, 180), small=(480, 120))
    return L
