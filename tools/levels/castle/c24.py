"""C24 The Last Keep: a shot through the bombs for the key, or the red ring for the King.

Two ways end the Castle. High on the right a hollow holds the gateway to the
Thorn King's hall; its mouth is plugged by a red ring, so the way in is a red
throw from the start or from the blue platform, and the red orb stays behind.
Low on the right, behind a column of bombs, lies the level's own key, and the
one gap in the column is filled by a boost arrow pointing at it: meet the arrow
from the left and it shoots Zub through the gap onto the key. A bird swings in
front of the gap, so the throw must wait for it to pass. That single shot is the
way to the award (six seconds to the key, and the shot takes under two); the
King's hall takes too long for it once the hand-over is paid, but the red throw
keeps the yellow orb for the hall's short way."""

from zublevels.kit import Level


def build():
    L = Level("C24", jumps=5)
    L.thorns(320, 905, 680)
    start = L.platform(80, 840, side="left", stand="wood")
    L.zub_on(start)
    L.blue(230, 560)
    # The gateway's hollow and its red mouth.
    L.ledge(430, 660, 130, name="hollowRoof")
    L.ledge(430, 660, 350, name="hollowFloor")
    L.gateway(565, 240, size=100)
    L.red(430, 240, size=130, name="mouth")
    # The column of bombs with its gap, the arrow in the gap, the key behind it.
    for y in (440, 490, 540, 590, 720, 770, 820, 870):
        L.monster("bomb", 450, y)
    L.arrow(440, 655, heading=90)
    L.key(575, 655)
    L.monster("bird", 300, 655, move=(0, -170), period=2600, facing="right")
    L.orbs("blue", "red", "yellow")
    L.clouds(big=(180, 250), small=(560, 470))
    return L
