"""F1 Two Doors: the hidden bonus level, where portal exits stay in sight.

Zub sits on a mud bank at the bottom left of the swamp; the key is shut in a
chamber of trunks high on the right. Two portals hang in the swamp, each in its
own colour, and since this level leaves every exit where the player can see it,
the puzzle is the pair: the cyan portal, an easy hop away, opens over the jaws
of the swamp monster; the pink one, behind a column of thorns, opens inside the
chamber and throws Zub into the key. One lob over the thorns into the pink
portal is the award."""

from zublevels.kit import Level


def build():
    L = Level("F1", jumps=3)
    L.floor()
    start = L.bank(110, 800)
    L.zub_on(start)
    # The key's chamber: a trunk on its left, a log for its roof, a ledge for its floor.
    L.trunk(430, 110, 340)
    L.log(430, 660, 110)
    L.ledge(447, 640, 340, name="chamberFloor")
    L.key(575, 280)
    # The wrong door: an easy hop, and out over the monster's jaws.
    L.portal(1, entry=(265, 740), exit=(270, 250), direction="DOWN")
    L.monster("swampMonster", 270, 430, scale=2.2)
    # The right door: behind the thorns, out inside the chamber toward the key.
    L.thorn_wall(400, 520, 905)
    L.portal(2, entry=(530, 640), exit=(490, 280), direction="RIGHT")
    L.monster("slime", 560, 905, facing="left")
    L.clouds(big=(150, 90), small=(330, 170))
    return L
