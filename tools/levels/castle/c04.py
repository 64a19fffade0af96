"""C4 Round the Back: the arrow faces Zub; its tail is on the far side.

The key lies at the end of a spiked gallery high on the left, and a boost arrow
in front of its mouth points into it, its tip toward the hall. Zub starts below,
on the tip's side: thrown at the arrow from there it only gets knocked back,
into the gallery's spikes. The way is round the back: up across the hall to
the platform on the right wall, level with the arrow behind its tail (the post
in the middle is a step for a slower climb), and from there one flat throw
into the tail shoots Zub down the gallery into the key."""

from zublevels.kit import Level


def build():
    L = Level("C4", jumps=4)
    L.thorns(320, 905, 680)
    start = L.platform(70, 820, side="left", stand="wood")
    L.zub_on(start)
    L.post(330, 720, height=185)
    # The gallery: its beam, its spikes, the key at its end, the arrow at its mouth.
    L.log(-20, 400, 128, thickness=30)
    L.thorns(210, 235, 380)
    L.key(80, 187)
    L.arrow(455, 186, heading=270)
    L.platform(585, 222, side="right", stand="guard")
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(200, 420), small=(470, 560))
    return L
