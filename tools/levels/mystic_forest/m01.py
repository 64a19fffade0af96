"""M1 First Flight: Zub flies toward your finger.

Zub sits on a tree top high on the left, the golden key floats over a hill low
on the right. One drag from Zub toward the key, and it is won; the curved
arrow shows the way until Zub is first touched."""

from zublevels.kit import Level


def build():
    L = Level("M1", jumps=3)
    L.floor(930)
    start = L.treetop(120, 500)
    L.zub_on(start)
    L.hill(500, 720, art="MFhill2", scale=1.2)
    L.key(500, 660)
    L.hint(260, 500, rotation=30)
    L.clouds(big=(470, 230), small=(170, 300))
    return L
