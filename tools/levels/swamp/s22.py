"""S22 The Well: a nudge, not a throw.

Zub starts on the blue lid of a well of thorns; the key lies at its bottom,
and halfway down a swamp monster squats right under the lid. Every throw
leaves the well, and a straight drop with the blue power falls onto the
monster; lower down a second one squats against the left wall. The blue
power's launch is only a push, a tenth of a throw: a short drag to the left
sends Zub down the well wide of the first monster and not yet into the
second, onto the key. One careful nudge."""

from zublevels.kit import Level


def build():
    L = Level("S22", jumps=3)
    L.thorns(320, 905, 680)
    L.thorn_wall(365, 330, 905, name="wellLeft")
    L.thorn_wall(630, 330, 905, name="wellRight")
    start = L.blue(500, 330, scale=1.4)
    L.zub_on(start)
    L.monster("swampMonster", 515, 560, scale=1.4)
    L.monster("swampMonster", 384, 740, scale=1.4, facing="right")
    L.key(437, 835)
    L.orbs("blue")
    L.alert()
    L.clouds(big=(180, 200), small=(150, 500))
    return L
