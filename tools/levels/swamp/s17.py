"""S17 The Sluice: red into the flooded side, blue down to the key.

A wall of thorns splits the swamp from the mud to the sky, plugged halfway up
by a red ring. Beyond it the key lies in a walled pool whose only lid is a
blue platform. So the route is two powers in turn: red through the ring onto
the lid, then blue to drop through it onto the key. The gateway hangs above
the start, off the branch on the left wall."""

from zublevels.kit import Level


def build():
    L = Level("S17", jumps=4)
    L.thorns(320, 905, 680)
    start = L.bank(90, 840)
    L.zub_on(start)
    # The sluice: thorns above and below the red plug.
    L.thorn_wall(300, -40, 585)
    L.red(300, 640, size=110)
    L.thorn_wall(300, 695, 905)
    # The pool: two walls of mud, the blue lid, the key at the bottom.
    L.trunk(445, 700, 905, width=30)
    L.trunk(615, 700, 905, width=30)
    L.blue(530, 700, scale=1.2)
    L.key(530, 850)
    # The way to the gateway: a branch on the left wall.
    L.branch(70, 560, side="left")
    L.gateway(180, 330, size=90)
    L.orbs("blue", "red")
    L.alert()
    L.clouds(big=(470, 200), small=(150, 140))
    return L
