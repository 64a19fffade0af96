"""M1 First Flight: Zub flies toward your finger.

Zub sits on a hill at the lower left, the golden key floats over a hill on the
right. One drag from Zub up and to the right, toward the key, and it is won;
the curved arrow shows the way until Zub is first touched."""

from zublevels.kit import Level


def build():
    L = Level("M1", jumps=3)
    L.floor(930)
    start = L.hill(130, 760, scale=1.2)
    L.zub_on(start)
    L.hill(500, 700, art="MFhill2", scale=1.2)
    L.key(500, 640)
    L.hint(230, 640, rotation=-10)
    L.clouds(big=(470, 230), small=(170, 330))
    return L
