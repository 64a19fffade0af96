"""S16 The Spit Ladder: climb the blue steps between the globs of spit.

Two blue platforms stand one above the other over the bank at the bottom
right. Across each gap between them, and over the top one, a glob of spit
flies back and forth, each at its own pace. Zub climbs the ladder from below,
up through each platform onto it, waiting on each step for the glob above to
fly clear; a Zub at rest is below the glob's flight. From the top step the key
lies over a wall of thorns on the left: one hop across, under the last glob.
The gateway hangs in the top right corner, straight up from the top step."""

from zublevels.kit import Level


def build():
    L = Level("S16", jumps=5)
    L.thorns(320, 905, 680)
    start = L.bank(530, 860)
    L.zub_on(start)
    # The ladder and the globs that fly across it.
    for top in (650, 440):
        L.blue(530, top)
    for y, period, phase in ((745, 1600, 0.0), (545, 1900, 0.35), (330, 1700, 0.7)):
        L.monster("spit", 420, y, scale=2.4, move=(220, 0), period=period, phase=phase)
    # The wall of thorns and the key behind it.
    L.thorn_wall(330, 300, 905, name="ladderWall")
    L.branch(80, 340, side="left", name="keyBranch")
    L.key(95, 290)
    L.gateway(570, 150, size=90)
    L.alert()
    L.clouds(big=(200, 150), small=(520, 120))
    return L
