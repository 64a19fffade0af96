"""M3 Through the Floor: blue platforms hold you; the blue orb lets you drop through.

Zub starts on a floor of blue floating platforms that spans the forest from
wall to wall; the key lies far below on a hill. Jumping and landing keeps Zub
on the platforms. Tap the blue orb in the box over Zub, then drag down toward
the key: Zub sinks through the platform and drops onto it."""

from zublevels.kit import Level


def build():
    L = Level("M3", jumps=3)
    L.floor(930)
    for i, x in enumerate((80, 240, 400, 560)):
        p = L.blue(x, 470)
        if i == 1:
            start = p
    L.zub_on(start)
    L.hill(460, 820, art="MFhill2")
    L.key(460, 760)
    L.orbs("blue")
    L.clouds(big=(450, 200), small=(150, 260))
    return L
