"""M24-2 The Guardian's Hollow: the boss room, the second half of M24.

Zub arrives on the floor in the middle of the hollow, under the clock carried
from M24, with a bat flitting low over the floor. The key lies in a chamber
high on the right whose side is shut twice: the big red ring above, a yellow
gate below. A Zub that kept its yellow orb in M24 takes the short way: one
rising throw off the left wall and flat through the gate into the chamber.
A Zub that spent it fetches the guardian's three green orbs instead, and the
way round is laid out for it: each side has a perch with a green orb hanging
over it (onto the left hill, then under the middle hill across to the right
branch), the branch throws back up onto the middle hill just left of where
the guardian sweeps, and from there, once it has swung away, one steep
throw takes the last green orb beside the gate, with the ring gone flies off
the top wall and drops into the chamber: four launches of the five markers."""

from zublevels.kit import Level


def build():
    L = Level("M24-2", kind="boss", jumps=5)
    L.entrance(320, 920)
    L.zub_waiting(320, 880)
    L.hill(90, 720, scale=0.9)
    L.branch(565, 700, side="right")
    L.hill(250, 480, art="MFhill2", scale=0.8)
    # One green orb over each side's perch, the last one beside the gate, above the eye.
    for x, y in ((90, 655), (560, 635), (370, 210)):
        L.green(x, y)
    # The guardian, the Thorn King, sweeps between the middle hill and the branch, clear
    # of a Zub resting at the hill's right end (its body is the great eye's it replaced,
    # so the stored ways through the hollow hold).
    L.boss(350, 380, radius=39.3, move=(220, 0), period=3000, name="guardian")
    L.monster("bat", 130, 790, move=(280, 0), period=2600)
    # The key's chamber: its floor, the ring and the gate on its open side.
    L.ledge(440, 660, 300, name="chamberFloor")
    L.big_red_ring(450, 100, size=170)
    L.yellow(450, 165, height=135)
    L.key(575, 250)
    L.orbs("blue", "red", "yellow")
    L.clouds(big=(250, 130), small=(110, 400))
    return L
