"""M14 Down the Well: one blue flight through a stack of platforms.

A narrow well walled with thorns, and a lid of thorns over its mouth. Three
blue platforms close it off one under the other, and the key lies at the
bottom. Zub starts on the ledge beside the well: the first throw slips in
sideways, under the lid and over the wall, onto the top platform (no arc from
the ledge can fall all the way down without touching a wall, so the blue orb
is no use out here). Without a power Zub can only land on the next platform
and there it stays: platforms hold from above. With the blue orb it sinks
through all of them in one fall, past two bats that fly back and forth across
the well at different speeds: watch them and pick the moment."""

from zublevels.kit import Level


def build():
    L = Level("M14", jumps=3)
    L.thorns(320, 905, 680)
    L.thorn_wall(205, 230, 905, name="leftWall_")
    L.thorn_wall(435, 230, 905, name="rightWall_")
    # The lid leaves a slot of some 45 units over the wall tops for Zub's centre: enough
    # for a flat hop onto the top platform, too low for a lob that comes down the shaft.
    L.thorns(320, 100, 260, name="lid")
    mouth = L.ledge(-20, 190, 230, name="mouthLeft")
    L.ledge(450, 660, 230, name="mouthRight")
    L.zub_on(mouth)
    L.blue(320, 300)
    L.blue(320, 470)
    L.blue(320, 640)
    L.monster("bat", 240, 555, move=(160, 0), period=1800, phase=0.5)
    L.monster("bat", 400, 725, move=(-160, 0), period=2400, phase=0.375)
    L.hill(320, 840, art="MFhill2", scale=0.9)
    L.key(320, 790)
    L.orbs("blue")
    L.clouds(big=(540, 150), small=(90, 360))
    return L
