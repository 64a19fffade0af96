"""S7 One Power, Two Doors: the yellow power opens one yellow thing per visit.

The key lies in a chamber low on the right, roofed by a fallen trunk and shut
by a yellow gate. In front of it a yellow guard stands from the mud up to the
middle of the swamp, with a mud bank between the two. The straight way from the
crown on the left runs through both, and the yellow power opens only one of
them: spend it on the guard and the gate throws Zub back. So: over the guard
without a power, onto the bank (a swamp monster floats high over the guard,
so the lob must be modest), then tap the yellow orb and throw flat through the
gate: a monster squats over the chamber's mouth, so nothing gets in from above."""

from zublevels.kit import Level


def build():
    L = Level("S7", jumps=3)
    L.floor(930)
    crown = L.treetop(100, 380)
    L.zub_on(crown)
    L.guard(300, 430, height=500)
    L.bank(380, 840, scale=0.8)
    L.yellow(470, 760, height=170)
    L.log(455, 680, 743)
    # Over the chamber's mouth: a lob that comes down steeply into the gate meets it; a
    # flat throw from the bank passes under it.
    L.monster("swampMonster", 440, 688, scale=1.3, name="doorkeeper")
    L.key(565, 880)
    L.monster("swampMonster", 290, 230, scale=1.3)
    L.monster("spit", 185, 560, scale=1.6)
    L.orbs("yellow")
    L.alert()
    L.clouds(big=(480, 160), small=(250, 110))
    return L
