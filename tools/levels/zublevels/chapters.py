"""What each chapter's documents look like: the backdrop and the frames the kit
draws its floor, thorns, clouds and boss-room entrance from.

A Level takes its chapter from the first letter of its code ("C7" is Castle).
The hidden bonus level "F1" is laid out in the swamp, whose music it plays.
"""

# The background pictures are 640 x 1386 with the stage from y = 213 to 1173.
BACKGROUND_TOP = -213
# The open sky the sky rooms float in, whatever the chapter below them.
SKY_BACKGROUND = "Backgrounds/Sky.png"


class ChapterArt:
    """The pictures of one chapter.

    `floor`: the perch pieces drawn along the floor in turn, at `floor_scale`;
    `thorns`: the pieces of a bramble in turn, and `thorns_turn` True when the
    pieces are spikes that point away from their base (a column of them is
    turned to face sideways) rather than branches that look the same either way;
    `clouds`: the big and the small drifting cloud; `destination`: the boss room's
    entrance marker; `branch`: the perch jutting from a wall on its left and on its
    right (also the pieces of a ledge); `treetop`: a crown and its trunk, or None
    where nothing grows; `wall`: the picture of a solid wall (trunks, logs); `sky`: the
    colours ("#rrggbb") of the chapter's own sky overhead and at the horizon;
    `sky_background`: the picture behind a sky room, or None to paint it in the
    chapter's sky colours (the kit's `sky()`); `sky_lights`: small pictures the painted
    sky scatters faintly over its bands, (frame, ((x, y, scale), ...)), or None;
    `skyline`: a silhouette far off in that painted sky, or None: (colour "#rrggbb",
    opacity, base y, towers), the towers ((middle x, top y, width), ...) standing on a
    floating crag whose top is at base y.
    """

    def __init__(self, name, background, floor, floor_scale, thorns, thorns_turn, clouds, destination, branch,
                 treetop, wall, sky, sky_background=SKY_BACKGROUND, sky_lights=None, skyline=None):
        self.name, self.background = name, background
        self.floor, self.floor_scale = floor, floor_scale
        self.thorns, self.thorns_turn = thorns, thorns_turn
        self.clouds, self.destination = clouds, destination
        self.branch, self.treetop, self.wall = branch, treetop, wall
        self.sky, self.sky_background, self.sky_lights = sky, sky_background, sky_lights
        self.skyline = skyline


FOREST = ChapterArt("Mystic Forest", background="Backgrounds/MysticForest.png",
                    floor=("MFhill", "MFhill2"), floor_scale=1.3,
                    thorns=("MFLeftGuardBranch", "MFRightGuardBranch"), thorns_turn=False,
                    clouds=("MFbigCloud", "MFsmallCloud"), destination="MFFireFly",
                    branch=("MFleftTreeBranch", "MFRightTreeBranch"), treetop=("MFtreeTop", "MFtreeTrunk"),
                    wall="MFtreeTrunk", sky=("#1f5a6e", "#cdeedd"))
CASTLE = ChapterArt("Castle", background="Backgrounds/Castle.png",
                    floor=("CastleWoodPlatformLeft", "CastleWoodPlatformRight"), floor_scale=1.3,
                    thorns=("CastleSpikes",), thorns_turn=True,
                    clouds=("MFbigCloud2", "MFsmallCloud2"), destination="CastleFeatherLeft",
                    branch=("CastleWoodPlatformLeft", "CastleWoodPlatformRight"), treetop=None,
                    wall="CastleWoodenPost", sky=("#141a45", "#9a6a94"), sky_background=None,
                    # Its sky rooms float at dusk beside a far castle keep on a crag.
                    skyline=("#2a2550", 0.55, 560, ((250, 430, 46), (320, 470, 190), (330, 380, 58),
                                                      (405, 445, 42))))
# The swamp has no bramble of its own: its thorns are the forest's thorny branches. Its sky
# rooms float in the swamp's own night (the kit's `sky()`: violet overhead going misty lavender
# toward the horizon, the swamp's clouds far off and its fireflies), not in the open day sky.
SWAMP = ChapterArt("Swamp", background="Backgrounds/Swamp.png",
                   floor=("SwampGrass",), floor_scale=1.3,
                   thorns=("MFLeftGuardBranch", "MFRightGuardBranch"), thorns_turn=False,
                   clouds=("SwampBigCloud", "SwampSmallCloud"), destination="MFFireFly",
                   branch=("SwampBranchLeft", "SwampBranchRight"), treetop=("SwampTreeTopRight", "SwampTreeTrunk"),
                   wall="SwampTreeTrunk", sky=("#1a1230", "#6c6690"), sky_background=None,
                   sky_lights=("MFFireFly", ((60, 210, 1.0), (250, 90, 0.8), (590, 330, 1.1), (140, 520, 0.9),
                                             (430, 470, 0.8), (610, 640, 1.0), (40, 760, 0.8), (330, 700, 1.1),
                                             (520, 860, 0.9), (200, 880, 0.8), (380, 250, 0.7))))

ART = {"M": FOREST, "C": CASTLE, "S": SWAMP, "F": SWAMP}

# The folder of descriptions of each chapter, in the order the game plays them.
FOLDERS = {"M": "mystic_forest", "C": "castle", "S": "swamp", "F": "bonus"}


def art(code):
    """The art of the chapter of a level code ("M7", "C24-2", "F1")."""
    try:
        return ART[code[:1]]
    except KeyError:
        raise ValueError("%s: no chapter has the code %r" % (code, code[:1]))
