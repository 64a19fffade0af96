"""S17-2 The Floating Pool: the sky room behind the gateway of S17.

A pool of mud walls hangs in the sky with a blue lid, as in the sluice below,
and three green orbs float over it in an arc; taken in one swing they lift
the big red ring off the key that sits on the far bank."""

from zublevels.kit import Level


def build():
    L = Level("S17-2", kind="sky")
    L.floor(930)
    start = L.bank(100, 800)
    L.zub_on(start)
    L.trunk(250, 640, 905, width=30)
    L.trunk(410, 640, 905, width=30)
    L.blue(330, 640, scale=1.1)
    for x, y in ((230, 520), (330, 470), (430, 520)):
        L.green(x, y)
    L.bank(550, 700)
    L.big_red_ring(550, 600, size=150)
    L.key(550, 600)
    L.hint(180, 690, rotation=20)
    L.clouds(big=(480, 220), small=(140, 330))
    return L
