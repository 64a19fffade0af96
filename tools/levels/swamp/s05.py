"""S5 The Old Trunk: over the wall of the swamp through the one window.

A great dead trunk stands in the middle of the swamp from the mud to high up,
a wall Zub bounces off; over its broken top a column of swamp monsters hangs
from the sky, and the only way across is the window between them. The key waits on a bank on the far
side, over mud where slime monsters sit. Zub starts on a bank under a fallen
trunk that roofs it in, so no throw from there reaches the window: first hop
out onto the branch on the tall trunk's side, then lob from there through the
window and down onto the key. (The quick way: a step to the very end of the
bank, then one steep throw that just clears the roof's end.) The gateway hangs in the top left corner, a
throw up from the branch over the roof."""

from zublevels.kit import Level


def build():
    L = Level("S5", jumps=4)
    L.floor(930)
    for i in range(5):
        L.monster("slime", 390 + 60 * i, 906, scale=1.4, facing="left" if i % 2 else "right")
    start = L.bank(80, 830)
    L.zub_on(start)
    # A fallen trunk roofs the start: nothing lobs from there to the window at once.
    L.log(-30, 130, 600)
    L.trunk(330, 380, 930, width=44)
    L.branch(272, 640, side="right")
    # A column of swamp monsters from above the top of the tallest screen down to the
    # window, so no screen leaves a way over them.
    for i, y in enumerate(range(160, -280, -55)):
        L.monster("swampMonster", 330, y, scale=1.3, facing="left" if i % 2 else "right")
    far = L.bank(520, 740, scale=1.1)
    L.key(far.x, 690)
    L.monster("spit", 190, 330, scale=1.6)
    L.gateway(75, 130, size=100)
    L.alert()
    L.clouds(big=(500, 150), small=(180, 330))
    return L
