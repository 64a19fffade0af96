"""M22-2 Moonlit Glade: the sky room behind the gateway of M22.

Slow bats drift across a glade full of green orbs; pick the moments, take
three, and reach the key in the ring at the top."""

from zublevels.kit import Level


def build():
    L = Level("M22-2", kind="sky")
    L.floor(930)
    start = L.hill(100, 870)
    L.zub_on(start)
    L.hill(540, 870, art="MFhill2")
    L.blue(320, 700)
    for x, y in ((200, 620), (440, 620), (320, 520), (160, 420), (480, 420)):
        L.green(x, y)
    L.monster("bat", 80, 560, move=(480, 0), period=5000)
    L.monster("bat", 560, 360, move=(-480, 0), period=6000)
    L.big_red_ring(320, 200, size=150)
    L.key(320, 200)
    L.clouds(big=(500, 150), small=(150, 280))
    return L
