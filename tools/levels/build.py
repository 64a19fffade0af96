#!/usr/bin/python3
"""Writes the level and room documents of every chapter from their descriptions.

    tools/levels/build.py              # every level and room, and the animation and boss tilesets
    tools/levels/build.py M7 C7-2 F1   # just these
    tools/levels/build.py C            # one chapter
    tools/levels/build.py --check      # fails when a written map differs from its description

Each description is a module in its chapter's folder (chapters.FOLDERS:
mystic_forest/, castle/, swamp/, bonus/) named after its code: m07.py is "M7",
c07_2.py the sky room "C7-2", f01.py the bonus level "F1"; its function build()
returns its Level. A level that has since been edited in Tiled is listed in
EDITED_IN_TILED below: its JSON is then the source of truth and this script
leaves it alone.
"""

import argparse
import importlib
import json
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from zublevels import animations, boss, chapters, frames  # noqa: E402
from zublevels.tiled import write_json  # noqa: E402

# Levels whose Tiled JSON has been edited by hand and is now their source.
EDITED_IN_TILED = set()


def code_of(module_name):
    """"m07" -> "M7", "c07_2" -> "C7-2", "f01" -> "F1"."""
    stem, _, room = module_name.partition("_")
    return "%s%d%s" % (stem[0].upper(), int(stem[1:]), "-" + room if room else "")


def descriptions():
    """Every description of every chapter: code -> module path ("castle.c07")."""
    out = {}
    for chapter, folder in chapters.FOLDERS.items():
        path = os.path.join(HERE, folder)
        if not os.path.isdir(path):
            continue
        for info in pkgutil.iter_modules([path]):
            if info.name[:1] == chapter.lower() and info.name[1:3].isdigit():
                out[code_of(info.name)] = folder + "." + info.name
    return out


def play_order(code):
    """Chapters in the order the game plays them, then levels by number, each before its room."""
    return (list(chapters.FOLDERS).index(code[0]), int(code[1:].split("-")[0]), code)


def wanted_codes(asked, jobs):
    """The codes asked for: a code as it is, a chapter letter for all of its documents."""
    if not asked:
        return sorted(jobs, key=play_order)
    out = []
    for a in asked:
        if a in chapters.FOLDERS:
            out.extend(sorted((c for c in jobs if c[0] == a), key=play_order))
        else:
            out.append(a)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("codes", nargs="*", help="level codes (M7, C7-2, F1) or chapters (C) to write (default: all)")
    ap.add_argument("--check", action="store_true", help="write nothing; fail when a map is not up to date")
    args = ap.parse_args()

    jobs = descriptions()
    wanted = wanted_codes(args.codes, jobs)
    stale = []
    # The tilesets the documents draw their animations from, before the documents.
    for maker in (animations, boss):
        tsj = os.path.join(frames.PUBLISHED, maker.NAME + ".tsj")
        if args.check:
            if not os.path.exists(tsj):
                stale.append(tsj)
                continue
            with open(tsj) as f:
                if json.load(f) != maker.tileset(tsj):
                    stale.append(tsj)
        elif write_json(tsj, maker.tileset(tsj)):
            print("wrote", os.path.relpath(tsj, frames.ROOT), "(then run make preparse for its pre-parsed form)")
    for code in wanted:
        if code not in jobs:
            sys.exit("no description for " + code)
        if code in EDITED_IN_TILED:
            print(code, "is edited in Tiled; left as it is")
            continue
        level = importlib.import_module(jobs[code]).build()
        if args.check:
            level._finish()
            path = os.path.join(frames.LEVELS, code + ".json")
            with open(path) as f:
                if json.load(f) != level.map.to_json(frames.LEVELS):
                    stale.append(path)
            continue
        path, changed = level.save()
        if changed:
            print("wrote", os.path.relpath(path, frames.ROOT))
    if stale:
        sys.exit("out of date: " + ", ".join(os.path.relpath(p, frames.ROOT) for p in stale))


if __name__ == "__main__":
    main()
