"""M11 The Long Climb: a switchback where every marker counts.

Five long ledges stack up the forest, each reaching out from one wall, the
gaps on alternate sides. Each climb goes up through the gap and swings over
the end of the ledge above; the ledges are solid from below, so there is no
skipping, and a throw that lands short leaves Zub on the wrong side of the
next gap. A bat patrols the third gap. The key lies on the top ledge."""

from zublevels.kit import Level


def build():
    L = Level("M11", jumps=8)
    start = L.ledge(-20, 660, 900, name="bottom")
    L.zub_on(start, dx=230)
    L.ledge(-20, 380, 750)
    L.ledge(260, 660, 600)
    L.ledge(-20, 380, 450)
    L.ledge(260, 660, 300)
    L.ledge(-20, 380, 150)
    L.key(90, 105)
    L.monster("bat", 520, 370, move=(0, 60), period=2600)
    L.clouds(big=(500, 130), small=(150, 560))
    return L
