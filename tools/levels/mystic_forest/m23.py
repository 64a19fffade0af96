"""M23 Three Colours: each orb for its own obstacle, in the right order.

Zub starts on a floor of blue platforms: the blue orb sinks it through, onto
the ledge below (a fallen trunk covers the rest of the forest). A trunk splits
the forest there, and a red thorn ring plugs the hole in it: the red orb
breaks through, onto the ledge beyond. The key lies in a pit under that ledge,
shut by a yellow trapdoor: the yellow orb lets Zub fall through. Every power
lasts one flight, and the box holds one orb of each colour."""

from zublevels.kit import Level


def build():
    L = Level("M23", jumps=5)
    L.thorns(320, 905, 680)
    start = L.blue(80, 260)
    L.blue(240, 260)
    L.zub_on(start)
    L.log(290, 660, 262, name="lid")
    L.ledge(-20, 280, 600, name="leftFloor")
    L.trunk(300, 276, 390, width=40, name="wallTop")
    L.red(300, 450, size=130)
    L.trunk(300, 510, 905, width=40, name="wallBottom")
    L.ledge(320, 500, 620, name="rightFloor")
    L.yellow_floor(500, 660, 628)
    L.trunk(510, 645, 905, width=30, name="pitWall")
    L.hill(580, 860, art="MFhill2", scale=0.6)
    L.key(580, 815)
    L.orbs("blue", "red", "yellow")
    L.clouds(big=(480, 130), small=(150, 150))
    return L
