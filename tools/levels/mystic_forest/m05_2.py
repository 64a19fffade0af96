"""M5-2 The Bat Roost: the sky room behind the gateway of M5.

Sleeping bats hang in a ring in the middle of the room, green orbs between
them; take three without waking one (touching one ends the visit) and the big
red ring around the key goes."""

from zublevels.kit import Level


def build():
    L = Level("M5-2", kind="sky")
    L.thorns(320, 925, 680)
    start = L.hill(90, 820)
    L.zub_on(start)
    L.hill(550, 820, art="MFhill2")
    L.post(320, 700, height=225)
    for x, y in ((200, 560), (440, 560), (320, 450), (120, 420), (520, 420)):
        L.green(x, y)
    for x, y in ((260, 500), (380, 500), (320, 600)):
        L.monster("bat", x, y, scale=1.3)
    L.big_red_ring(320, 210, size=160)
    L.key(320, 210)
    L.clouds(big=(500, 300), small=(140, 280))
    return L
