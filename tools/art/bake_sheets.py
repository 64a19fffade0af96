#!/usr/bin/python3
"""Bakes the two sprite sheets from their frame drawings.

    python3 tools/art/bake_sheets.py [--keep-svg]

1. Writes every frame's SVG source to art/sheet/<Sheet>/<frame>.svg from the
   drawing modules tools/art/sheet_*.py (skipped with --keep-svg, which bakes
   the SVG files as they are, for frames touched up by hand in an editor).
2. Packs the frames (fixed frames keep their places) and renders each SVG with
   rsvg-convert at 1x, 2x and 4x.
3. Writes, under assets/Published/: the sheet images <Sheet>.png, @2x, @4x;
   the frame data <Sheet>.json read by the game's sheet modules; one 1x PNG
   per frame in <Sheet>/ and a Tiled image-collection tileset <Sheet>.tsj for
   the level editor; and sheets.manifest.json, the SHA-256 of every source,
   generator script and output, which the content test checks.
4. Writes a contact sheet of every frame with its name to
   build/art/contact-sheet-sheet.png for review.

Needs rsvg-convert (librsvg2-bin), Pillow (python3-pil) and the display font
(fonts-leckerli-one): `bash tools/setup/install-deps.sh --content`.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet_pillow import require_pillow  # noqa: E402

require_pillow("bake_sheets")

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import glob
import hashlib
import io
import json
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))

import sheet_catalog  # noqa: E402
from sheet_pack import pack  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
SCALES = (1, 2, 4)
MANIFEST = "assets/Published/sheets.manifest.json"
CONTACT_SHEET = "build/art/contact-sheet-sheet.png"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def rel(path):
    return os.path.relpath(path, ROOT).replace(os.sep, "/")


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def generator_scripts():
    """The scripts whose code decides the outputs (the tileset check is not one)."""
    paths = [os.path.join(HERE, "bake_sheets.py")]
    paths += [p for p in glob.glob(os.path.join(HERE, "sheet_*.py")) if not p.endswith("_check.py")]
    return sorted(rel(p) for p in paths)


def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def remove_strays(folder, keep, pattern):
    """Deletes files of a frame folder that no longer belong to any frame."""
    for path in glob.glob(os.path.join(folder, pattern)):
        if os.path.basename(path) not in keep:
            os.remove(path)


def write_sources(sheet):
    folder = os.path.join(ROOT, "art", "sheet", sheet.name)
    for frame in sheet.frames:
        write_if_changed(os.path.join(folder, frame.name + ".svg"), frame.svg())
    remove_strays(folder, {f.name + ".svg" for f in sheet.frames}, "*.svg")


def source_path(sheet, frame):
    return os.path.join(ROOT, "art", "sheet", sheet.name, frame.name + ".svg")


def render(svg_path, w, h):
    """Renders an SVG file to an RGBA image of exactly w x h pixels."""
    png = subprocess.run(["rsvg-convert", "--width", str(w), "--height", str(h), svg_path],
                         check=True, capture_output=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    if image.size != (w, h):
        raise RuntimeError(f"{svg_path} rendered at {image.size}, expected {(w, h)}")
    return image


def place(sheet):
    pinned = {}
    free = []
    for frame in sheet.frames:
        if frame.name in sheet.pinned:
            x, y = sheet.pinned[frame.name]
            pinned[frame.name] = (x, y, frame.width, frame.height)
        else:
            free.append((frame.name, frame.width, frame.height))
    return pack(sheet.width, sheet.height, pinned, free)


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return out.getvalue()


def frame_data(sheet, places):
    lines = [f'{{"sheetContentWidth":{sheet.width},"sheetContentHeight":{sheet.height},"frames":[']
    records = []
    for frame in sheet.frames:
        x, y = places[frame.name]
        record = {"name": frame.name, "x": x, "y": y, "width": frame.width, "height": frame.height,
                  "sourceX": frame.source_x, "sourceY": frame.source_y,
                  "sourceWidth": frame.width, "sourceHeight": frame.height}
        records.append(json.dumps(record, separators=(",", ":")))
    lines.append(",\n".join(records))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def tileset(sheet):
    tiles = []
    for index, frame in enumerate(sheet.frames):
        tiles.append({"id": index, "image": f"{sheet.name}/{frame.name}.png",
                      "imagewidth": frame.width, "imageheight": frame.height,
                      "properties": [{"name": "frame", "type": "string", "value": frame.name}]})
    doc = {"type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": sheet.name,
           "columns": 0, "tilecount": len(sheet.frames),
           "tilewidth": max(f.width for f in sheet.frames), "tileheight": max(f.height for f in sheet.frames),
           "margin": 0, "spacing": 0, "grid": {"orientation": "orthogonal", "width": 1, "height": 1},
           "properties": [{"name": "sheet", "type": "string", "value": sheet.path}],
           "tiles": tiles}
    return json.dumps(doc, indent=1) + "\n"


def bake(sheet, pool):
    places = place(sheet)
    jobs = {}
    for frame in sheet.frames:
        for s in SCALES:
            jobs[(frame.name, s)] = pool.submit(render, source_path(sheet, frame), frame.width * s, frame.height * s)
    images = {key: job.result() for key, job in jobs.items()}
    outputs = []
    base = os.path.join(ROOT, "assets", "Published")
    for s in SCALES:
        canvas = Image.new("RGBA", (sheet.width * s, sheet.height * s), (0, 0, 0, 0))
        for frame in sheet.frames:
            x, y = places[frame.name]
            canvas.paste(images[(frame.name, s)], (x * s, y * s))
        suffix = "" if s == 1 else f"@{s}x"
        path = os.path.join(base, f"{sheet.name}{suffix}.png")
        write_if_changed(path, png_bytes(canvas))
        outputs.append(path)
    folder = os.path.join(base, sheet.name)
    for frame in sheet.frames:
        path = os.path.join(folder, frame.name + ".png")
        write_if_changed(path, png_bytes(images[(frame.name, 1)]))
        outputs.append(path)
    remove_strays(folder, {f.name + ".png" for f in sheet.frames}, "*.png")
    for path, text in ((os.path.join(base, sheet.name + ".json"), frame_data(sheet, places)),
                       (os.path.join(base, sheet.name + ".tsj"), tileset(sheet))):
        write_if_changed(path, text)
        outputs.append(path)
    return outputs, images


def contact_sheet(sheets, images):
    """Every frame at 2x with its name under it, on a soft backdrop."""
    scale, width, gap, label = 2, 2400, 14, 16
    font = ImageFont.truetype(FONT, 12) if os.path.exists(FONT) else ImageFont.load_default()
    cells = []
    for sheet in sheets:
        for frame in sheet.frames:
            image = images[(sheet.name, frame.name, scale)]
            if image.width > width - 2 * gap:
                image = image.resize((width - 2 * gap, image.height * (width - 2 * gap) // image.width))
            cells.append((frame.name, image))
    x = y = gap
    row = 0
    spots = []
    for name, image in cells:
        cell_w = max(image.width, int(font.getlength(name)))
        if x + cell_w > width - gap:
            x, y, row = gap, y + row + label + gap, 0
        spots.append((x, y))
        x += cell_w + gap
        row = max(row, image.height)
    out = Image.new("RGBA", (width, y + row + label + gap), (176, 196, 206, 255))
    draw = ImageDraw.Draw(out)
    for (name, image), (x, y) in zip(cells, spots):
        out.alpha_composite(image, (x, y))
        draw.text((x, y + image.height + 2), name, fill=(20, 24, 40, 255), font=font)
    path = os.path.join(ROOT, CONTACT_SHEET)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out.convert("RGB").save(path)
    return path


def require_fonts(svg_paths):
    """Stops when a font the frame sources use is missing: rsvg-convert would
    quietly set the text in some other face."""
    families = set()
    for path in svg_paths:
        with open(path) as f:
            families.update(re.findall(r'font-family="([^"]+)"', f.read()))
    for family in sorted(families):
        found = subprocess.run(["fc-list", family, "family"], capture_output=True, text=True).stdout
        if family.lower() not in found.lower():
            sys.exit(f"bake_sheets: font \"{family}\" is missing (bash tools/setup/install-deps.sh --content)")


def main(argv):
    keep_svg = "--keep-svg" in argv
    sheets = sheet_catalog.sheets()
    if not keep_svg:
        for sheet in sheets:
            write_sources(sheet)
    sources = [source_path(sheet, frame) for sheet in sheets for frame in sheet.frames]
    require_fonts(sources)
    outputs, all_images = [], {}
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for sheet in sheets:
            paths, images = bake(sheet, pool)
            outputs += paths
            for (name, s), image in images.items():
                all_images[(sheet.name, name, s)] = image
    manifest = {
        "generators": {p: sha256(os.path.join(ROOT, p)) for p in generator_scripts()},
        "sources": {rel(p): sha256(p) for p in sorted(sources)},
        "outputs": {rel(p): sha256(p) for p in sorted(outputs)},
    }
    write_if_changed(os.path.join(ROOT, MANIFEST), json.dumps(manifest, indent=1, sort_keys=True) + "\n")
    contact = contact_sheet(sheets, all_images)
    print(f"bake_sheets: {sum(len(s.frames) for s in sheets)} frames in {len(sheets)} sheets; "
          f"contact sheet {rel(contact)}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1:])
