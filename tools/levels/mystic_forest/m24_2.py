"""M24-2 The Guardian's Hollow: the boss room, the second half of M24.

Zub arrives on the floor of the hollow, under the clock carried from M24. The
key lies in a chamber high on the right whose side is shut twice: the big red
ring above, a yellow gate below. The great eye sweeps the middle of the room.
Three green orbs (one on each side, one over the guardian's path) take the
ring away; a Zub that kept its yellow orb in M24 flies straight through the
gate instead."""

from zublevels.kit import Level


def build():
    L = Level("M24-2", kind="boss", jumps=5)
    L.entrance(120, 920)
    L.zub_waiting(320, 880)
    L.post(300, 740, height=180)
    L.hill(110, 600, scale=0.9)
    L.hill(300, 470, art="MFhill2", scale=0.8)
    for x, y in ((70, 470), (200, 560), (340, 340)):
        L.green(x, y)
    L.monster("eye", 180, 420, scale=2.6, move=(300, 0), period=3400, name="guardian")
    L.monster("bat", 160, 720, move=(280, 0), period=2600)
    # The key's chamber: its floor, the ring and the gate on its open side.
    L.ledge(440, 660, 300, name="chamberFloor")
    L.big_red_ring(450, 100, size=170)
    L.yellow(450, 165, height=135)
    L.key(575, 250)
    L.orbs("blue", "red", "yellow")
    L.clouds(big=(250, 130), small=(560, 420))
    return L
