"""S24 The Thorn King's Door: spend one power, keep the other for the hall.

The gateway to the Thorn King's hall hangs in a pocket high on the right,
shut twice: a red ring in its left side and a swamp guard for its floor.
Either power opens it from the mud bank under the pocket: the yellow straight
up through the guard, the red off the left wall back into the ring. Whatever
is used here is gone in the hall, where the key's chamber is shut the same two
ways. So the level is half the plan: reach the gateway with one power and
carry the other through it. The blue orb is the hall's as well. Zub starts on
the mud at the bottom left; the post in the middle is a step on the way."""

from zublevels.kit import Level


def build():
    L = Level("S24", jumps=4)
    L.thorns(320, 905, 680)
    start = L.bank(90, 850)
    L.zub_on(start)
    L.post(300, 690, height=215)
    # The pocket of the gateway: a thorn roof, the red ring in its side, the guard under it.
    L.thorns(540, 120, 210, name="pocketRoof")
    L.thorn_wall(440, 120, 205, name="pocketSide")
    L.red(440, 258, size=106)
    L.guard_floor(440, 640, 322)
    L.gateway(545, 230, size=96)
    L.bank(545, 640)
    # A swamp monster watches the way up from the bank.
    L.monster("swampMonster", 170, 520, scale=1.4, move=(0, -140), period=2600)
    L.orbs("blue", "red", "yellow")
    L.alert()
    L.clouds(big=(200, 190), small=(420, 460))
    return L
