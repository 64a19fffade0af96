"""S8 Round the Trunk: the key is right below the start, and the way is round.

Zub starts on a branch high on the right. The key sits on a bank right under
it, in a chamber shut above by a fallen trunk and on the left by a standing
one that stops short of the slime; water runs off the fallen trunk's end in a
curtain of drops down to the same height. The way round is planned from the
first throw: a soft lob over the curtain that comes down steeply onto the low
bank on the left, past a swamp monster (or across onto the branch on the far
tree first: drops hang under it, so land on it from above), then one flat
throw under the curtain and the standing trunk, above the slime, into the
chamber. Two throws, four markers."""

from zublevels.kit import Level


def build():
    L = Level("S8", jumps=4)
    for i in range(11):
        L.monster("slime", 30 + 58 * i, 918, scale=1.4, facing="left" if i % 2 else "right")
    start = L.branch(545, 250, side="right")
    L.zub_on(start)
    L.log(300, 680, 420)
    # Water runs off the fallen trunk's end in a curtain of drops down to the level of
    # the standing trunk's foot: the way under both is one low passage above the slime.
    for i in range(9):
        L.monster("drop", 322 + (i % 2) * 4, 455 + 30 * i, scale=1.5)
    L.trunk(400, 437, 700, width=44)
    inside = L.bank(530, 800, scale=0.9)
    L.key(inside.x + 10, 750)
    perch = L.branch(90, 380, side="left")
    for dx in (-30, 0, 30):
        L.monster("drop", perch.x + dx, 412 + abs(dx) // 5, scale=1.5)
    L.bank(200, 790, scale=0.9)
    L.monster("swampMonster", 250, 560, scale=1.3)
    L.monster("spit", 330, 300, scale=1.6)
    L.alert()
    L.clouds(big=(200, 160), small=(420, 100))
    return L
