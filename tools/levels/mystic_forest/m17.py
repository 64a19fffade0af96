"""M17 Falling Doors: two portals in a chain, with a landing between them.

The key is locked in a room at the bottom right with no door, and the second
portal waits in a closed attic under the canopy at the top left. Only the first
portal, hung between two monsters over Zub's head, gets into the attic: it
throws Zub up against the canopy, and Zub falls back onto the attic floor.
From there a hop over the attic's monster into the second portal drops Zub out
of the room's ceiling, right over the key. Two launches at the least: nothing
reaches the attic or the room from outside.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right."""

from mystic_forest.mirror import mirrored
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
    # The attic: a floor of branches from the left wall, shut on the right by a trunk.
    L.ledge(-20, 400, 275, name="attic")
    L.log(-20, 420, 90, name="atticRoof")
    L.trunk(400, 70, 295, width=40)
    L.portal(1, entry=(200, 600), exit=(140, 200), direction="UP")
    L.portal(2, entry=(330, 225), exit=(520, 640), direction="DOWN")
    L.monster("spiky", 235, 230, scale=1.1)
    L.post(250, 760, height=145)
    L.monster("spiky", 145, 600, scale=1.1)
    L.monster("spiky", 255, 600, scale=1.1)
    L.monster("bat", 200, 520, move=(0, -120), period=2000)
    L.clouds(big=(480, 300), small=(130, 420))
    return mirrored(L)
