"""S13 Down the Sluices: three floors of thorns, a ferryman at every sluice.

Zub starts high on the left, and the key lies on the mud at the bottom right.
Two floors of thorns shut the way down but for one sluice in each, at the
right end of the upper floor and at the left end of the lower one, and a swamp
monster ferries across each sluice. The way down zigzags: through the first
sluice onto the branch on the right, back through the second onto the bank on
the left, and over the last monster, which rises and sinks between the bank
and the key. Each hop waits for its monster to move out of the way; a Zub at
rest is never in a monster's path. The gateway hangs at the left end of the
middle floor, a detour for a spare marker."""

from zublevels.kit import Level


def build():
    L = Level("S13", jumps=5)
    L.thorns(320, 905, 680)
    start = L.branch(75, 210, side="left", name="startBranch")
    L.zub_on(start)
    # The upper floor and its sluice at the right (x 480-640).
    L.thorns(230, 320, 500, name="upperFloor")
    L.monster("swampMonster", 505, 360, move=(110, 0), period=2400, facing="right")
    L.branch(570, 500, side="right", name="middleBranch")
    # The lower floor and its sluice at the left (x 0-170).
    L.thorns(410, 600, 460, name="lowerFloor")
    L.monster("swampMonster", 135, 650, move=(-110, 0), period=2200)
    L.bank(80, 820, name="lowBank")
    # The last monster rises and sinks between the bank and the key.
    L.monster("swampMonster", 320, 665, move=(0, 200), period=2600, phase=0.25, facing="right")
    L.bank(560, 840, name="keyBank")
    L.key(565, 790)
    L.gateway(75, 480, size=90)
    L.alert()
    L.clouds(big=(330, 130), small=(520, 220))
    return L
