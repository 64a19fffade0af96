"""M24 The Guardian's Gate: save an orb for the boss room.

The gateway to the boss room sits behind a red thorn ring at the top right.
The box holds a blue, a red and a yellow orb, and whatever is not used here
waits in the box in the boss room, where the yellow one opens the short way to
the key. So: red for the ring here, keep the yellow. The level also hides a
key of its own, behind a screen of monsters with one narrow gap: one daring
throw finishes level 24 at once."""

from zublevels.kit import Level


def build():
    L = Level("M24", jumps=5)
    L.thorns(320, 905, 680)
    start = L.hill(90, 840)
    L.zub_on(start)
    L.post(250, 700, height=205)
    L.blue(400, 560)
    L.ledge(440, 660, 320, name="gateFloor")
    L.gateway(560, 250, size=100)
    L.red(440, 250, size=130)
    L.ledge(440, 660, 160, name="gateRoof")
    # The level's own key, low on the right behind the monster screen.
    for y in (880, 820, 760, 620, 560):
        L.monster("eye", 500, y, scale=1.3)
    L.hill(585, 820, art="MFhill2", scale=0.6)
    L.key(590, 770)
    L.orbs("blue", "red", "yellow")
    L.clouds(big=(250, 160), small=(120, 330))
    return L
