"""S4 The Gate in the Tree: a yellow gate is enough when Zub goes through once.

The key lies in a hollow of the old tree on the left: a fallen trunk roofs it,
a ledge of branches floors it, and its mouth is shut by a yellow gate. Zub
starts on a crown high on the right, too high to throw into the mouth. Step
down onto the mud, tap the yellow orb and throw up into the mouth, past the
swamp monster that squats in front of it: the gate lets Zub through and stays
standing (only a guard is taken away), but Zub never comes back this way, so
once is all it needs. The award leaves time for those two throws."""

from zublevels.kit import Level


def build():
    L = Level("S4", jumps=3)
    L.floor(930)
    crown = L.treetop(530, 330)
    L.zub_on(crown)
    L.trunk(20, 380, 930, width=40)
    L.log(-30, 228, 560)
    L.ledge(-30, 222, 700, name="hollowFloor")
    L.yellow(214, 575, height=126)
    L.key(95, 650)
    L.monster("swampMonster", 330, 660, scale=1.3)
    L.orbs("yellow")
    L.alert()
    L.clouds(big=(170, 200), small=(420, 110))
    return L
