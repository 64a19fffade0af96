"""M8-2 Blue Heights: the sky room behind the gateway of M8.

A tower of blue platforms with green orbs on every rung; climb up through them
and take the orbs on the way to the key at the top."""

from zublevels.kit import Level


def build():
    L = Level("M8-2", kind="sky")
    L.floor(930)
    start = L.hill(320, 880)
    L.zub_on(start)
    rungs = ((180, 760), (460, 640), (180, 520), (460, 400), (320, 280))
    for x, top in rungs:
        L.blue(x, top)
    for x, top in rungs[:4]:
        L.green(x, top - 70)
    L.big_red_ring(320, 150, size=150)
    L.key(320, 150)
    L.clouds(big=(520, 220), small=(110, 330))
    return L
