"""S24-2 The Thorn King's Bog: the boss room, the second half of S24.

Zub arrives on the mud floor of the hall under the clock carried from S24.
The key lies in a chamber high on the left, shut the two ways the gateway
was: a red ring above, a swamp guard below. Whichever power Zub kept in S24
opens one of them, on a long throw that comes back off the right wall: the red
takes the ring, the yellow the guard. Between the floor and the chamber the
Thorn King paces the hall from side to side; wait on the floor until he has
passed, then throw. The branch on the right is a place to stop and look."""

from zublevels.kit import Level


def build():
    L = Level("S24-2", kind="boss", jumps=4)
    L.entrance(320, 920)
    L.zub_waiting(320, 880)
    # The key's chamber: a roof of trunk, a floor, the ring and the guard on its open side.
    L.log(0, 210, 100, thickness=30)
    L.ledge(0, 200, 330, name="chamberFloor")
    L.red(200, 162, size=100)
    L.guard(200, 212, height=118)
    L.key(85, 250)
    L.branch(570, 560, side="right")
    # The Thorn King paces across the hall above the floor, clear of a Zub resting there.
    L.boss(160, 560, radius=46, move=(330, 0), period=3000, name="thornKing")
    L.orbs("blue", "red", "yellow")
    L.alert()
    L.clouds(big=(420, 150), small=(520, 380))
    return L
