"""S20-2 The Cellar in the Clouds: the sky room behind the gateway of S20.

A cellar of trunks floats in the sky with its roof off. Portal 1 waits beside
the start; its exit, on a base up in the cellar's mouth, sets Zub among the
green orbs, and a last hop from there takes the key in the big red ring."""

from zublevels.kit import Level


def build():
    L = Level("S20-2", kind="sky")
    L.floor(930)
    start = L.bank(100, 860)
    L.zub_on(start)
    L.portal(1, entry=(260, 760), exit=(450, 470), direction="UP", base=(450, 500, 120))
    L.trunk(360, 520, 905, width=30)
    L.trunk(600, 520, 905, width=30)
    for x, y in ((400, 330), (480, 300), (560, 360)):
        L.green(x, y)
    L.bank(150, 420)
    L.big_red_ring(150, 330, size=150)
    L.key(150, 330)
    L.hint(180, 790, rotation=30)
    L.clouds(big=(480, 160), small=(520, 700))
    return L
