"""S19 The Jaws: one throw into a ring of swamp monsters.

The key floats in a ring of swamp monsters that opens only toward the lower
right, where Zub sits on a mud bank. A hard, straight throw that climbs
through the opening takes the key at once; a softer Zub stops on the blue
platform under the ring and makes a second, steep throw up into the mouth.
Seven seconds: no time to wander."""

import math

from zublevels.kit import Level


def build():
    L = Level("S19", jumps=3)
    L.thorns(320, 905, 680)
    start = L.bank(555, 850)
    L.zub_on(start)
    cx, cy, r = 250, 300, 112
    # The ring: eight monsters evenly round it but for the mouth, centred on 45 degrees
    # below the right-hand horizontal (screen angles, y down), `mouth` degrees wide; the key sits
    # a little toward the mouth.
    mouth = 116
    for k in range(8):
        a = math.radians(45 + mouth / 2 + (360 - mouth) / 7 * k)
        L.monster("swampMonster", cx + r * math.cos(a), cy + r * math.sin(a), scale=1.5,
                  facing="left" if math.cos(a) > 0 else "right")
    L.key(cx + 26, cy + 26, scale=2.0)
    L.blue(330, 560)
    L.alert()
    L.clouds(big=(480, 170), small=(110, 600))
    return L
