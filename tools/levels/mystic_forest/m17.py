"""M17 Falling Doors: two portals in a chain; the second drops Zub in.

The key is locked in a room at the bottom right with no door. The first portal
throws Zub up into the sky over the right side, where it falls into the second
portal; that one drops Zub out of the room's ceiling, right over the key."""

from zublevels.kit import Level


def build():
    L = Level("M17", jumps=3)
    L.thorns(320, 905, 680)
    start = L.hill(90, 840)
    L.zub_on(start)
    # The room: walls of trunk, a roof of branches.
    L.trunk(400, 560, 905, width=40)
    L.ledge(400, 660, 560, name="roof")
    L.hill(530, 860, art="MFhill2")
    L.key(560, 800)
    L.portal(1, entry=(200, 600), exit=(330, 500), direction="UP")
    L.portal(2, entry=(330, 170), exit=(520, 640), direction="DOWN")
    L.post(250, 760, height=145)
    L.monster("spiky", 145, 600, scale=1.1)
    L.monster("spiky", 255, 600, scale=1.1)
    L.monster("bat", 200, 520, move=(0, -120), period=2000)
    L.clouds(big=(480, 300), small=(130, 250))
    return L
