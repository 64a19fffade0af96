"""C22 The Watchtower: the blue, the red and the yellow orb, each on its own throw.

Zub starts high in the right-hand tower. A wall of spikes shuts the tower off
from the hall, and a blue platform shuts its upper floor off from the lower one.
The blue orb lets Zub drop through the platform to the tower's foot; there the
red orb breaks the red ring plugging the one hole in the wall, and the throw
through it lands on the bracket across the hall, under a bird that sweeps the
hall's middle, while a bomb rises and falls outside the hole. From the bracket
the yellow orb takes Zub straight up through the trapdoor in the floor of the
key's loft, when the bird is away.
Each orb in its place, in that order: three throws, planned before the first."""

from zublevels.kit import Level


def build():
    L = Level("C22", jumps=5)
    L.thorns(320, 905, 680)
    start = L.post(470, 300, height=70, name="lookout")
    L.zub_on(start)
    # The tower: its wall with the red hole, the blue floor, its foot.
    L.thorn_wall(300, -400, 700, name="towerHigh", facing="left")
    L.red(300, 760, size=110, name="hole")
    L.thorn_wall(300, 815, 905, name="towerLow", facing="left")
    L.blue(475, 560, scale=1.45)
    L.ledge(320, 640, 840, name="foot")
    # The hall: the bracket across, the bird over it, the bomb outside the hole.
    L.platform(80, 820, side="left", stand="wood", name="across")
    L.monster("bird", 70, 580, move=(150, 0), period=3000, facing="right")
    L.monster("bomb", 225, 600, move=(0, 200), period=2400)
    # The loft: its wall and floor of spikes, a yellow trapdoor in the floor.
    L.thorns(25, 330, 50, name="loftFloorLeft")
    L.yellow_floor(50, 190, 338, name="trapdoor")
    L.thorns(215, 330, 50, name="loftFloorRight")
    L.thorn_wall(245, -400, 345, name="loftWall", facing="right")
    L.key(120, 215)
    L.gateway(200, 465, size=90)
    L.orbs("blue", "red", "yellow")
    L.clouds(big=(520, 440), small=(150, 700))
    return L
