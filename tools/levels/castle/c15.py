"""C15 Bomb Shaft: a portal exit aimed at an arrow, past a swinging bomb.

The key's room hangs at the top of a shaft of spikes along the left wall,
open only from below; at the bottom of the shaft a portal exit faces up
straight into the tail of a boost arrow, and halfway up a bomb swings across
the shaft. The portal's entry waits in an alcove of spikes on the right wall,
open toward the hall. Zub drops from its high platform onto the post in the
middle, then throws flat to the right into the alcove: the portal sets Zub down
at the exit, the exit pushes it into the arrow, and the arrow shoots it up the
shaft to the key, as long as the bomb is at one end of its swing when the shot
passes. The shot is quicker than the bomb, so the moment to throw is the
moment the bomb has just reached an end. A bold throw from the start that
glances off the top of the post into the alcove skips the rest. The gateway to
the sky room hangs in front of the banner.
"""
from zublevels.kit import Level


def build():
    L = Level("C15", jumps=4)
    L.thorns(320, 905, 680)
    start = L.platform(575, 300, side="right", stand="wood")
    L.zub_on(start)
    L.post(370, 700, height=205)
    # the portal's alcove on the right wall: a roof and a floor of spikes, open to the left
    L.thorns(550, 580, 180, name="alcoveRoof")
    L.thorns(550, 750, 180, name="alcoveFloor")
    L.portal(1, entry=(570, 680), exit=(100, 840), direction="UP")
    L.arrow(100, 740, heading=0)
    # the shaft up the left side, a bomb swinging across it, and the key's room above
    L.monster("bomb", 25, 470, move=(150, 0), period=2400)
    L.thorn_wall(205, -40, 870, name="shaftWall")
    L.thorns(20, 250, 40, name="roomFloorLeft")
    L.thorns(175, 250, 50, name="roomFloorRight")
    L.key(100, 140)
    L.gateway(330, 240, size=100)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(420, 150), small=(400, 860))
    return L
