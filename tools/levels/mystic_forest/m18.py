"""M18 Choose Your Wall: two red walls, and only one can break.

Two hollows in the trunk at the right, each sealed by a red thorn ring: the
upper one holds the key, the lower one a monster. The red power breaks one red
obstacle per try, so aim it at the right one; the other ring only bounces.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right."""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("M18", jumps=3)
    L.thorns(320, 905, 680)
    start = L.hill(100, 760)
    L.zub_on(start)
    L.ledge(430, 660, 300, name="roofHigh")
    L.ledge(430, 660, 470, name="floorHigh")
    L.ledge(430, 660, 640, name="floorLow")
    L.key(580, 420)
    L.red(430, 385, size=130, name="redHigh")
    L.red(430, 555, size=130, name="redLow")
    L.monster("eye", 580, 590, scale=1.5)
    L.post(260, 620, height=285)
    L.orbs("red")
    L.clouds(big=(240, 180), small=(520, 150))
    return mirrored(L)
