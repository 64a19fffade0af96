"""C18 The Hammer Bounce: a red flight knocked up off an arrow's tip smashes the hatch.

The key sits in a loft at the top left whose only way in is a hatch in its
floor, plugged by a red obstacle. Zub starts at the bottom right under a low
roof of spikes, so nothing it throws can climb there: a throw leaves the roof's
shadow low and flat, and a falling arc never rises again. Far down on the left
a boost arrow points up. Tap the red orb, throw Zub out under the roof onto
the arrow's tip; the knock sends it straight back up, fast enough to reach the
loft, and the red flight breaks the hatch on the way through to the key. A post
under the roof is a place to stop and aim again."""

from zublevels.kit import Level


def build():
    L = Level("C18", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(570, 820, side="right", stand="guard")
    L.zub_on(start)
    L.thorns(460, 560, 360, name="roof")
    L.post(410, 790, height=120)
    L.arrow(140, 780, heading=0, scale=1.7)
    # The loft: a floor of planks with the hatch between them, plugged by the red ring.
    L.ledge(0, 74, 330, name="loftLeft")
    L.ledge(226, 360, 330, name="loftRight")
    L.red(150, 338, size=152, name="hatch")
    L.thorn_wall(360, 120, 330, name="loftWall", facing="right")
    L.key(130, 230)
    L.orbs("red")
    L.clouds(big=(480, 300), small=(200, 480))
    return L
