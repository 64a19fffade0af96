"""C11 Crow Gaps: two floors of spikes, a crow in each gap, and an arrow for the last climb.

Zub starts on the right under a floor of spikes that is open only at its right
end, where a crow flies to and fro. Timed for the moment the crow has turned
away, a throw up and to the left passes the gap and lands on the torch corbel
on the left wall. Above it a boost arrow points up, and above the arrow a
second crow patrols the gap at the left end of the upper floor of spikes: a
small hop into the arrow's tail shoots Zub up through that gap to the key,
when the second crow is clear of the line. Two waits, two launches; each perch
is well out of the crows' reach, so there is time to watch them.
"""
from zublevels.kit import Level


def build():
    L = Level("C11", jumps=4)
    L.thorns(320, 905, 680)
    start = L.platform(565, 850, side="right", stand="wood")
    L.zub_on(start)
    # the lower floor of spikes, open on the right, where a bird patrols the gap
    L.thorns(210, 690, 420, name="lowBar")
    L.monster("bird", 470, 660, move=(130, 0), period=2600, facing="right")
    L.platform(75, 610, side="left", stand="guard")
    L.arrow(80, 480, heading=0)
    # the upper floor, open on the left, its bird
    L.thorns(430, 400, 420, name="highBar")
    L.monster("bird", 40, 330, move=(150, 0), period=2200, phase=0.5, facing="right")
    L.key(80, 150)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(420, 150), small=(180, 800))
    return L
