"""M15 Orchard: five green orbs, three needed; choose well.

The key sits in the big red ring at the top. Five green orbs hang around the
forest; two float among monsters and cost a life to fetch. Three safe ones are
reachable from the two hills, so the plan is which three, and in what order.
The gateway hangs behind the eyes on the left. The monsters are red eyes, so
nothing deadly looks like an orb."""

from zublevels.kit import Level


def build():
    L = Level("M15", jumps=5)
    L.thorns(320, 905, 680)
    start = L.hill(100, 800)
    L.zub_on(start)
    L.hill(500, 720, art="MFhill2")
    L.post(320, 620, height=285)
    L.big_red_ring(330, 220, size=170)
    L.key(330, 220)
    for x, y in ((210, 560), (440, 470), (580, 560), (90, 380), (560, 330)):
        L.green(x, y)
    L.monster("eye", 90, 450, scale=1.35)
    L.monster("eye", 150, 380, scale=1.35)
    L.monster("eye", 560, 260, move=(0, 120), period=2400)
    L.gateway(75, 200, size=90)
    L.monster("eye", 140, 210, scale=1.35)
    L.clouds(big=(480, 150), small=(230, 320))
    return L
