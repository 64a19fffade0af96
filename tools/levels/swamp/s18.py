"""S18 The Climb: up the swamp from the bottom, against the grain of its locks.

Zub starts low on the right, under a roof of thorns that covers the whole
bottom storey but for one hole at the far left, plugged by a red ring; the key
hangs at the top left, over a fallen trunk that shuts it off from below. So the
swamp is climbed in switchbacks: left under the roof through the guard that
walls the start off (yellow), up through the ring in the roof (red) and out
onto the mud bank on the right of the middle storey, then back left in one lob
over the trunk's end to the key. The swamp's other long routes work their way
down storey by storey; this one climbs from the bottom to the top, each orb
opening the lock beside or above the perch it is tapped on. The blue orb is no
help: its push cannot climb."""

from zublevels.kit import Level


def build():
    L = Level("S18", jumps=5)
    L.thorns(320, 905, 680)
    # The bottom storey: the start, the guard walling it off, the bank under the hole.
    start = L.bank(560, 880, name="startBank")
    L.zub_on(start)
    L.guard(400, 600, height=300)
    L.bank(130, 880, name="lowBank")
    # The roof of thorns over the bottom storey, its hole (x 60-260) plugged by the red ring.
    L.thorns(30, 600, 60, name="roofLeft")
    L.thorns(450, 600, 380, name="roofRight")
    L.red(160, 625, size=170)
    # The middle storey: a bank on the right over the roof.
    L.bank(430, 530, name="middleBank")
    # The top: the key over the fallen trunk that shuts it off from below.
    L.log(0, 170, 330, name="keyLog")
    L.key(85, 262)
    L.orbs("blue", "red", "yellow")
    L.alert()
    L.clouds(big=(420, 170), small=(250, 250))
    return L
