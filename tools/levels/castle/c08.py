"""C8 Ricochet: the arrow's shot, bounced off the far wall, lands the key.

The key lies in the top left corner over a shelf of spikes, open only on its
right, far above Zub. A boost arrow stands near Zub pointing up and to the
right, at the far wall: its shot is far too fast to stop, and the wall gives
most of it back, so Zub comes off the wall flying up and to the left, over the
end of the shelf and into the corner. The wall is spiked above and below the
one bare stretch the shot should strike. Come into the tail straight and the
rebound clears the shelf; come in crooked and it ends on the spikes. A lob can
do the same off the wall, if it is thrown high and true. The gateway hangs low
on the right, an easy lob that misses the key."""

from zublevels.kit import Level


def build():
    L = Level("C8", jumps=3)
    L.thorns(320, 905, 680)
    start = L.platform(70, 860, side="left")
    L.zub_on(start)
    L.arrow(190, 690, heading=45)
    L.thorns(195, 210, 390, name="shelf")
    # The far wall is spiked but for the stretch the shot should strike.
    L.thorn_wall(628, 385, 905, facing="left")
    L.thorn_wall(628, -40, 245, facing="left")
    L.key(140, 125)
    L.gateway(470, 800, size=90)
    # A beam along the top edge, so a throw off the ceiling plays alike on every screen.
    L.log(-40, 680, -20, thickness=40, name="ceiling")
    L.clouds(big=(420, 560), small=(520, 420))
    return L
