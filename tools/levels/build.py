#!/usr/bin/python3
"""Writes the level and room documents of the Mystic Forest from their descriptions.

    tools/levels/build.py            # every level and room, and the animation tileset
    tools/levels/build.py M7 M7-2    # just these
    tools/levels/build.py --check    # fails when a written map differs from its description

Each description is a module in tools/levels/mystic_forest/ (m07.py is "M7",
m07_2.py its sky room "M7-2") with a function build() returning its Level. A
level that has since been edited in Tiled is listed in EDITED_IN_TILED below:
its JSON is then the source of truth and this script leaves it alone.
"""

import argparse
import importlib
import json
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from zublevels import animations, frames  # noqa: E402
from zublevels.tiled import write_json  # noqa: E402
import mystic_forest  # noqa: E402

# Levels whose Tiled JSON has been edited by hand and is now their source.
EDITED_IN_TILED = set()


def code_of(module_name):
    """"m07" -> "M7", "m07_2" -> "M7-2"."""
    stem, _, room = module_name.partition("_")
    return "M%d%s" % (int(stem[1:]), "-" + room if room else "")


def descriptions():
    out = {}
    for info in pkgutil.iter_modules(mystic_forest.__path__):
        if info.name.startswith("m") and info.name[1:3].isdigit():
            out[code_of(info.name)] = info.name
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("codes", nargs="*", help="level codes to write (default: all)")
    ap.add_argument("--check", action="store_true", help="write nothing; fail when a map is not up to date")
    args = ap.parse_args()

    tsj = os.path.join(frames.PUBLISHED, animations.NAME + ".tsj")
    jobs = descriptions()
    wanted = args.codes or sorted(jobs, key=lambda c: (int(c[1:].split("-")[0]), c))
    stale = []
    if args.check:
        with open(tsj) as f:
            if json.load(f) != animations.tileset(tsj):
                stale.append(tsj)
    elif write_json(tsj, animations.tileset(tsj)):
        print("wrote", os.path.relpath(tsj, frames.ROOT))
    for code in wanted:
        if code not in jobs:
            sys.exit("no description for " + code)
        if code in EDITED_IN_TILED:
            print(code, "is edited in Tiled; left as it is")
            continue
        level = importlib.import_module("mystic_forest." + jobs[code]).build()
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
