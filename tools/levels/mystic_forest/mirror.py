"""Mirrors a level left to right, so one puzzle can start in the other corner.

    from mystic_forest.mirror import mirrored
    return mirrored(L)        # at the end of build()

When the document is written, every object of the level is reflected about the
stage's middle line: x becomes 640 - x, pictures are flipped, turns go the other
way, swings run the other way and portal exits that push "LEFT" push "RIGHT" and
the other way round. The clock and the jump markers, the three walls and the orb
box (which the game places above Zub) stay as they are. Physics is the same
mirrored, but not to the last bit, so a mirrored level needs its solution found
again; and "LEFT" and "RIGHT" pushes differ in strength, so a level whose
portals push sideways is not mirrored.
"""

from zublevels.kit import STAGE_W

FLIP_X = 0x80000000
KEEP_LAYERS = ("walls", "MFOrbBox")
SWAP_TAGS = {"LEFT": "RIGHT", "RIGHT": "LEFT"}


def _flip(obj):
    if obj.props.get("tags") == "JUMP":
        return
    if obj.props.get("tags") in SWAP_TAGS:
        raise ValueError("%s pushes sideways: a mirrored level would play differently" % obj.name)
    obj.x = STAGE_W - obj.x
    obj.rotation = -obj.rotation
    if obj.gid is not None:
        obj.gid ^= FLIP_X
    for key in ("moveX", "bodyOffsetX"):
        if key in obj.props:
            obj.props[key] = -obj.props[key]
    if "spin" in obj.props:
        obj.props["spin"] = -obj.props["spin"]


def _flip_layer(layer):
    if layer.name in KEEP_LAYERS:
        return
    for obj in layer.objects:
        _flip(obj)
    for sub in layer.layers:
        _flip_layer(sub)


def mirrored(level):
    """`level`, to be written mirrored left to right."""
    finish = level._finish

    def _finish():
        finish()
        for layer in level.map.layers:
            _flip_layer(layer)

    level._finish = _finish
    return level
