"""M24 The Guardian's Gate: save an orb for the boss room.

The gateway to the boss room lies in a hollow at the top right whose mouth is
shut twice: a yellow gate above, a red thorn ring below. Either power opens
the way (the blue platform is the step to both), but whatever is used here is
gone in the boss room, where only the yellow one opens the short way to the
key; a Zub that spent it must fetch the guardian's three green orbs instead.
So: onto the blue platform, red through the ring, keep the yellow. The level
also hides a key of its own, behind a screen of monsters that shuts the right
side under the hollow but for one gap, with a sentinel in front of it that
blocks every flat throw from the blue platform: one daring throw from the
start, fast and nearly straight, just over the post and under the sentinel,
threads it and finishes level 24 at once: the way to the award. It reaches the
key in 0.7 s; a slow lob along the same gap takes 1.1 s, and the award time of
38 leaves no room for that once the player has looked for a moment."""

from zublevels.kit import Level


def build():
    L = Level("M24", jumps=5)
    L.thorns(320, 905, 680)
    start = L.hill(90, 840)
    L.zub_on(start)
    L.post(250, 700, height=205)
    L.blue(250, 470)
    # The hollow of the gateway and its mouth: the yellow gate over the red ring.
    L.ledge(440, 660, 130, name="gateRoof")
    L.ledge(440, 660, 350, name="gateFloor")
    L.gateway(565, 240, size=100)
    L.yellow(440, 140, height=100)
    L.red(440, 295, size=110)
    # The level's own key, on the right behind the monster screen; the gap is between
    # the first and the second eye, the sentinel stands in front of it.
    for y in (415, 550, 605, 660, 715, 770, 825, 880):
        L.monster("eye", 480, y, scale=1.3)
    L.monster("eye", 410, 430, scale=1.3, name="sentinel")
    L.key(600, 472)
    L.orbs("blue", "red", "yellow")
    L.clouds(big=(250, 160), small=(120, 330))
    return L
