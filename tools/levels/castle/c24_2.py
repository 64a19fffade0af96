"""C24-2 The Thorn King's Hall: the boss room, the second half of C24.

Zub arrives on the floor in the middle of the hall under the clock carried from
C24. The key lies in a chamber high on the right whose open side is shut twice:
the big red ring above, a yellow gate below. The Thorn King sweeps the middle
of the hall. A Zub that kept its yellow orb (the red one is spent on C24's
mouth) takes the short way: one rising throw through the gate into the
chamber. Without it, the three green orbs take the ring away: one over each
bracket low on the sides and one high on the left, fetched while the King is
away, and the last throw goes in over the gate where the ring was. An arrow by
the floor, pointing up, lifts a Zub thrown through its tail once."""

from zublevels.kit import Level


def build():
    L = Level("C24-2", kind="boss", jumps=5)
    L.entrance(320, 920)
    L.zub_waiting(320, 880)
    L.platform(80, 700, side="left", stand="guard", name="leftBracket")
    L.platform(565, 700, side="right", stand="guard", name="rightBracket")
    L.platform(80, 380, side="left", stand="wood", name="highBracket")
    for x, y in ((80, 630), (565, 630), (150, 250)):
        L.green(x, y)
    L.boss(320, 500, radius=40, move=(0, -160), period=3000, name="thornKing")
    L.arrow(200, 820, heading=0)
    # The key's chamber: its floor, the ring and the gate on its open side.
    L.ledge(420, 660, 300, name="chamberFloor")
    L.big_red_ring(425, 95, size=170)
    L.yellow(425, 180, height=125, name="gate")
    L.key(560, 240)
    L.orbs("blue", "red", "yellow")
    L.clouds(big=(250, 130), small=(520, 460))
    return L
