"""The description language of the levels: a Level and the elements of the game.

Coordinates are content units on the 640 x 960 stage, y growing downward.
Perches are given by their middle x and their perch line `top` (the surface
Zub stands on); everything else by its centre. Each element becomes the Tiled
objects the game's contract asks for (names, tags, bodies, animations), so a
description only says what is where:

    L = Level("M1", jumps=3)
    start = L.hill(110, 860)
    L.zub_on(start)
    L.key(520, 700)
    L.save()

How perches are made: the perch itself is an invisible rectangle that carries
the name, the tag and the body, with its top on the drawn surface; its picture
is a separate tile object without a body, named after it ("hill1Art"). The
body stands off the perch line as the contact rules need: 3 units above it for
ground (a falling Zub meets the rule while its centre is still more than 30
units above the line) and 2 units below it for blue platforms (Zub settles onto
the line); docs/levels.md gives the measurements. Posts are the exception: a
resting Zub stands 1 unit above the line, and the post rule (centre more than
28 above the line) would take any contact at that height as a new perching, so
a post body that touched a resting Zub would catch it again the moment it is
launched. The post body's top is therefore 0.3 below the line: clear of a
resting Zub (Box2D touches within 0.6 units), while a falling Zub, which first
touches 28.7 to 29.4 above a shape's top, still meets the rule.
"""

import math
import os

from . import animations, boss, chapters, frames
from .tiled import Layer, Map, Obj, Tileset, write_json

GROUND_OFFSET = -3   # body above the perch line: ground
POST_OFFSET = 0.3    # body just below the perch line: wooden posts (see below)
BLUE_OFFSET = 2      # body below the perch line: blue platforms
PERCH_DEPTH = 16     # height of a perch's body under its line (a thin slab is enough)
ZUB_RADIUS = 29
STAGE_W, STAGE_H = 640, 960
# The jump markers: a row at the top left, level with the clock and the pause button at the
# top right (its plank from x 538) and far clear of them, five markers ending at x 157. The
# sheet's "MFjumpDot" frame is 8 x 8; the markers draw it larger, from the sharper @2x and
# @4x sheets on bigger screens, so they read at a glance.
JUMP_SIZE = 22
JUMP_ROW = (26, 40)  # the first marker's centre
JUMP_STEP = 30
# The forest's backdrop; every chapter's is in chapters.py.
BACKGROUND = chapters.FOREST.background
BACKGROUND_TOP = chapters.BACKGROUND_TOP

# The visible surface of each perch picture: (offset of the surface below the
# picture's top, (left, right) walkable margins) in picture units. Measured on the
# frame's opaque pixels: the surface is the first row that spans most of the piece
# (on a crown, the top of its dome), the margins where the rows a little below it end.
PERCH_ART = {
    "MFhill": (8, (12, 12)),
    "MFhill2": (10, (14, 14)),
    "MFFloatingPlatform": (5, (8, 8)),
    "MFtreeTop": (20, (26, 26)),
    "MFTreeTopCrop": (4, (24, 24)),
    "MFleftTreeBranch": (8, (2, 8)),
    "MFRightTreeBranch": (8, (8, 2)),
    "CastleWoodenPost": (0, (0, 0)),
    "MFtreeTrunk": (0, (2, 2)),
    # Castle: the plank's top (its wall plate stands 2 units higher), the stands' top arm.
    "CastleWoodPlatformLeft": (2, (2, 3)),
    "CastleWoodPlatformRight": (2, (3, 2)),
    "CastlePlatformStandLeft": (2, (1, 2)),
    "CastlePlatformStandRight": (2, (2, 1)),
    "CastleGuardPlatformStandLeft": (2, (1, 2)),
    "CastleGuardPlatformStandRight": (2, (2, 1)),
    # Swamp: the crowns' domes, the branches (drawn like the forest's), the mud bank under its reeds.
    "SwampTreeTopLeft": (6, (16, 16)),
    "SwampTreeTopRight": (6, (16, 16)),
    "SwampBranchLeft": (8, (2, 8)),
    "SwampBranchRight": (8, (8, 2)),
    "SwampGrass": (12, (2, 2)),
    "SwampTreeTrunk": (0, (2, 2)),
}

# The chapters' dangers: (picture facing left, picture facing right, body radius or None
# for the picture's box, (dx, dy) of the body's centre from the picture's when it faces
# left), in picture units, measured on the drawings (tools/art/sheet_castle.py,
# sheet_swamp.py): the bomb's ball without its fuse, the bird's body and head, a
# slime's blob, the glob of spit, the round end of a drop. A danger without a right
# picture has no facing; one without a left picture is its right one mirrored.
DANGERS = {
    "bomb": ("CastleBomb", None, 14, (-1, 5)),
    "bird": ("CastleBirdLeft", "CastleBirdRight", 12, (0, 3)),
    "spikes": ("CastleSpikes", None, None, (0, 0)),
    "swampMonster": ("SwampMonsterLeft", "SwampMonsterRight", 19, (0, 2)),
    "slime": ("SwampSlimeMonsterLeft", "SwampSlimeMonsterRight", 16, (-2, 4)),
    "spit": (None, "SwampSpit", 5.5, (-3.5, 0)),
    "drop": ("SwampDrop", None, 5.5, (0, 3.5)),
}

