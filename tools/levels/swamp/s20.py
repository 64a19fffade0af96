"""S20 Locked Cellar: the yellow power kept through a portal.

The key lies in a cellar of trunks under a roof; its only way in is portal 1,
whose exit hangs inside the cellar and throws Zub down onto a swamp guard
lying over the key. Zub starts on a branch high on the left, hops down to the
mud bank, and from there, flat into the nook of thorns that hides the
portal's entry, taps yellow before the throw into the portal: the
power lasts the whole flight, through the portal, and takes the guard away as
Zub drops onto it. Tapped too early, it is gone with the first landing. The
gateway hangs in the top right corner."""

from zublevels.kit import Level


def build():
    L = Level("S20", jumps=4)
    L.thorns(320, 905, 680)
    start = L.branch(80, 260, side="left")
    L.zub_on(start)
    L.bank(175, 860)
    # The cellar: two trunks, a roof, the guard over the key.
    L.trunk(455, 520, 905, width=30)
    L.trunk(625, 520, 905, width=30)
    L.log(440, 640, 520, thickness=30)
    L.guard_floor(470, 610, 730)
    L.key(540, 830)
    # The portal sits in a nook of thorns open only to the left, toward the bank.
    L.portal(1, entry=(320, 800), exit=(540, 600), direction="DOWN")
    L.thorns(330, 700, 150, name="nookRoof")
    L.thorn_wall(400, 700, 905, name="nookBack")
    L.orbs("yellow")
    L.gateway(560, 150, size=90)
    # A trunk along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.alert()
    L.clouds(big=(300, 190), small=(150, 420))
    return L
