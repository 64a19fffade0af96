"""S2 There and Back: the guard's place is crossed twice.

Zub starts in a nook low on the left, under a fallen trunk that roofs it in; a
yellow guard stands from the sky to the water beside it, and the key hangs on
a branch high on the left, above the roof. The only way out is across, through
the guard with the yellow power, onto the tree crown on the right; the only
way to the key is back over the roof, through the place where the guard stood.
The power is spent by then, so the way back is open only because the guard is
gone for good. The gateway hangs low on the right."""

from zublevels.kit import Level


def build():
    L = Level("S2", jumps=3)
    L.floor(930)
    start = L.bank(110, 850, scale=1.2)
    L.zub_on(start)
    L.log(-30, 318, 600)
    # From above the top of the tallest screen (the top wall moves up with it) to the mud.
    L.guard(330, -300, height=1200)
    L.treetop(520, 430)
    top = L.branch(80, 240, side="left")
    L.key(top.x + 10, 185)
    L.gateway(560, 800, size=100)
    L.orbs("yellow")
    L.alert()
    L.clouds(big=(470, 160), small=(200, 120))
    return L
