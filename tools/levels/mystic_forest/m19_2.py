"""M19-2 Twin Trunks: the sky room behind the gateway of M19.

Two trunks stand in the middle of the room with a narrow gap between them;
green orbs hang on both sides and in the gap, and the key waits on top."""

from zublevels.kit import Level


def build():
    L = Level("M19-2", kind="sky")
    L.floor(930)
    start = L.hill(90, 870)
    L.zub_on(start)
    L.trunk(270, 420, 905, width=40)
    L.trunk(370, 420, 905, width=40)
    L.ledge(250, 390, 420, name="bridge")
    L.hill(550, 870, art="MFhill2")
    for x, y in ((320, 700), (320, 560), (150, 600), (500, 600), (320, 340)):
        L.green(x, y)
    L.big_red_ring(320, 200, size=150)
    L.key(320, 200)
    L.clouds(big=(520, 240), small=(120, 320))
    return L
