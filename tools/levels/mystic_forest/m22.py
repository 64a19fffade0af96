"""M22 Night Flyers: green orbs among the flying bats.

Three green orbs hang one above the other over the middle post, the key in the
big red ring at the top of the column, and bats fly back and forth across it,
each at its own height and pace. Straight up from the post takes all three and
the key, if the column is clear all the way: watch the bats and pick the
moment. A Zub resting on the post is safe: the lowest bat flies just over
its head. The gateway is tucked in the top left corner."""

from zublevels.kit import Level


def build():
    L = Level("M22", jumps=5)
    L.thorns(320, 905, 680)
    start = L.hill(90, 820)
    L.zub_on(start)
    L.post(330, 700, height=205)
    L.hill(550, 780, art="MFhill2")
    for x, y in ((330, 570), (330, 480), (330, 390)):
        L.green(x, y)
    L.big_red_ring(330, 200, size=170)
    L.key(330, 200)
    # The lowest bat passes 70 over a Zub resting on the post (its reach and Zub's: 50).
    L.monster("bat", 80, 600, move=(480, 0), period=3000)
    L.monster("bat", 560, 470, move=(-480, 0), period=3600)
    L.monster("bat", 100, 330, move=(440, 0), period=2600, phase=0.3)
    L.gateway(70, 160, size=90)
    L.clouds(big=(520, 130), small=(180, 260))
    return L
