"""M19 Two Colours: red for the wall, then yellow for the gate.

Two walls of trunk cut the forest into three rooms. A red thorn ring plugs the
way through the first wall, a yellow gate the way through the second; the key
is in the last room. Powers last one flight, so pick red, break through and
land on the ledge, then pick yellow for the gate. The gateway to the sky room
floats high in the first room."""

from zublevels.kit import Level


def build():
    L = Level("M19", jumps=4)
    L.thorns(320, 905, 680)
    start = L.hill(90, 820)
    L.zub_on(start)
    L.trunk(230, -20, 430, width=40, name="wallA1")
    L.trunk(230, 570, 905, width=40, name="wallA2")
    L.red(230, 500, size=140)
    L.ledge(245, 425, 700, name="middleFloor")
    L.trunk(440, -20, 300, width=40, name="wallB1")
    L.trunk(440, 470, 905, width=40, name="wallB2")
    L.yellow(440, 300, height=170)
    L.hill(545, 780, art="MFhill2", scale=0.9)
    L.key(545, 720)
    L.orbs("red", "yellow")
    L.gateway(110, 230, size=90)
    L.clouds(big=(330, 160), small=(560, 200))
    return L
