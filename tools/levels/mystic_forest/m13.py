"""M13 Count Your Hops: one marker short of the easy way.

Five posts in a row under a roof of thorns, and between each pair a pillar of
monsters with one window to pass: high, low, low, high. Hopping post to post
takes four launches, and there are three markers. The two low windows line up:
one flat hop passes both and skips the middle post.

The design above places Zub at the left; the level is written mirrored, so the
player meets it starting at the bottom right."""

from mystic_forest.mirror import mirrored
from zublevels.kit import Level


def build():
    L = Level("M13", jumps=3)
    L.thorns(320, 905, 680)
    L.thorns(320, 400, 680, name="roof")
    xs = (70, 200, 330, 460, 590)
    start = L.post(xs[0], 760, height=145, name="startPost")
    L.zub_on(start)
    for x in xs[1:-1]:
        L.post(x, 760, height=145)
    L.post(xs[-1], 760, height=145, name="keyPost")
    L.key(xs[-1], 700)
    # Windows for Zub's centre (it rests at 730): high, 625-680, over the outer gaps, low,
    # 705-748, over the middle two. A falling or rising arc cannot pass a high window
    # and a low one, nor two low ones and then a high one: three hops at least.
    for gx, (upper, lower) in zip((135, 265, 395, 525), ((596, 709), (676, 777), (676, 777), (596, 709))):
        L.pillar(gx, 430, upper, kind="eye")
        L.pillar(gx, lower, 900, kind="spiky", scale=1.0)
    L.clouds(big=(180, 220), small=(500, 260))
    return mirrored(L)
