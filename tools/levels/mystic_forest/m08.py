"""M8 Cloud Ladder: climb up through the rungs, or all at once.

Blue floating platforms make a ladder up into the clouds, with the key over
the top rung. Zub jumps up through a blue platform and lands on it from above,
so the ladder can be climbed one rung at a time; a strong straight throw goes
up through several. Off to the side, the gateway to the sky room."""

from zublevels.kit import Level


def build():
    L = Level("M8", jumps=5)
    L.floor(930)
    start = L.hill(100, 860)
    L.zub_on(start)
    for x, top in ((250, 730), (420, 610), (240, 490), (410, 370), (260, 250)):
        L.blue(x, top)
    L.key(280, 140)
    L.gateway(565, 500, size=100)
    L.clouds(big=(470, 190), small=(130, 330))
    return L
