"""S6 Drip Lane: one throw up the lane between the dripping branches.

Zub sits on a bank low on the right; the key hangs on a branch high on the
left. Between them two branches jut from the trees, one from each side, and
drops hang under both; a swamp monster squats in the middle of the swamp and
a glob of spit hangs in the air beside it. One high throw threads the lane:
over the right branch's drops, past the monster's left side, under the left
branch's drips and down onto the key. A level for a steady hand: the award
leaves time for that throw and a short step along the bank to find its spot."""

from zublevels.kit import Level


def build():
    L = Level("S6", jumps=3)
    L.floor(930)
    start = L.bank(545, 840)
    L.zub_on(start)
    right = L.branch(560, 600, side="right")
    for dx in (-45, -15, 15, 45):
        L.monster("drop", right.x + dx, 632 + abs(dx) // 5, scale=1.5)
    left = L.branch(90, 470, side="left")
    for dx in (-30, 0, 30):
        L.monster("drop", left.x + dx, 502 + abs(dx) // 5, scale=1.5)
    L.monster("swampMonster", 330, 470, scale=1.3)
    L.monster("spit", 420, 330, scale=1.6)
    top = L.branch(80, 250, side="left")
    L.key(top.x + 10, 195)
    L.alert()
    L.clouds(big=(470, 170), small=(250, 100))
    return L
