"""S15 Three Locks: every orb opens one lock on the way down to the key.

The key lies in a cellar at the bottom left whose roof is a blue platform, and
the way there is shut three times. A tall guard walls the start off from the
rest of the swamp; a floor of thorns spans the middle of the stage but for one
hole, plugged by a red ring; and the cellar's roof takes any Zub that lands on
it, unless Zub carries the blue power and drops through. So the yellow orb
goes on the guard, the red on the ring and the blue on the roof, each from its
own perch in turn: through the guard onto the middle bank, down through the
ring onto the low bank, and a lob onto the cellar's roof that falls through
to the key. A player who spends an orb on the wrong lock is stuck."""

from zublevels.kit import Level


def build():
    L = Level("S15", jumps=5)
    L.thorns(320, 905, 680)
    start = L.branch(575, 220, side="right", name="startBranch")
    L.zub_on(start)
    # The first lock: the guard from the sky down to the thorn floor.
    L.guard(420, -230, height=690)
    L.bank(120, 330, name="middleBank")
    # The second lock: the floor of thorns and the red ring in its hole (x 220-340).
    L.thorns(105, 450, 230, name="floorLeft")
    L.thorns(495, 450, 310, name="floorRight")
    L.red(280, 478, size=126)
    L.bank(420, 700, name="lowBank")
    # The third lock: the cellar under its blue roof.
    L.blue(95, 760, name="cellarRoof")
    L.trunk(190, 745, 910, name="cellarWall")
    L.key(95, 860)
    L.orbs("blue", "red", "yellow")
    L.alert()
    L.clouds(big=(250, 150), small=(540, 380))
    return L
