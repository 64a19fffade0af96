"""Tiled 1.8 JSON maps as the level runtime reads them (docs/levels.md).

A map is a list of layers; object layers hold objects, group layers hold layers,
an image layer shows one picture. Objects are placed by their node reference
point, as the game sees them: the middle of the bottom edge (origin "bottom",
the runtime's default) or the centre (origin "center"). Tiled itself anchors
rectangles at their top-left corner and tile objects at their bottom-left
corner and turns them about that corner; this module does that arithmetic, so
the descriptions never see Tiled's own origins.
"""

import json
import math
import os


def prop(name, value):
    """One Tiled custom property; the type follows the Python value."""
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, int):
        kind = "int"
    elif isinstance(value, float):
        kind = "float"
    elif isinstance(value, str) and value.startswith("#") and len(value) in (7, 9):
        kind = "color"
    else:
        kind = "string"
        value = str(value)
    return {"name": name, "type": kind, "value": value}


class Tileset:
    """An external tileset (.tsj) a map refers to: its tiles by frame name."""

    def __init__(self, path):
        self.path = path
        with open(path) as f:
            doc = json.load(f)
        self.name = doc["name"]
        self.ids = {}
        for tile in doc["tiles"]:
            frame = next((p["value"] for p in tile.get("properties", []) if p["name"] == "frame"), None)
            if frame is not None and frame not in self.ids:
                self.ids[frame] = tile["id"]
        self.tile_count = doc["tilecount"]


class Obj:
    """One map object. `x`, `y` is the node's reference point. A shape object is a
    rectangle, an ellipse (`ellipse=True`) or a polygon (`points`, in any frame: they
    are moved so that their bounding box is the object's box)."""

    def __init__(self, name, x, y, w, h, origin="bottom", rotation=0.0, visible=True, gid=None, ellipse=False,
                 points=None, **props):
        if points:
            x0, y0 = min(p[0] for p in points), min(p[1] for p in points)
            points = [(px - x0, py - y0) for px, py in points]
            w, h = max(p[0] for p in points), max(p[1] for p in points)
        self.name, self.x, self.y, self.w, self.h = name, x, y, w, h
        self.origin, self.rotation, self.visible, self.gid = origin, rotation, visible, gid
        self.ellipse, self.points = ellipse, points
        self.props = props

    def tiled(self, object_id):
        w, h = self.w, self.h
        tile = self.gid is not None
        # The reference point in the object's own frame, relative to Tiled's origin.
        ref_y = (-h / 2 if self.origin == "center" else 0.0) if tile else (h / 2 if self.origin == "center" else h)
        ref = (w / 2, ref_y)
        r = math.radians(self.rotation)
        rx = ref[0] * math.cos(r) - ref[1] * math.sin(r)
        ry = ref[0] * math.sin(r) + ref[1] * math.cos(r)
        o = {"id": object_id, "name": self.name, "type": "", "x": _num(self.x - rx), "y": _num(self.y - ry),
             "width": _num(w), "height": _num(h), "rotation": _num(self.rotation), "visible": self.visible}
        if tile:
            o["gid"] = self.gid
        if self.ellipse:
            o["ellipse"] = True
        if self.points:
            o["polygon"] = [{"x": _num(px), "y": _num(py)} for px, py in self.points]
        props = dict(self.props)
        if self.origin != "bottom":
            props["origin"] = self.origin
        if props:
            o["properties"] = [prop(k, v) for k, v in sorted(props.items())]
        return o


class Layer:
    """An object layer (objects in document order) or a group layer (`layers`)."""

    def __init__(self, name, kind="objectgroup", visible=True, opacity=1.0, **props):
        self.name, self.kind, self.visible, self.opacity, self.props = name, kind, visible, opacity, props
        self.objects = []
        self.layers = []
        self.image = None
        self.offset = (0, 0)

    def add(self, *objs):
        self.objects.extend(objs)
        return objs[0] if len(objs) == 1 else objs


class Map:
    """A 640 x 960 map with its tilesets; `frame_gid` finds the tile of a sheet frame."""

    WIDTH, HEIGHT, TILE = 640, 960, 32

    def __init__(self, tilesets, properties=None):
        self.tilesets = []
        gid = 1
        for ts in tilesets:
            self.tilesets.append((gid, ts))
            gid += ts.tile_count
        self.layers = []
        self.properties = properties or {}

    def frame_gid(self, frame, tileset=None):
        """The gid of the tile showing `frame`, from `tileset` (a name) or the first that has it."""
        for first, ts in self.tilesets:
            if (tileset is None or ts.name == tileset) and frame in ts.ids:
                return first + ts.ids[frame]
        raise KeyError("no tileset of this map shows the frame " + frame)

    def layer(self, name, **kw):
        layer = Layer(name, **kw)
        self.layers.append(layer)
        return layer

    def image_layer(self, name, image, offset):
        layer = Layer(name, kind="imagelayer")
        layer.image, layer.offset = image, offset
        self.layers.append(layer)
        return layer

    def to_json(self, map_dir):
        ids = [0]

        def next_id():
            ids[0] += 1
            return ids[0]

        def layer_json(layer):
            j = {"id": next_id(), "name": layer.name, "type": layer.kind, "visible": layer.visible,
                 "opacity": layer.opacity, "x": 0, "y": 0}
            if layer.props:
                j["properties"] = [prop(k, v) for k, v in sorted(layer.props.items())]
            if layer.kind == "objectgroup":
                j["draworder"] = "index"
                j["objects"] = []
            elif layer.kind == "group":
                j["layers"] = [layer_json(sub) for sub in layer.layers]
            else:
                j["image"] = layer.image
                j["offsetx"], j["offsety"] = layer.offset
            return j

        layers = [layer_json(layer) for layer in self.layers]
        # Object ids after layer ids, in document order, as Tiled numbers new objects.
        object_id = [0]

        def fill(layer, j):
            if layer.kind == "objectgroup":
                for obj in layer.objects:
                    object_id[0] += 1
                    j["objects"].append(obj.tiled(object_id[0]))
            for sub, sj in zip(layer.layers, j.get("layers", [])):
                fill(sub, sj)

        for layer, j in zip(self.layers, layers):
            fill(layer, j)
        doc = {"type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
               "renderorder": "right-down", "width": self.WIDTH // self.TILE, "height": self.HEIGHT // self.TILE,
               "tilewidth": self.TILE, "tileheight": self.TILE, "infinite": False, "compressionlevel": -1,
               "nextlayerid": ids[0] + 1, "nextobjectid": object_id[0] + 1,
               "tilesets": [{"firstgid": first, "source": os.path.relpath(ts.path, map_dir)}
                            for first, ts in self.tilesets],
               "layers": layers}
        if self.properties:
            doc["properties"] = [prop(k, v) for k, v in sorted(self.properties.items())]
        return doc


def _num(v):
    """Whole numbers as ints, others rounded to a hundredth, so the files stay readable."""
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def write_json(path, doc):
    text = json.dumps(doc, indent=1) + "\n"
    old = None
    if os.path.exists(path):
        with open(path) as f:
            old = f.read()
    if old != text:
        with open(path, "w") as f:
            f.write(text)
    return old != text
