"""S12 The Reed Cannon: an arrow shoots Zub up the chimney to the key.

The key hangs in a nook in the top right corner, on a shelf of thorns, and a
roof of thorns covers the rest of the swamp; between the roof and the nook's
thorn wall a narrow chimney opens upward, and a boost arrow at its top shoots
whatever comes up it into the nook. A curtain of thorns hangs from the roof
in front of the chimney's post, so no throw from the left lands on it: the
way is under the curtain onto the low post behind it, up onto the chimney's
post, and straight up the chimney into the arrow."""

from zublevels.kit import Level


def build():
    L = Level("S12", jumps=5)
    L.thorns(320, 905, 680)
    start = L.bank(80, 860)
    L.zub_on(start)
    # The roof, the chimney (x 390-465) and the nook behind its thorn wall.
    L.thorns(190, 300, 400, name="roof")
    L.thorn_wall(478, 200, 905, name="nookWall")
    L.thorns(565, 200, 170, name="nookShelf")
    L.arrow(432, 120, heading=60)
    L.key(585, 140)
    # The curtain in front of the chimney's post, and the low post behind it.
    L.thorn_wall(290, 320, 610, name="curtain")
    L.post(432, 560, height=345, name="chimneyPost")
    L.post(335, 790, height=115, name="lowPost")
    L.post(180, 720, height=185, name="stepPost")
    L.alert()
    L.clouds(big=(150, 120), small=(520, 380))
    return L
