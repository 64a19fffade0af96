#!/usr/bin/env python3
"""The monkey: plays the game at random, the way a toddler with a phone, a keyboard and a
gamepad would, and checks that it survives and that the same seed plays the same game.

Each run writes a headless input script from a seed (taps, drags, two-finger touches, key
presses and holds, axis moves, devices plugged in and out, window resizes, pauses), starts
the game headless from one of several saves, and lets it run for a bounded number of
frames. A run fails when the game crashes, a sanitizer reports, the run hangs, the start
does not reach where it should, or (with --twice) a second run of the same seed writes a
different report or different screenshots. A failure prints the command that replays it.

    tools/monkey/monkey.py --zub build/asan/zub --seeds 1-8 --starts all --frames 2400
    tools/monkey/monkey.py --zub build/asan/zub --seed 5 --start boss --frames 2400 --keep /tmp/m

Starts: new (no save), open (every level of every chapter open), sky (inside the sky
room of M2), boss (inside the boss room of M24), tvos (tvOS with a stored overscan, the
seed choosing among usual and hostile values). Each run also fails when one of its
screenshots is a single flat colour: nothing of the game shows.
Standard library only.
"""

import argparse
import filecmp
import json
import struct
import zlib
import os
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FRAME_MS = 1000.0 / 60.0
SEEN = {"isIntroShown": True, "isHelpShown": True, "M3helpScreen": True, "M6helpScreen": True,
        "M10helpScreen": True}
CHAPTERS = {"M": 24, "C": 24, "S": 24, "F": 1}
# Inside a room: the level, the stored solution that leads there, the time its script
# acts inside the room (the monkey takes over from there) and the scene to expect.
ROOMS = {"sky": ("M2", "M2-2.txt", 3350.0, "skyRoom"), "boss": ("M24", "M24-2.txt", 3966.7, "bossRoom")}
STARTS = ["new", "open", "sky", "boss", "tvos"]
# The stored overscan of the tvOS start, by seed: the steps a TV owner uses, a negative
# one, and values a damaged or hand-edited save could hold.
TV_OVERSCANS = [2, 20, 1, 3, -2, 1e308, 0, 5]
SCENES = ["SplashScreen", "mainMenu", "credits", "menu", "levelselect", "reload_game", "game", "skyRoom", "bossRoom"]

KEYS = ["left", "right", "up", "down", "space", "enter", "numPadEnter", "escape", "back", "1", "2", "3", "tab"]
PAD_KEYS = ["buttonA", "buttonB", "buttonX", "buttonY", "menu", "rightShoulderButton1", "left", "up"]
AXES = ["leftX", "leftY", "rightX", "rightY", "hatX", "hatY", "x", "y", "z", "rotationZ"]
DEVICES = ["keyboard", "gamepad", "joystick", "directionalPad"]
SIZES = [(640, 960), (1080, 2340), (960, 640), (768, 1024), (1536, 2048), (2340, 1080), (320, 480), (1280, 1920),
         (750, 1334)]


