"""M11 The Long Climb: a switchback where every marker counts.

Four long ledges stack up the forest, each reaching out from one wall, the gaps
on alternate sides. Each climb goes up through the gap and swings over the end
of the ledge above; the ledges are solid from below, and there are four markers
for four climbs, so a throw that lands short, on the wrong side of the next
gap, leaves the level one hop short. A bat patrols the second gap. A bold
swing off the wall skips a ledge and buys a marker back. The key lies on the
top ledge, where the last swing comes down."""

from zublevels.kit import Level


def build():
    L = Level("M11", jumps=4)
    start = L.ledge(-20, 660, 900, name="bottom")
    L.zub_on(start, dx=230)
    # Each ledge ends 40 short of the one above it, so a swing over an end can land Zub
    # under the next gap: one launch per climb, when the swing is judged well.
    L.ledge(-20, 300, 720)
    L.ledge(340, 660, 540)
    L.ledge(-20, 300, 360)
    L.ledge(340, 660, 180)
    L.key(440, 135)
    L.monster("bat", 480, 430, move=(0, 60), period=2600)
    L.clouds(big=(500, 90), small=(150, 620))
    return L