# Each portal pair's colour (rrggbb), so a player sees which exit an entry leads to.
PORTAL_COLOURS = {1: "7ff0ff", 2: "ff7ae6"}

# The piece that alternates with a left-hand piece in a ledge.
MIRROR = {"MFleftTreeBranch": "MFRightTreeBranch", "SwampBranchLeft": "SwampBranchRight",
          "CastleWoodPlatformLeft": "CastleWoodPlatformRight"}


class Level:
    """One level or room document. `kind` is "level", "sky" or "boss". The code's first
    letter is the chapter, whose backdrop and pieces the document draws (chapters.py)."""

    def __init__(self, code, kind="level", jumps=0, gravity=None, background=True):
        self.code, self.kind, self.jumps = code, kind, jumps
        self.art = chapters.art(code)
        tilesets = ["MysticForest", "MegaRing", animations.NAME] + ([boss.NAME] if kind == "boss" else [])
        self.map = Map([Tileset(os.path.join(frames.PUBLISHED, name + ".tsj")) for name in tilesets],
                       properties=({"gravityX": gravity[0], "gravityY": gravity[1]} if gravity else None))
        if background:
            self._backdrop()
        self.scenery = self.map.layer("scenery")
        self.play = self.map.layer("play")
        self.monsters = self.map.layer("monsters")
        self.hud = self.map.layer("hud")
        self.orb_box = None
        self.counts = {}
        self.zub_at = None
        self.names = set()
        self.arrows = 0
        self.guards = 0

    # ---- naming ----
    def _name(self, stem, name=None):
        if name is None:
            self.counts[stem] = self.counts.get(stem, 0) + 1
            name = "%s%d" % (stem, self.counts[stem])
        if name in self.names:
            raise ValueError("%s: two nodes named %s" % (self.code, name))
        self.names.add(name)
        return name

    def _tile(self, layer, name, frame, x, y, w=None, h=None, scale=1.0, origin="center", tileset=None, **props):
        if w is None or h is None:
            fw, fh = frames.size(frame)
            w = fw * scale if w is None else w
            h = fh * scale if h is None else h
        gid = self.map.frame_gid(frame, tileset)
        return layer.add(Obj(name, x, y, w, h, origin=origin, gid=gid, **props))

    # ---- perches ----
    def _perch(self, stem, tag, art, x, top, width, scale, name, flip, depth, offset, layer=None):
        name = self._name(stem, name)
        fw, fh = frames.size(art)
        surface, (left, right) = PERCH_ART[art]
        if flip:
            left, right = right, left
        w, h = fw * scale, fh * scale
        art_top = top - surface * scale
        walk = width if width is not None else w - (left + right) * scale
        art_x = x + (left - right) * scale / 2
        layer = layer or self.play
        gid = self.map.frame_gid(art) | (0x80000000 if flip else 0)
        layer.add(Obj(name + "Art", art_x, art_top + h, w, h, gid=gid))
        layer.add(Obj(name, x, top + depth, walk, depth, body="static", tags=tag, bodyOffsetY=offset))
        return Perch(name, x, top, walk)

    def hill(self, x, top, art="MFhill", scale=1.0, name=None, flip=False):
        """A grassy hill to stand on ("GROUND")."""
        return self._perch("hill", "GROUND", art, x, top, None, scale, name, flip, PERCH_DEPTH, GROUND_OFFSET)

    def treetop(self, x, top, art=None, scale=1.0, name=None, trunk=True):
        """A tree crown to stand on ("GROUND"), on its trunk (scenery) down to the floor;
        the chapter's crown unless `art` names another."""
        if self.art.treetop is None and art is None:
            raise ValueError("%s: no trees grow in the %s; give the crown's art" % (self.code, self.art.name))
        crown, trunk_art = self.art.treetop or ("MFtreeTop", "MFtreeTrunk")
        art = art or crown
        if trunk:
            tw, th = frames.size(trunk_art)
            length = STAGE_H + 40 - top
            self._tile(self.scenery, self._name("trunk"), trunk_art, x, STAGE_H + 40, w=tw * scale * 1.2,
                       h=length, origin="bottom")
        return self._perch("tree", "GROUND", art, x, top, None, scale, name, False, PERCH_DEPTH, GROUND_OFFSET)

    def branch(self, x, top, side="left", scale=1.0, name=None):
        """A tree branch ("GROUND"), in the Castle a wooden platform; `side` is the side its
        trunk or wall is on."""
        art = self.art.branch[0 if side == "left" else 1]
        return self._perch("branch", "GROUND", art, x, top, None, scale, name, False, PERCH_DEPTH, GROUND_OFFSET)

    def platform(self, x, top, side="left", stand=None, scale=1.0, name=None):
        """A wooden platform ("GROUND") bolted to a wall on its `side`; `stand` = "wood" or
        "guard" draws the bracket (or the stone corbel with its torch) under its wall end, a
        picture without a body."""
        art = "CastleWoodPlatformLeft" if side == "left" else "CastleWoodPlatformRight"
        perch = self._perch("platform", "GROUND", art, x, top, None, scale, name, False, PERCH_DEPTH, GROUND_OFFSET)
        if stand:
            frame = "Castle%sPlatformStand%s" % ("Guard" if stand == "guard" else "", side.capitalize())
            fw, fh = frames.size(frame)
            pw = frames.size(art)[0] * scale
            end = x - pw / 2 + fw * scale / 2 if side == "left" else x + pw / 2 - fw * scale / 2
            # The stand's top arm tucks under the plank.
            plank_bottom = top - PERCH_ART[art][0] * scale + frames.size(art)[1] * scale
            self.play.add(Obj(perch.name + "Stand", end, plank_bottom - 6 * scale + fh * scale, fw * scale,
                              fh * scale, gid=self.map.frame_gid(frame)))
        return perch

    def stand(self, x, top, side="left", guard=False, scale=1.0, name=None):
        """A platform stand on its own ("GROUND"): its top arm is the perch, its `side` the
        wall it juts from; `guard` makes it the stone corbel with the torch."""
        frame = "Castle%sPlatformStand%s" % ("Guard" if guard else "", side.capitalize())
        return self._perch("stand", "GROUND", frame, x, top, None, scale, name, False, PERCH_DEPTH, GROUND_OFFSET)

    def bank(self, x, top, scale=1.0, name=None):
        """A mud bank under its reeds ("GROUND"), the swamp's hill."""
        return self._perch("bank", "GROUND", "SwampGrass", x, top, None, scale, name, False, PERCH_DEPTH,
                           GROUND_OFFSET)

    def ledge(self, left, right, top, name=None, art=None):
        """A long ledge ("GROUND") from x = `left` to `right`: a row of the chapter's branches
        (planks in the Castle), solid from below and from the sides, a perch on top."""
        name = self._name("ledge", name)
        art = art or self.art.branch[0]
        fw, fh = frames.size(art)
        surface = PERCH_ART[art][0]
        n = max(1, round((right - left) / (fw * 0.85)))
        step = (right - left) / n
        for i in range(n):
            piece = art if i % 2 == 0 else MIRROR.get(art, art)
            self.play.add(Obj("%sArt%d" % (name, i + 1), left + step * (i + 0.5), top - surface + fh, step + 10, fh,
                              gid=self.map.frame_gid(piece)))
        self.play.add(Obj(name, (left + right) / 2, top + PERCH_DEPTH, right - left, PERCH_DEPTH, body="static",
                          tags="GROUND", bodyOffsetY=GROUND_OFFSET))
        return Perch(name, (left + right) / 2, top, right - left)

    def post(self, x, top, height=120, name=None):
        """A wooden post ("WOODENPOST") from `top` down `height` units; a tall post is drawn
        as a stack of post pieces."""
        name = self._name("post", name)
        fw, fh = frames.size("CastleWoodenPost")
        pieces = max(1, round(height / fh))
        for i in range(pieces):
            piece = height / pieces
            self.play.add(Obj("%sArt%d" % (name, i + 1), x, top + piece * (i + 1), fw, piece,
                              gid=self.map.frame_gid("CastleWoodenPost")))
        self.play.add(Obj(name, x, top + height, fw, height, body="static", tags="WOODENPOST",
                          bodyOffsetY=POST_OFFSET))
        return Perch(name, x, top, fw)

    def trunk(self, x, top, bottom, width=34, name=None):
        """A tree trunk: a solid wall Zub bounces off (no tag)."""
        name = self._name("trunk", name)
        self.play.add(Obj(name, x, bottom, width, bottom - top, body="static", gid=self.map.frame_gid(self.art.wall)))

    def log(self, left, right, y, thickness=34, name=None):
        """A fallen trunk lying from x = `left` to `right` around height `y`: solid all round and
        no perch (no tag), so Zub bounces off it and cannot rest on it."""
        name = self._name("log", name)
        length = right - left
        self.play.add(Obj(name, (left + right) / 2, y, thickness, length, origin="center", rotation=90,
                          body="static", gid=self.map.frame_gid(self.art.wall)))

    def thorn_wall(self, x, top, bottom, name=None, facing="right"):
        """A column of thorns ("DEAD") from `top` to `bottom`: thorny branches, in the Castle
        spikes pointing to the side `facing`."""
        name = self._name("thornWall", name)
        pieces = self.art.thorns
        fw, fh = frames.size(pieces[0])
        turn = -90 if self.art.thorns_turn and facing == "left" else 90
        n = max(1, round((bottom - top) / (fw * 0.9)))
        step = (bottom - top) / n
        for i in range(n):
            art = pieces[i % len(pieces)]
            self.play.add(Obj("%sArt%d" % (name, i + 1), x, top + step * (i + 0.5), step + 8, fh, origin="center",
                              rotation=turn, gid=self.map.frame_gid(art)))
        self.play.add(Obj(name, x, bottom, fh - 10, bottom - top, body="static", tags="DEAD"))

    def blue(self, x, top, scale=1.0, name=None):
        """A blue one-way floating platform ("BLUE"): up through it, down onto it."""
        return self._perch("blue", "BLUE", "MFFloatingPlatform", x, top, None, scale, name, False, 10, BLUE_OFFSET)

    def _floor_art(self, stem, top):
        """The chapter's floor pieces in a row across the stage, their surface at `top`."""
        pieces, k = self.art.floor, self.art.floor_scale
        fw, fh = frames.size(pieces[0])
        n = max(5, math.ceil((STAGE_W + 40) / (fw * k * 0.92)) + 1)
        for i in range(n):
            art = pieces[i % len(pieces)]
            cx = -20 + i * (STAGE_W + 40) / (n - 1)
            s = PERCH_ART[art][0]
            self.scenery.add(Obj("%sArt%d" % (stem, i + 1), cx, top - s * k + fh * k, fw * k, fh * k,
                                 gid=self.map.frame_gid(art)))

    def floor(self, top=930, name="floor", hills=True):
        """Ground along the whole bottom edge, drawn as a row of the chapter's floor pieces
        (hills, planks, mud banks)."""
        name = self._name(name, name)
        if hills:
            self._floor_art(name, top)
        self.play.add(Obj(name, STAGE_W / 2, top + 60, STAGE_W + 80, 60, body="static", tags="GROUND",
                          bodyOffsetY=GROUND_OFFSET))
        return Perch(name, STAGE_W / 2, top, STAGE_W + 80)

    # ---- things to touch ----
    def key(self, x, y, scale=1.5, name="key"):
        """The goal ("GOAL"): the golden key."""
        self._tile(self.play, self._name("key", name), "MFGoldenKey", x, y, scale=scale, body="static",
                   tags="GOAL")

    def green(self, x, y, name=None):
        """A green orb ("GREEN"): three of them take the big red ring away."""
        self._tile(self.play, self._name("green", name), "MFgreenOrb", x, y, body="static", bodyShape="circle",
                   radius=17, tags="GREEN")

    def big_red_ring(self, x, y, size=190):
        """The big red ring around the key: solid until three green orbs are taken."""
        self._tile(self.play, self._name("MFbigRedRing", "MFbigRedRing"), "MFbigRedRing", x, y, w=size, h=size,
                   body="static", bodyShape="circle", radius=size * 0.46)

    def red(self, x, y, size=80, name=None):
        """A red obstacle ("RED"): the red power breaks one."""
        self._tile(self.play, self._name("red", name), "MFsmallRedRing", x, y, w=size, h=size, body="static",
                   bodyShape="circle", radius=size * 0.46, tags="RED")

    def yellow(self, x, top, height=120, name=None):
        """A yellow obstacle ("YELLOW"), standing from `top` down `height` units: the yellow
        power passes one; it stays, open."""
        fw, fh = frames.size("SwampGuard")
        self._tile(self.play, self._name("yellowGate", name), "SwampGuard", x, top + height, w=fw, h=height,
                   origin="bottom", body="static", tags="YELLOW")

    def yellow_floor(self, left, right, y, name=None):
        """A yellow obstacle lying from x = `left` to `right` at height `y`: a trapdoor the
        yellow power lets Zub fall through."""
        fw, fh = frames.size("SwampGuard")
        self._tile(self.play, self._name("yellowGate", name), "SwampGuard", (left + right) / 2, y, w=fw,
                   h=right - left, origin="center", rotation=90, body="static", tags="YELLOW")

    def _guard_name(self, name):
        # The yellow power removes the two nodes of these names; other yellow obstacles stay.
        if name is None:
            if self.guards >= 2:
                raise ValueError(self.code + ": the game knows two swamp guards, \"SwampGuard\" and \"SwampGuard1\"")
            name = "SwampGuard" if self.guards == 0 else "SwampGuard1"
            self.guards += 1
        return self._name("SwampGuard", name)

    def guard(self, x, top, height=120, name=None):
        """A swamp guard: a yellow obstacle ("YELLOW") standing from `top` down `height`
        units that the yellow power removes, where a yellow gate only opens. The first is
        "SwampGuard", the second "SwampGuard1"."""
        fw, fh = frames.size("SwampGuard")
        self._tile(self.play, self._guard_name(name), "SwampGuard", x, top + height, w=fw, h=height,
                   origin="bottom", body="static", tags="YELLOW")

    def guard_floor(self, left, right, y, name=None):
        """A swamp guard lying from x = `left` to `right` at height `y` (see `guard`)."""
        fw, fh = frames.size("SwampGuard")
        self._tile(self.play, self._guard_name(name), "SwampGuard", (left + right) / 2, y, w=fw, h=right - left,
                   origin="center", rotation=90, body="static", tags="YELLOW")

    def monster(self, kind, x, y, scale=1.5, move=None, period=0, phase=0.0, name=None, facing="left"):
        """A deadly monster ("DEAD"); with `move` = (dx, dy) it swings back and forth along
        that vector over `period` ms, starting `phase` (0..1) along the way. The forest's
        "bat", "spiky" and "eye" flap; the chapters' dangers (DANGERS: "bomb", "bird",
        "spikes", "swampMonster", "slime", "spit", "drop") are still pictures, turned to
        `facing` ("left" or "right") where they have two sides."""
        if kind in DANGERS:
            return self._danger(kind, x, y, scale, move, period, phase, name, facing)
        seq = {"bat": "Monster1", "spiky": "Monster2", "eye": "Monster3"}[kind]
        fw, fh = frames.size(seq + "-1")
        props = dict(body="kinematic" if move else "static", bodyShape="circle",
                     radius=round(min(fw, fh) * scale * 0.42, 1), tags="DEAD")
        if move:
            props.update(moveX=move[0], moveY=move[1], movePeriod=period, movePhase=phase)
        self._tile(self.monsters, self._name(seq.lower(), name), seq + "-1", x, y, scale=scale,
                   tileset=animations.NAME, **props)

    def boss(self, x, y, radius, size=boss.SIZE, move=None, period=0, phase=0.0, name="boss"):
        """The boss room's boss ("DEAD"), the Thorn King, centred on (x, y) and drawn `size`
        units square from the boss tileset (boss.py), its loop playing; its body is a
        circle of `radius` about the same centre. `move`, `period` and `phase` swing it as
        they swing a monster."""
        if self.kind != "boss":
            raise ValueError(self.code + ": the boss lives in the boss room")
        props = dict(body="kinematic" if move else "static", bodyShape="circle", radius=radius, tags="DEAD")
        if move:
            props.update(moveX=move[0], moveY=move[1], movePeriod=period, movePhase=phase)
        self._tile(self.monsters, self._name("boss", name), boss.frame(1), x, y, w=size, h=size,
                   tileset=boss.NAME, **props)

    def _danger(self, kind, x, y, scale, move, period, phase, name, facing):
        left, right, radius, (dx, dy) = DANGERS[kind]
        flip = 0
        if right is None:
            art = left
        elif facing == "left":
            art = left or right
            flip = 0x80000000 if left is None else 0
        else:
            art, dx = right, -dx
        props = dict(body="kinematic" if move else "static", tags="DEAD")
        if radius is not None:
            props.update(bodyShape="circle", radius=round(radius * scale, 1))
            if dx:
                props["bodyOffsetX"] = round(dx * scale, 1)
            if dy:
                props["bodyOffsetY"] = round(dy * scale, 1)
        if move:
            props.update(moveX=move[0], moveY=move[1], movePeriod=period, movePhase=phase)
        fw, fh = frames.size(art)
        self.monsters.add(Obj(self._name(kind, name), x, y, fw * scale, fh * scale, origin="center",
                              gid=self.map.frame_gid(art) | flip, **props))

    def arrow(self, x, y, heading=0.0, scale=1.0, name=None):
        """A boost arrow pointing to the compass `heading` (0 up, 90 right, 180 down, 270
        left): a Zub that comes in at its tail is pulled into it and shot out of its tip
        along the heading, one that comes at its tip is knocked back (docs/levels.md
        measures both). The game knows four: "CastleBoostArrow", then "CastleBoostArrow1"
        to "CastleBoostArrow3".

        The node's rotation r is what the game reads: it pulls a Zub on the side r faces
        and knocks one on the other side along (-sin r, cos r), the way r + 180 faces. So
        r is the heading turned half round, and the picture, which points up at rotation
        0, is drawn flipped upside down to point along the heading."""
        if name is None:
            if self.arrows >= 4:
                raise ValueError(self.code + ": the game knows four boost arrows")
            name = "CastleBoostArrow" + (str(self.arrows) if self.arrows else "")
            self.arrows += 1
        fw, fh = frames.size("CastleBoostArrow")
        # A round body: the pull is the distance from the arrow's centre, the same all round.
        self.play.add(Obj(self._name("CastleBoostArrow", name), x, y, fw * scale, fh * scale, origin="center",
                          rotation=(heading + 180) % 360, gid=self.map.frame_gid("CastleBoostArrow") | 0x40000000,
                          body="static", bodyShape="circle", radius=round(fw * scale / 2, 1)))

    def alert(self):
        """The low-time alert "SwampAlert": hidden, the game shows it above a resting Zub
        while fewer than 10 seconds are left."""
        self._tile(self.hud, self._name("SwampAlert", "SwampAlert"), "SwampAlert", -100, -100)

    def pillar(self, x, top, bottom, kind="eye", scale=1.2):
        """A column of monsters ("DEAD") from `top` to `bottom` (their outer edges)."""
        seq = {"bat": "Monster1", "spiky": "Monster2", "eye": "Monster3"}[kind]
        size = min(frames.size(seq + "-1")) * scale
        n = max(1, round((bottom - top) / size))
        step = (bottom - top) / n
        for i in range(n):
            self.monster(kind, x, top + step * (i + 0.5), scale=scale)

    def ghost(self, x, y, art="MFcarryGhostLeft", scale=1.5, move=None, period=0, phase=0.0, name=None):
        """A deadly ghost or zombie ("DEAD"), still or drifting."""
        fw, fh = frames.size(art)
        props = dict(body="kinematic" if move else "static", bodyShape="circle",
                     radius=round(min(fw, fh) * scale * 0.45, 1), tags="DEAD")
        if move:
            props.update(moveX=move[0], moveY=move[1], movePeriod=period, movePhase=phase)
        self._tile(self.monsters, self._name("ghost", name), art, x, y, scale=scale, **props)

    def thorns(self, x, top, width, name=None, side="left"):
        """A bramble of thorns ("DEAD"), its upper edge at `top`: thorny branches, in the
        Castle a row of spikes."""
        name = self._name("thorns", name)
        pieces = self.art.thorns
        fw, fh = frames.size(pieces[0])
        n = max(1, round(width / (fw * 0.9)))
        step = width / n
        for i in range(n):
            art = pieces[(i + (side == "right")) % len(pieces)]
            self.play.add(Obj("%sArt%d" % (name, i + 1), x - width / 2 + step * (i + 0.5), top + fh - 4, step + 8,
                              fh, gid=self.map.frame_gid(art)))
        self.play.add(Obj(name, x, top + fh - 8, width, fh - 10, body="static", tags="DEAD"))

    def gateway(self, x, y, size=110, name="gateway"):
        """The gateway to the level's follow-on room: the blinking golden ring."""
        self._tile(self.play, self._name("gateway", name), "MFMegaRing", x, y, w=size, h=size, body="static",
                   bodyShape="circle", radius=size * 0.3)

    def portal(self, n, entry, exit, direction, base=None):
        """Portal `n` (1 or 2): touching the entry at `entry` sends Zub out of the exit at
        `exit`, pushed "UP", "RIGHT", "LEFT" or "DOWN". In the rooms the exit needs a base
        to stand on: `base` = (x, top, width) under the exit.

        The pair wears its own colour: a glow behind the entry and the exit, and in a
        level a chevron beside the exit pointing the way it throws Zub (pictures
        without bodies)."""
        glow = PORTAL_COLOURS[n]
        self.play.add(Obj("portalEntry%dMark" % n, entry[0], entry[1], 96, 60, origin="center", ellipse=True,
                          fill="#88" + glow))
        self.play.add(Obj("portalExit%dMark" % n, exit[0], exit[1], 76, 46, origin="center", ellipse=True,
                          fill="#88" + glow))
        if self.kind == "level":
            # A chevron pointing up, turned to the exit's direction, just outside the glow.
            turn = {"UP": 0, "RIGHT": 90, "LEFT": 270}.get(direction, 180)
            reach = 48 if turn in (90, 270) else 34
            r = math.radians(turn)
            cx, cy = exit[0] + reach * math.sin(r), exit[1] - reach * math.cos(r)
            self.play.add(Obj("portalExit%dWay" % n, cx, cy, 0, 0, origin="center", rotation=turn,
                              points=[(0, 14), (13, 0), (26, 14), (19, 14), (13, 8), (7, 14)], fill="#e6" + glow))
        self._tile(self.play, self._name("portalEntry", "portalEntry%d" % n), "MFinfinity", *entry, scale=2.0,
                   body="static", bodyShape="circle", radius=18, tags="PORTAL")
        self._tile(self.play, self._name("portalExit", "portalExit%d" % n), "MFinfinity", *exit, scale=1.5,
                   tags=direction)
        if base is not None:
            bx, btop, bw = base
            self._perch("portalExitBase", "GROUND", "MFFloatingPlatform", bx, btop, bw, bw / 140, 
                        "portalExitBase%d" % n, False, PERCH_DEPTH, GROUND_OFFSET)

    def clouds(self, big=None, small=None):
        """The two drifting clouds (scenery, above the play)."""
        big_art, small_art = self.art.clouds
        if big:
            self._tile(self.hud, self._name("MFbigCloud", "MFbigCloud"), big_art, *big, scale=1.2)
        if small:
            self._tile(self.hud, self._name("MFsmallCloud", "MFsmallCloud"), small_art, *small, scale=1.2)

    def _backdrop(self):
        """The background layer: the chapter's picture in levels and the boss room; in a sky
        room the chapter's sky room picture (chapters.py, the open sky), or its sky colours
        where the chapter has no picture for it."""
        if self.kind != "sky":
            self.map.image_layer("background", "../" + self.art.background, (0, BACKGROUND_TOP))
        elif self.art.sky_background:
            self.map.image_layer("background", "../" + self.art.sky_background, (0, BACKGROUND_TOP))
        else:
            self.sky()

    def sky(self, far_clouds=((120, 140), (470, 260), (230, 420))):
        """The chapter's own sky in place of the background picture: from the chapter's
        colour overhead down to its colour at the horizon (chapters.py), over the whole
        height any screen shows, with the chapter's clouds far off and faint at
        `far_clouds` (pictures; the drifting clouds are `clouds`). A sky room draws it by
        itself where its chapter has no sky room picture."""
        bands = Layer("background")
        top, bottom = self.art.sky
        n, y0, height = 48, BACKGROUND_TOP, 1386
        for i in range(n):
            colour = _mix(top, bottom, i / (n - 1))
            bands.add(Obj("sky%d" % (i + 1), STAGE_W / 2, y0 + height * (i + 1) / n + 1, STAGE_W, height / n + 2,
                          fill=colour))
        if self.art.skyline:
            self._skyline(bands, *self.art.skyline)
        for i, (x, y) in enumerate(far_clouds):
            frame = self.art.clouds[i % 2]
            fw, fh = frames.size(frame)
            bands.add(Obj("farCloud%d" % (i + 1), x, y, fw * 0.9, fh * 0.9, origin="center",
                          gid=self.map.frame_gid(frame), opacity=0.45))
        if self.art.sky_lights:
            frame, spots = self.art.sky_lights
            fw, fh = frames.size(frame)
            for i, (x, y, k) in enumerate(spots):
                bands.add(Obj("skyLight%d" % (i + 1), x, y, fw * k, fh * k, origin="center",
                              gid=self.map.frame_gid(frame), opacity=0.7))
        self.map.layers = [bands if layer.name == "background" else layer for layer in self.map.layers]
        if bands not in self.map.layers:
            self.map.layers.insert(0, bands)

    def _skyline(self, layer, colour, opacity, base, towers):
        """The chapter's far silhouette (chapters.py `skyline`): crenellated towers on a
        floating crag, flat shapes without bodies."""
        left = min(x - w / 2 for x, _, w in towers) - 30
        right = max(x + w / 2 for x, _, w in towers) + 30
        crag = [(left, 0), (right, 0), (right - 25, 40), (right - 70, 70), ((left + right) / 2 + 20, 150),
                ((left + right) / 2 - 30, 110), (left + 40, 60)]
        layer.add(Obj("skylineCrag", (left + right) / 2, base + 75, 0, 0, origin="center", points=crag,
                      fill=colour, opacity=opacity))
        for i, (x, top, w) in enumerate(towers):
            teeth = max(2, int(w // 14))
            step = w / (teeth * 2 - 1)
            outline = [(0, base - top)]
            for t in range(teeth):
                x0, x1 = t * 2 * step, (t * 2 + 1) * step
                outline += [(x0, 0), (x1, 0), (x1, 10)] + ([((t * 2 + 2) * step, 10)] if t < teeth - 1 else [])
            outline += [(w, base - top), ]
            layer.add(Obj("skylineTower%d" % (i + 1), x, (top + base) / 2, 0, 0, origin="center", points=outline,
                          fill=colour, opacity=opacity))

    def hint(self, x, y, rotation=0.0, flip=False, scale=1.4):
        """The drag hint ("DEMO" in levels, "INTRO" in rooms): the curved arrow."""
        tag = "DEMO" if self.kind == "level" else "INTRO"
        fw, fh = frames.size("MF1-2Arrow")
        gid = self.map.frame_gid("MF1-2Arrow") | (0x80000000 if flip else 0)
        self.hud.add(Obj(self._name("hint", "dragHint"), x, y, fw * scale, fh * scale, origin="center",
                         rotation=rotation, gid=gid, tags=tag))

    def decor(self, frame, x, y, scale=1.0, rotation=0.0, flip=False, name=None, layer=None):
        """A picture without a role (leaves, fireflies, a ghost far off)."""
        fw, fh = frames.size(frame)
        gid = self.map.frame_gid(frame) | (0x80000000 if flip else 0)
        (layer or self.scenery).add(Obj(self._name("decor", name), x, y, fw * scale, fh * scale, origin="center",
                                        rotation=rotation, gid=gid))

    def orbs(self, *colours):
        """The orb box with its power orbs, in this order ("blue", "red", "yellow")."""
        names = {"blue": ("MFblueOrb", "MFblueOrb"), "red": ("MFredOrb", "MFredOrb"),
                 "yellow": ("MFyellowOrb", "MFyellowOrb")}
        box = Layer("MFOrbBox")
        box.add(Obj("orbBoxPicture", 0, 0, 140, 50, origin="center", gid=self.map.frame_gid("MFOrbBox")))
        # The box picture has three holes, 35 units apart.
        slots = {1: [2], 2: [-33, 37], 3: [-33, 2, 37]}[len(colours)]
        for dx, colour in zip(slots, colours):
            name, frame = names[colour]
            box.add(Obj(self._name(name, name), dx, -3, 30, 30, origin="center", gid=self.map.frame_gid(frame),
                        tags="ORB"))
        self.orb_box = box

    # ---- Zub ----
    def zub_on(self, perch, dx=0.0):
        """Zub starts just above a perch and settles onto it."""
        self.zub_at = (perch.x + dx, perch.top - 36)

    def zub_waiting(self, x, y):
        """Zub floats, hidden and still, where the boss room's entrance finds it."""
        self.zub_at = (x, y)
        self.zub_floats = True

    # ---- the boss room ----
    def entrance(self, x, floor_top, art_rows=True):
        """The boss room's floor "buttomWall" and its entrance marker "destination" above it."""
        self.play.add(Obj("buttomWall", STAGE_W / 2, floor_top + 60, STAGE_W + 80, 60, body="static",
                          tags="GROUND", bodyOffsetY=GROUND_OFFSET))
        self.names.add("buttomWall")
        if art_rows:
            self._floor_art("buttomWall", floor_top)
        self._tile(self.hud, self._name("destination", "destination"), self.art.destination, x, floor_top - 60,
                   scale=1.5)

    # ---- writing ----
    def _finish(self):
        m = self.map
        # The three walls; the level scene fits them to the screen's safe area, the rooms
        # leave them at the stage's edges.
        walls = Layer("walls")
        m.layers.insert(1, walls)
        walls.add(Obj("topWall", STAGE_W / 2, 0, STAGE_W + 80, 40, body="static"),
                  Obj("leftWall", -20, 480, 40, 1400, origin="center", body="static"),
                  Obj("rightWall", STAGE_W + 20, 480, 40, 1400, origin="center", body="static"))
        # A deadly net below the lowest visible edge of any screen: Zub never falls for ever.
        self.play.add(Obj("abyss", STAGE_W / 2, 1300, STAGE_W * 3, 60, body="static", tags="DEAD"))
        if self.kind in ("level", "boss"):
            if self.jumps < 1:
                raise ValueError(self.code + ": a level needs jump markers")
            x, y = JUMP_ROW
            for i in range(self.jumps):
                self._tile(self.hud, "jump%d" % (i + 1), "MFjumpDot", x + JUMP_STEP * i, y, w=JUMP_SIZE, h=JUMP_SIZE,
                           tags="JUMP")
        if self.zub_at is None:
            raise ValueError(self.code + ": where does Zub start?")
        zx, zy = self.zub_at
        zlayer = m.layer("creature")
        self._tile(zlayer, "MFblueRing", "MFblueRing", zx, zy)
        props = dict(body="dynamic", bodyShape="circle", radius=ZUB_RADIUS, density=0.9, friction=0.5, bounce=0.6,
                     animations=animations.ZUB_ANIMATIONS)
        if getattr(self, "zub_floats", False):
            props["gravityScale"] = 0
        self._tile(zlayer, "zub", "zub", zx, zy, tileset=animations.NAME, **props)
        if self.orb_box is not None:
            m.layers.append(self.orb_box)

    def save(self, folder=None):
        self._finish()
        folder = folder or frames.LEVELS
        path = os.path.join(folder, self.code + ".json")
        return path, write_json(path, self.map.to_json(folder))


def _mix(a, b, t):
    """The colour `t` (0..1) of the way from "#rrggbb" `a` to `b`."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


class Perch:
    """Where a perch is: its middle x, its perch line and its walkable width."""

    def __init__(self, name, x, top, width):
        self.name, self.x, self.top, self.width = name, x, top, width

    @property
    def zub_y(self):
        """Zub's centre while it rests here."""
        return self.top - 30
