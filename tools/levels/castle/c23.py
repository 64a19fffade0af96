"""C23 The Flue: one shot up the chimney, between the bird and the bomb.

A roof of spikes spans the whole hall over the start, and in its one hole sits
a boost arrow pointing up: whatever goes up goes through it. The key hangs high
on the right, a little off the arrow's line, and above the roof a bird and a
bomb sweep across the shot's way. Throw into the arrow's tail a little from the
right, so the shot leans onto the key, at a moment when both are away: three
seconds, one throw."""

from zublevels.kit import Level


def build():
    L = Level("C23", jumps=2)
    L.thorns(320, 905, 680)
    start = L.platform(565, 840, side="right", stand="guard")
    L.zub_on(start)
    L.thorns(205, 560, 410, name="roofLeft")
    L.thorns(595, 560, 90, name="roofRight")
    L.arrow(480, 560, heading=0)
    L.monster("bird", 380, 420, move=(200, 0), period=2400, facing="right")
    L.monster("bomb", 610, 260, move=(-200, 0), period=2000, phase=0.5)
    L.key(560, 110)
    L.clouds(big=(160, 300), small=(200, 700))
    return L
