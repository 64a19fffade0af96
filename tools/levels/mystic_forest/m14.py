"""M14 Down the Well: one blue flight through a stack of platforms.

Zub stands at the mouth of a narrow well walled with thorns; three blue
platforms close it off one under the other, and the key lies at the bottom.
Without a power Zub can only land on the next platform and there it stays:
platforms hold from above. With the blue orb it sinks through all of them in
one fall, past two bats that fly back and forth across the well: pick the
moment."""

from zublevels.kit import Level


def build():
    L = Level("M14", jumps=3)
    L.thorns(320, 905, 680)
    L.thorn_wall(205, 230, 905, name="leftWall_")
    L.thorn_wall(435, 230, 905, name="rightWall_")
    L.ledge(-20, 190, 230, name="mouthLeft")
    L.ledge(450, 660, 230, name="mouthRight")
    start = L.blue(320, 300)
    L.zub_on(start)
    L.blue(320, 470)
    L.blue(320, 640)
    L.monster("bat", 240, 555, move=(160, 0), period=1800)
    L.monster("bat", 400, 725, move=(-160, 0), period=2400)
    L.hill(320, 840, art="MFhill2", scale=0.9)
    L.key(320, 790)
    L.orbs("blue")
    L.clouds(big=(520, 150), small=(110, 130))
    return L
