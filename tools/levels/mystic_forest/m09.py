"""M9 Patrol: a monster sweeps the path; time the jump.

Thorns below and a roof of thorns above, three posts across. Between each pair
of posts a bat patrols up and down through the only way across. Watch it, and
go when it has passed; a long throw across both gaps needs both bats out of
the way at once."""

from zublevels.kit import Level


def build():
    L = Level("M9", jumps=4)
    L.thorns(320, 905, 680)
    start = L.hill(80, 640)
    L.post(80, 700, height=205, name="startPost")
    L.zub_on(start)
    L.post(320, 620, height=285)
    L.hill(565, 620, art="MFhill2")
    L.post(565, 680, height=225, name="endPost")
    L.key(575, 550)
    L.monster("bat", 200, 400, move=(0, 380), period=2200)
    L.monster("bat", 445, 400, move=(0, 380), period=2200, phase=0.5)
    L.thorns(320, 330, 680, name="roof")
    L.clouds(big=(330, 170), small=(560, 260))
    return L
