"""M21 Shortcut: the long way round, or one shot into the portal.

The key waits in a shaft in the top right corner, walled off by a trunk down to
just above the last post, so no throw from below reaches it. The long way
climbs four posts, one short hop each, under a line of bats that hangs over the
climb so that a throw from one post reaches the next one only, and jumps up the
shaft from the last post: safe, but too slow for the award. The short way is
one lob into the portal that hangs over Zub's head in a cup of monsters, open
only toward the upper left: drop Zub in between the two eyes of its rim, and
the portal's exit, at the foot of the shaft, throws Zub straight up into the
key. The lob has to be aimed to a degree or two and thrown within a few
percent of its length; a miss ends in the monsters.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right."""

import math

from mystic_forest.mirror import mirrored
from zublevels.kit import Level

POSTS = ((240, 760), (350, 680), (460, 600), (575, 520))
CUP = (360, 320)   # the portal in the cup
OPEN = -30         # the cup opens toward the upper left, where a lob comes down from
GAP = 70           # half the opening, degrees
RADIUS = 70        # from the portal to the monsters round it
RING = ("eye", "spiky", "spiky", "spiky", "spiky", "eye")


def build():
    L = Level("M21", jumps=5)
    L.thorns(320, 905, 680)
    start = L.hill(80, 840)
    L.zub_on(start)
    for x, top in POSTS:
        L.post(x, top, height=905 - top)
    # The shaft: a trunk down from the canopy, the key under a branch at the top.
    L.trunk(505, 40, 470, width=34)
    L.key(575, 130)
    L.branch(585, 80, side="right", name="keyRoof")
    # The bats over the climb: over each post but the last, and over the gaps between
    # them just above a hop's arc, so a throw from a post reaches the next one only. The
    # trunk's foot closes the last gap.
    for i, ((x0, top0), (x1, top1)) in enumerate(zip(POSTS, POSTS[1:])):
        L.monster("bat", x0, top0 - 147, scale=1.2)
        if i < len(POSTS) - 2:
            L.monster("bat", (x0 + x1) / 2, top1 - 87, scale=1.2)
    # The cup: a ring of monsters round the portal, open toward OPEN (compass degrees)
    # between the two eyes of its rim.
    cx, cy = CUP
    L.portal(1, entry=(cx, cy), exit=(575, 440), direction="UP")
    n = len(RING)
    for i, kind in enumerate(RING):
        a = math.radians(OPEN + GAP + (360 - 2 * GAP) * i / (n - 1))
        L.monster(kind, cx + RADIUS * math.sin(a), cy - RADIUS * math.cos(a), scale=1.2 if kind == "eye" else 1.1)
    L.clouds(big=(330, 160), small=(130, 200))
    return mirrored(L)
