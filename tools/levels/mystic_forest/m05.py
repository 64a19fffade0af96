"""M5 Bat Alley: fly the gap between two rows of bats.

Thorns cover the forest floor. The key sits on the far hill; between the hills
two rows of bats flap, one high, one low, and leave a lane between them. A
throw along the lane reaches the key; a lob over the top row finds the gateway
to the sky room."""

from zublevels.kit import Level


def build():
    L = Level("M5", jumps=3)
    L.thorns(320, 900, 700)
    start = L.hill(80, 740)
    L.zub_on(start)
    L.hill(560, 700, art="MFhill2")
    L.key(560, 640)
    for x in (200, 300, 400):
        L.monster("bat", x, 470 + (x % 200) / 10, scale=1.5)
    for x in (230, 330, 430):
        L.monster("bat", x, 740, scale=1.5)
    L.gateway(320, 220, size=100)
    L.clouds(big=(480, 160), small=(140, 280))
    return L
