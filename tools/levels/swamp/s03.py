"""S3 Slime Pond: flat hops from bank to bank, under the drips, over the slime.

The swamp's floor is slime here: a pond of slime monsters from wall to wall.
Three small mud banks cross it toward a tree crown at the far left, where the
key sits. A fallen trunk lies over the pond from the right wall almost to the
crown, and drops hang from it all along: a lob into the drops is death, so the
way is flat hops under them, bank to bank, each long enough to clear the slime;
from the last bank Zub climbs past the end of the trunk onto the key. A bold
player skips a bank with a long flat throw."""

from zublevels.kit import Level


def build():
    L = Level("S3", jumps=4)
    for i in range(11):
        L.monster("slime", 30 + 58 * i, 918, scale=1.4, facing="left" if i % 2 else "right")
    start = L.bank(545, 800)
    L.zub_on(start)
    L.bank(370, 760, scale=0.8)
    L.bank(215, 700, scale=0.8)
    crown = L.treetop(75, 520)
    L.key(crown.x + 5, 460)
    L.log(175, 680, 440)
    for i in range(10):
        L.monster("drop", 195 + 48 * i, 478 + (i % 3) * 6, scale=1.5)
    # A drop falling from the end of the trunk: a long flat throw from the far banks
    # that rises past the trunk's end meets it; the hop from the last bank passes below.
    L.monster("drop", 190, 532, scale=1.5, name="fallingDrop")
    L.alert()
    L.clouds(big=(470, 200), small=(200, 140))
    return L
