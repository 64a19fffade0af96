#!/usr/bin/env python3
"""Bakes the game's images (everything but the sprite sheets) from SVG.

Steps, all from the repository root:
 1. every drawing registered by the tools/art/images_*.py modules is written
    as its SVG source under art/ (only files whose text changed are touched);
 2. each source is rendered with rsvg-convert into assets/ at 1x and as the
    "@2x" and "@4x" variants, then losslessly squeezed with optipng when the
    machine has it; a source whose hash matches the manifest and whose three
    PNGs exist is not rendered again (use --force to redo everything);
 3. art/images.manifest.json records, per baked image, its source and that
    source's SHA-256, and the SHA-256 of every generator module, so a test can
    tell when a baked file is missing or stale;
 4. build/art/contact-sheet-images.png shows every image with its name.

Standard library only; needs rsvg-convert and the fonts named in svgkit.
"""

import argparse
import base64
import concurrent.futures
import fnmatch
import hashlib
import importlib
import json
import os
import shutil
import struct
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

import catalogue  # noqa: E402
import svgkit  # noqa: E402

MANIFEST = ROOT / "art" / "images.manifest.json"
CONTACT_SHEET = ROOT / "build" / "art" / "contact-sheet-images.png"


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


def generator_modules():
    """This script and every module of tools/art it has loaded: the code the SVG sources come from."""
    files = {Path(__file__).resolve()}
    for module in list(sys.modules.values()):
        path = getattr(module, "__file__", None)
        if path and Path(path).resolve().parent == HERE:
            files.add(Path(path).resolve())
    return sorted(files)


def load_images():
    for module in sorted(HERE.glob("images_*.py")):
        importlib.import_module(module.stem)
    return catalogue.IMAGES


def check_tools():
    missing = [tool for tool in ("rsvg-convert", "fc-list") if shutil.which(tool) is None]
    if missing:
        sys.exit(f"bake_images: missing {', '.join(missing)}; run tools/setup/install-deps.sh --content")
    families = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True, check=True).stdout
    for font in svgkit.REQUIRED_FONTS:
        if font not in families:
            sys.exit(f"bake_images: font '{font}' is not installed; run tools/setup/install-deps.sh --content")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def render(svg_path, out_path, width, height, optimise):
    out_path.parent.mkdir(parents=True, exist_ok=True)
    tmp = out_path.with_name(out_path.name + ".tmp")
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png",
                    "-o", str(tmp), str(svg_path)], check=True)
    if optimise:
        # Colour-type, bit-depth and palette reductions are off so that every
        # image stays 8-bit RGB or RGBA, the forms any PNG loader reads alike
        # (the grid mask included); the squeeze is in filters and deflate only.
        subprocess.run(["optipng", "-quiet", "-o2", "-nc", "-nb", "-np", "-strip", "all", str(tmp)], check=True)
    os.replace(tmp, out_path)
    return out_path


def outputs_of(img):
    for suffix, scale in catalogue.SCALES:
        yield (ROOT / "assets" / catalogue.variant(img.asset, suffix),
               catalogue.pixel_size(img.width, scale), catalogue.pixel_size(img.height, scale))


def up_to_date(img, source_hash, old):
    entry = old.get("images", {}).get(img.asset)
    if not entry or entry.get("sha256") != source_hash:
        return False
    return all(out.exists() and png_size(out) == (w, h) for out, w, h in outputs_of(img))


def write_contact_sheet(images):
    """One PNG with every 1x image in a labelled cell, composed as SVG with embedded PNGs."""
    cell, label_h, cols, pad = 240, 22, 6, 10
    rows = (len(images) + cols - 1) // cols
    width, height = cols * (cell + pad) + pad, rows * (cell + label_h + pad) + pad
    parts = [svgkit.rect(0, 0, width, height, fill="#3b3f4a"),
             '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#8a8f99"/><rect width="8" height="8" fill="#a6abb5"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#a6abb5"/></pattern></defs>']
    for i, img in enumerate(images):
        x = pad + (i % cols) * (cell + pad)
        y = pad + (i // cols) * (cell + label_h + pad)
        out = ROOT / "assets" / img.asset
        w, h = png_size(out)
        k = min(1.0, cell / w, cell / h)
        dw, dh = w * k, h * k
        data = base64.b64encode(out.read_bytes()).decode()
        parts.append(svgkit.rect(x, y, cell, cell, fill="url(#chk)"))
        parts.append(f'<image x="{x + (cell - dw) / 2:.1f}" y="{y + (cell - dh) / 2:.1f}" width="{dw:.1f}" '
                     f'height="{dh:.1f}" href="data:image/png;base64,{data}"/>')
        name = img.asset + ("" if k == 1 else f"  ({round(k * 100)}%)")
        parts.append(svgkit.text(x + cell / 2, y + cell + 16, name, 10, fill="#ffffff", stroke=None,
                                 stroke_width=0, font='font-family="DejaVu Sans"'))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
           + "".join(parts) + "</svg>")
    CONTACT_SHEET.parent.mkdir(parents=True, exist_ok=True)
    tmp = CONTACT_SHEET.with_suffix(".svg")
    tmp.write_text(svg)
    subprocess.run(["rsvg-convert", "-o", str(CONTACT_SHEET), str(tmp)], check=True)
    tmp.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--force", action="store_true", help="render every image even when it is up to date")
    parser.add_argument("--only", metavar="GLOB", help="bake only the assets matching this pattern")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args()

    check_tools()
    images = load_images()
    optimise = shutil.which("optipng") is not None
    if not optimise:
        print("bake_images: optipng not found, PNGs are left unoptimised", file=sys.stderr)
    old = json.loads(MANIFEST.read_text()) if MANIFEST.exists() else {}

    entries = dict(old.get("images", {}))
    jobs = []
    for img in images:
        if args.only and not fnmatch.fnmatch(img.asset, args.only):
            continue
        src = ROOT / img.source
        svg = img.svg()
        if svg is None and not src.exists():
            sys.exit(f"bake_images: hand-drawn source {img.source} is missing")
        if svg is not None and (not src.exists() or src.read_text() != svg):
            src.parent.mkdir(parents=True, exist_ok=True)
            src.write_text(svg)
        source_hash = sha256(src)
        entries[img.asset] = {"source": img.source, "sha256": source_hash, "size": [img.width, img.height]}
        if args.force or not up_to_date(img, source_hash, old):
            for out, w, h in outputs_of(img):
                jobs.append((src, out, w, h))

    # Entries of images no longer drawn are dropped from the manifest.
    known = {img.asset for img in images}
    entries = {k: v for k, v in sorted(entries.items()) if k in known}

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(render, src, out, w, h, optimise) for src, out, w, h in jobs]
        for future in concurrent.futures.as_completed(futures):
            print(f"baked {future.result().relative_to(ROOT)}", file=sys.stderr)

    # A partial bake leaves the other sources as the old generators made them,
    # so only a full bake may vouch for the current generator code.
    generators = ({str(p.relative_to(ROOT)): sha256(p) for p in generator_modules()}
                  if not args.only else old.get("generators", {}))
    manifest = {
        "generators": generators,
        "images": entries,
    }
    MANIFEST.write_text(json.dumps(manifest, indent=1, sort_keys=True) + "\n")
    write_contact_sheet(images if not args.only else [i for i in images if i.asset in entries and
                                                       (ROOT / "assets" / i.asset).exists()])
    print(f"bake_images: {len(images)} images, {len(jobs)} files rendered; contact sheet "
          f"{CONTACT_SHEET.relative_to(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
