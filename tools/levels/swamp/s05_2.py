"""S5-2 The Hollow Trunks: the sky room behind the gateway of S5.

Three broken trunks float in the swamp's night sky, each standing on a mud
bank; green orbs hang in the gaps over their tops, where the level had its
one window, and three of them open the big red ring around the key at the top
right. No clock and no markers: lob over a trunk, land on the next bank."""

from zublevels.kit import Level


def build():
    L = Level("S5-2", kind="sky")
    L.floor(930)
    start = L.bank(90, 860)
    L.zub_on(start)
    L.hint(190, 760, rotation=-20)
    for x, top in ((190, 600), (380, 520)):
        L.trunk(x, top, 930, width=40)
    L.bank(285, 760)
    L.bank(500, 700)
    for x, y in ((190, 520), (380, 440), (285, 620), (500, 560), (90, 660)):
        L.green(x, y)
    L.big_red_ring(470, 240, size=170)
    L.key(470, 240)
    L.clouds(big=(170, 250), small=(560, 400))
    return L
