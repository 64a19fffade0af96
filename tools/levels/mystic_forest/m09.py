"""M9 Patrol: a monster sweeps each gap; time the jumps.

Thorns below and a roof of thorns above, and three posts across: the start hill
and the key's hill stand high, the middle post low, and over it the roof sags
into a spike of thorns that hangs below the two hills. No single arc from the
start clears the spike and comes back up to the key, so Zub must drop to the
middle post and climb out again. In each gap a bat patrols up and down
through the only way across: watch it, and go when it has passed, first down
past one bat, then up past the other."""

from zublevels.kit import Level


def build():
    L = Level("M9", jumps=4)
    L.thorns(320, 905, 680)
    start = L.hill(80, 500)
    L.post(80, 560, height=345, name="startPost")
    L.zub_on(start)
    L.post(320, 760, height=145)
    L.hill(565, 480, art="MFhill2")
    L.post(565, 540, height=365, name="endPost")
    L.key(575, 410)
    # The bats swing between the roof and the thorns below, half a period apart, so one
    # is high while the other is low.
    L.monster("bat", 210, 420, move=(0, 400), period=2200)
    L.monster("bat", 445, 420, move=(0, 400), period=2200, phase=0.5)
    L.thorns(320, 330, 680, name="roof")
    # The sag: Zub passes under its tip (520) only with its centre below 549, some 80
    # lower than it rests on either hill, so an arc from the start that gets under it is
    # already falling and cannot rise again to the key.
    L.thorn_wall(320, 350, 520, name="sag")
    L.clouds(big=(330, 170), small=(560, 260))
    return L