class Dice:
    """Seeded choices from random() alone, so a seed plays the same on any Python 3."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def unit(self):
        return self.r.random()

    def below(self, n):
        return min(n - 1, int(self.r.random() * n))

    def pick(self, items):
        return items[self.below(len(items))]

    def weighted(self, table):
        total = sum(w for _, w in table)
        x = self.r.random() * total
        for item, w in table:
            x -= w
            if x < 0:
                return item
        return table[-1][0]

    def point(self):
        # Mostly on the content area, sometimes in the margins a tall or wide window shows.
        if self.unit() < 0.8:
            return round(self.unit() * 640, 1), round(self.unit() * 960, 1)
        return round(-80 + self.unit() * 800, 1), round(-200 + self.unit() * 1360, 1)


def monkey_lines(seed, start_ms, end_ms):
    """The random part of the script, from start_ms to end_ms."""
    d = Dice(seed)
    lines = ["# monkey seed %d" % seed, "at %.1f" % start_ms]
    now = start_ms
    actions = [("tap", 30), ("drag", 22), ("fingers", 6), ("press", 16), ("hold", 5), ("axis", 10), ("device", 3),
               ("resize", 3), ("wait", 5)]
    while now < end_ms:
        what = d.weighted(actions)
        if what == "tap":
            x, y = d.point()
            lines.append("tap %s %s" % (x, y))
            now += FRAME_MS
        elif what == "drag":
            (x1, y1), (x2, y2) = d.point(), d.point()
            ms = 30 + d.below(900)
            lines.append("drag %s %s %s %s %d" % (x1, y1, x2, y2, ms))
            now += ms + FRAME_MS
        elif what == "fingers":
            (x1, y1), (x2, y2) = d.point(), d.point()
            lines.append("touch began %s %s 1" % (x1, y1))
            lines.append("wait %.1f" % FRAME_MS)
            lines.append("touch began %s %s 2" % (x2, y2))
            for _ in range(1 + d.below(8)):
                lines.append("wait %.1f" % FRAME_MS)
                (x1, y1), (x2, y2) = d.point(), d.point()
                lines.append("touch moved %s %s %d" % (x1, y1, 1 + d.below(2)))
                lines.append("touch moved %s %s 2" % (x2, y2))
                now += FRAME_MS
            lines.append("wait %.1f" % FRAME_MS)
            lines.append("touch %s %s %s 1" % (d.pick(["ended", "cancelled"]), x1, y1))
            lines.append("touch ended %s %s 2" % (x2, y2))
            now += 2 * FRAME_MS
        elif what == "press":
            if d.unit() < 0.6:
                lines.append("press %s" % d.pick(KEYS))
            else:
                lines.append("press %s %s" % (d.pick(PAD_KEYS), d.pick(DEVICES[1:])))
            now += FRAME_MS
        elif what == "hold":
            key = d.pick(["space", "enter", "buttonA"])
            device = "gamepad" if key == "buttonA" else "keyboard"
            lines.append("key down %s %s" % (key, device))
            for _ in range(d.below(5)):
                lines.append("wait %d" % (20 + d.below(200)))
                lines.append("press %s %s" % (d.pick(["left", "right", "up", "down"]), device))
            lines.append("key up %s %s" % (key, device))
        elif what == "axis":
            axis = d.pick(AXES)
            value = d.pick([-1, -0.5, 0, 0.3, 1, round(d.unit() * 2 - 1, 3)])
            lines.append("axis %s %s %s" % (axis, value, d.pick(DEVICES[1:])))
            if d.unit() < 0.7:
                lines.append("wait %d" % (20 + d.below(400)))
                lines.append("axis %s 0 gamepad" % axis)
        elif what == "device":
            lines.append("device %s %s" % (d.pick(["connected", "disconnected"]), d.pick(DEVICES)))
        elif what == "resize":
            w, h = d.pick(SIZES)
            lines.append("resize %d %d" % (w, h))
        wait = d.below(700) if d.unit() < 0.7 else d.below(2500)
        lines.append("wait %d" % wait)
        now += wait
    return lines


def is_flat(png):
    """Whether a PNG picture is one colour. Its rows decode to a handful of byte values
    then (the colour, the filter types, the filtered differences of zero)."""
    with open(png, "rb") as f:
        data = f.read()
    pos, chunks = 8, []
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            chunks.append(data[pos + 8:pos + 8 + length])
        pos += 12 + length
    return len(set(zlib.decompress(b"".join(chunks)))) <= 8


def write_start(start, docs, seed):
    """Puts the starting save in place; returns (extra arguments, script prefix, monkey start ms, expected scene)."""
    os.makedirs(docs, exist_ok=True)
    save = os.path.join(docs, "databox.json")
    if start == "new":
        return [], [], 200.0, None
    if start == "open":
        table = dict(SEEN)
        table["currentScene"] = "M"
        for chapter, count in CHAPTERS.items():
            for n in range(1, count + 1):
                table["%s%d" % (chapter, n)] = 0
        with open(save, "w") as f:
            json.dump(table, f)
        return [], [], 200.0, None
    if start == "tvos":
        table = dict(SEEN)
        table["overscanValue"] = TV_OVERSCANS[seed % len(TV_OVERSCANS)]
        # On tvOS the store lives only in the cloud copy, kept beside the documents folder.
        with open(docs.rstrip("/") + ".cloud.json", "w") as f:
            json.dump({"databox": table}, f)
        return ["--platform", "tvOS"], [], 200.0, None
    level, solution, from_ms, scene = ROOMS[start]
    with open(save, "w") as f:
        json.dump(SEEN, f)
    prefix = []
    with open(os.path.join(ROOT, "assets", "solutions", level[0], solution)) as f:
        for line in f:
            words = line.split("#")[0].split()
            if words[:1] == ["at"] and float(words[1]) >= from_ms:
                break
            prefix.append(line.rstrip("\n"))
    return ["--level", level], prefix, from_ms, scene


def run_once(zub, seed, start, frames, folder, timeout):
    """One run in `folder`; returns (problem or None, report text)."""
    os.makedirs(folder, exist_ok=True)
    docs = os.path.join(folder, "docs")
    args, prefix, from_ms, scene = write_start(start, docs, seed)
    end_ms = frames * FRAME_MS
    script = prefix + monkey_lines(seed, from_ms, end_ms)
    with open(os.path.join(folder, "monkey.txt"), "w") as f:
        f.write("\n".join(script) + "\n")
    mid = round((from_ms + end_ms) / 2)
    cmd = [zub, "--headless", "--documents", "docs", "--script", "monkey.txt", "--quit-after", "%.1f" % end_ms,
           "--report", "report.json", "--screenshot", "%d:middle.png" % mid, "--screenshot", "%d:end.png" % int(end_ms)]
    cmd += args
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:hard_rss_limit_mb=3000")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    env.setdefault("LSAN_OPTIONS", "suppressions=" + os.path.join(ROOT, "tools", "monkey", "lsan.supp"))
    try:
        p = subprocess.run(cmd, cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "no end after %d s (a hang?)" % timeout, ""
    err = p.stderr.decode("utf-8", "replace")
    with open(os.path.join(folder, "stderr.txt"), "w") as f:
        f.write(err)
    for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer"):
        if marker in err:
            line = next((l for l in err.splitlines() if marker in l), marker)
            return "the sanitizer reported: " + line.strip(), ""
    if p.returncode != 0:
        tail = err.strip().splitlines()[-1:] or [""]
        return "exit status %d (%s)" % (p.returncode, tail[0]), ""
    try:
        with open(os.path.join(folder, "report.json")) as f:
            text = f.read()
        report = json.loads(text)
    except (OSError, ValueError) as e:
        return "no readable run report (%s)" % e, ""
    if scene and scene not in [s["name"] for s in report.get("scenes", [])]:
        return "the start '%s' never reached %s (has its stored solution changed?)" % (start, scene), text
    for shot in ("middle.png", "end.png"):
        if is_flat(os.path.join(folder, shot)):
            return "%s is one flat colour: nothing of the game shows" % shot, text
    return None, text


def replay_command(args, seed, start):
    return "%s %s --zub %s --seed %d --start %s --frames %d%s" % (
        sys.executable, os.path.relpath(os.path.abspath(__file__)), args.zub, seed, start, args.frames,
        " --twice" if args.twice else "")


def seeds_of(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--zub", default=os.path.join(ROOT, "build", "release", "zub"), help="the game to play")
    ap.add_argument("--seed", type=int, help="one seed")
    ap.add_argument("--seeds", help="seeds: 1-8 or 3,5,9")
    ap.add_argument("--start", default="all", help="one of %s, or all" % ", ".join(STARTS))
    ap.add_argument("--starts", help="same as --start")
    ap.add_argument("--frames", type=int, default=2400, help="frames per run (60 a second)")
    ap.add_argument("--twice", action="store_true", help="play each seed twice and require identical runs")
    ap.add_argument("--timeout", type=int, default=300, help="seconds a run may take")
    ap.add_argument("--keep", help="keep every run's folder here (else only failing ones are kept)")
    ap.add_argument("--summary", help="write the scenes each start reached, as JSON, to this file")
    ap.add_argument("--every-scene", action="store_true", help="fail unless the runs together reached every scene")
    args = ap.parse_args()
    starts_text = args.starts or args.start
    starts = STARTS if starts_text == "all" else starts_text.split(",")
    if any(s not in STARTS for s in starts):
        ap.error("unknown start in %r" % starts_text)
    seeds = [args.seed] if args.seed is not None else seeds_of(args.seeds or "1")
    args.zub = os.path.abspath(args.zub) if os.sep in args.zub else args.zub
    base = args.keep or tempfile.mkdtemp(prefix="zub-monkey-")
    failures = 0
    reached = {}
    for seed in seeds:
        for start in starts:
            folder = os.path.join(base, "%s-%d" % (start, seed))
            shutil.rmtree(folder, ignore_errors=True)
            problem, text = run_once(args.zub, seed, start, args.frames, os.path.join(folder, "a"), args.timeout)
            if problem is None and args.twice:
                problem2, text2 = run_once(args.zub, seed, start, args.frames, os.path.join(folder, "b"), args.timeout)
                if problem2:
                    problem = "the second run: " + problem2
                elif text2 != text:
                    problem = "the same seed wrote a different run report the second time (see %s/a and b)" % folder
                else:
                    for shot in ("middle.png", "end.png"):
                        if not filecmp.cmp(os.path.join(folder, "a", shot), os.path.join(folder, "b", shot), False):
                            problem = "the same seed drew a different %s the second time" % shot
            if problem:
                failures += 1
                print("monkey: seed %d, start %s: %s\n  kept in %s\n  replay: %s" % (
                    seed, start, problem, folder, replay_command(args, seed, start)), file=sys.stderr)
                continue
            report = json.loads(text)
            names = [s["name"] for s in report.get("scenes", [])]
            reached.setdefault(start, set()).update(names)
            print("monkey: seed %d, start %s: %d frames, scenes %s, ended in %s" % (
                seed, start, report.get("frame", 0), " ".join(dict.fromkeys(names)), report.get("scene")))
            if not args.keep:
                shutil.rmtree(folder, ignore_errors=True)
    every = sorted(set().union(*reached.values())) if reached else []
    print("monkey: %d runs, %d failed; scenes reached: %s" % (len(seeds) * len(starts), failures, " ".join(every)))
    missing = [s for s in SCENES if s not in every]
    if args.every_scene and missing:
        failures += 1
        print("monkey: no run reached %s; more seeds or frames are needed" % " ".join(missing), file=sys.stderr)
    if args.summary:
        with open(args.summary, "w") as f:
            json.dump({k: sorted(v) for k, v in reached.items()}, f, indent=1)
    if not args.keep and failures == 0:
        shutil.rmtree(base, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
