"""M2 Stepping Posts: land on the narrow top of a post.

Three wooden posts climb to the right like stairs; the key hangs over the last
one, under a leafy branch that stops a high lob. Hop post to post (a short
drag each), or take two at a time. High over the middle floats the gateway to
the sky room, for a player who tries a big throw."""

from zublevels.kit import Level


def build():
    L = Level("M2", jumps=4)
    L.floor(930)
    start = L.hill(80, 820)
    L.zub_on(start)
    L.post(230, 730, height=200)
    L.post(370, 630, height=300)
    L.post(510, 530, height=400)
    L.branch(560, 330, side="right", scale=1.3)
    L.key(520, 440)
    L.gateway(250, 200, size=100)
    L.clouds(big=(420, 150), small=(120, 300))
    return L
