"""M20 Bank Shot: the key hides in a nook; bounce off the far wall.

The key sits in a nook high in the left wall, right above Zub, but a fallen
trunk over Zub's head shuts out every straight way up (and gives no footing).
Throw to the right and high: Zub bounces off the right wall and comes back
left into the nook. A post on the right is the slow way, for two more markers.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right."""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("M20", jumps=3)
    L.thorns(320, 905, 680)
    start = L.hill(90, 820)
    L.zub_on(start)
    L.log(-20, 260, 640, name="shield")
    L.ledge(-20, 190, 380, name="nookRoof")
    L.ledge(-20, 190, 530, name="nookFloor")
    L.key(70, 480)
    L.monster("spiky", 330, 800, scale=1.2)
    L.post(540, 720, height=185)
    L.clouds(big=(380, 160), small=(150, 250))
    return mirrored(L)
