#!/usr/bin/env python3
"""The performance gate of CI: runs the shipped-game benchmarks and fails when a figure
has fallen back past its limit.

Ratios that must be exact (a frame against a bare Box2D step, the busiest frame against
the one-call reference, a level load against a bare parse, the worst frame against the
median) are instruction counts of one callgrind run: the same on every machine and under
any load, so a small margin is enough. Allocation counts are exact without valgrind; the
resident set after Restarts is read from a plain run.

Each limit is the goal, or the figure reached when the goal is not met yet, with the
margin on top. Usage: gate.py [--bench build/release/zub_bench] [--keep DIR]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

# 5 % over an exact count: a new compiler or library release moves instruction counts by
# a few per cent; a fault that this gate is for (work inside the frame again, a cache
# lost, a copy per particle) moves them by tens of per cent.
EXACT_MARGIN = 0.05

# (benchmark, counter, goal, reached): the limit is max(goal, reached) plus the margin
# (reached alone for a count that has no goal).
# "reached" is the figure on the day the gate was written where the goal is not met.
INSTRUCTION_LIMITS = [
    ("BM_FlightFrameM13", "ratio", 1.3, None),
    # Over every stored solution: the sky and boss rooms, with few bodies and a cheap step
    # of physics, are the highest.
    ("BM_FlightFrameEveryLevel", "worst_ratio", 1.3, 1.60),
    ("BM_FlightFrameEveryLevel", "mean_ratio", 1.3, 1.33),
    ("BM_BusiestFrame/640/960", "ratio", 1.5, None),
    ("BM_BusiestFrame/1280/1920", "ratio", 1.5, None),
    ("BM_LevelLoad", "first_ratio", 3.0, None),
    # A run started straight in a level reads the tilesets (their pre-parsed forms) in its
    # first load.
    ("BM_LevelLoad", "cold_ratio", 3.0, None),
    ("BM_LevelLoad", "warm_ratio", 2.0, None),
    # The worst single frame over every stored solution, in instructions: C21's frame 105, in
    # which Box2D's own continuous collision resolves a fast Zub against many shapes (about
    # 60k of its 71k). Held as a count, not as the ratio to the run's median frame: that
    # median is a steady flight frame, which the work on the flight frame keeps making
    # cheaper, so the ratio rises with every such gain though no frame got dearer (reported
    # below). A spike that comes back (a sound decoded in a contact, fonts set up in a tween:
    # millions of instructions) passes this limit by far.
    ("BM_WorstFrameEverySolution", "worst", None, 71100),
]

# Printed, not gated: the worst frame against its run's median (the goal's own form; see
# above why the count is what is held), and the same for the game's own work (each frame
# less Box2D's step), whose worst frames start an aim or launch Zub: against a median of
# under 3k instructions it moves with what the run played before (the heap's state), 7.0
# to 10.5 for the same code as the solutions were split among 2 to 8 runs.
REPORTED = [("BM_WorstFrameEverySolution", "worst_ratio", 5.0), ("BM_WorstFrameEverySolution", "game_worst_ratio", 5.0)]

WORST = "BM_WorstFrameEverySolution"
EVERY_FLIGHT = "BM_FlightFrameEveryLevel"

PLAIN_LIMITS = [
    # Allocation counts are exact: no margin.
    ("BM_FlightAllocationsEveryLevel", "worst_steady_per_frame", 0.0, None, 0.0),
    # The resident set moves by a page or two from run to run (malloc's arenas).
    ("BM_RestartMemory", "rss_ratio", 1.02, None, 0.01),
]


class BenchmarkRun:
    """One run of the benchmark program, started at once; `result()` waits for it."""

    def __init__(self, bench, filter_, out, env, valgrind_out=None):
        cmd = [bench, "--benchmark_filter=" + filter_, "--benchmark_out=" + out, "--benchmark_out_format=json"]
        if valgrind_out:
            cmd = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + valgrind_out] + cmd
        self.what = f"{' '.join(cmd[:1] if not valgrind_out else cmd[:2])} ... {filter_}"
        if env.get("ZUB_BENCH_SOLUTIONS"):
            self.what += f" ({len(env['ZUB_BENCH_SOLUTIONS'].split(','))} solutions)"
        self.out = out
        self.started = time.time()
        self.process = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

    def result(self):
        _, stderr = self.process.communicate()
        print(f"gate: {self.what}: {time.time() - self.started:.0f} s", flush=True)
        if self.process.returncode != 0:
            sys.stderr.write(stderr)
            sys.exit(f"gate: the benchmarks failed ({self.process.returncode})")
        with open(self.out) as f:
            return {b["name"].split("/iterations:")[0]: b for b in json.load(f)["benchmarks"]}


def stored_solutions(bench):
    """The names of the stored solutions the worst-frame report plays ("M7", "M24-2-green"),
    read from the assets beside the benchmark's source tree."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "solutions")
    names = []
    for chapter in sorted(os.listdir(root)):
        folder = os.path.join(root, chapter)
        if os.path.isdir(folder):
            names += [f[:-4] for f in sorted(os.listdir(folder)) if f.endswith(".txt")]
    return names


def worst_of(shards):
    """The worst-frame figures of all the shards: the worst frame's count and each ratio the
    highest of any shard, with the other figures of the shard where the whole-frame ratio
    is highest."""
    merged = dict(max(shards, key=lambda r: float(r[WORST]["worst_ratio"]))[WORST])
    for counter in ("worst_ratio", "game_worst_ratio", "worst"):
        values = [float(r[WORST][counter]) for r in shards if counter in r[WORST]]
        if values:
            merged[counter] = max(values)
    return merged


def every_flight_of(shards):
    """The flight-frame figures over every stored solution from all the shards: the worst
    ratio of any, and the mean over all the solutions (each shard's mean weighted by how
    many it measured)."""
    parts = [r[EVERY_FLIGHT] for r in shards if EVERY_FLIGHT in r]
    merged = dict(max(parts, key=lambda b: float(b["worst_ratio"])))
    count = sum(float(b["levels"]) for b in parts)
    merged["mean_ratio"] = sum(float(b["mean_ratio"]) * float(b["levels"]) for b in parts) / count if count else 0
    merged["levels"] = count
    return merged


def check(results, limits, default_margin=None):
    failed = []
    for entry in limits:
        name, counter, goal, reached = entry[:4]
        margin = entry[4] if len(entry) > 4 else default_margin
        b = results.get(name)
        if b is None or counter not in b:
            failed.append(f"{name} {counter}: no figure")
            continue
        if "error_message" in b:
            failed.append(f"{name}: {b['error_message']}")
            continue
        value = float(b[counter])
        # A count with no goal of its own (goal None) is held where it was reached.
        base = reached if goal is None else max(goal, reached or goal)
        limit = base * (1 + margin) if margin < 1 and base > 0 else base + margin
        state = "ok" if value <= limit else "FELL BACK"
        met = "held" if goal is None else "goal met" if value <= goal else f"goal {goal}"
        print(f"gate: {name:32} {counter:24} {value:9.3f}  limit {limit:7.3f}  ({met})  {state}")
        if value > limit:
            failed.append(f"{name} {counter} = {value:.3f} > {limit:.3f}")
    return failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", default="build/release/zub_bench")
    parser.add_argument("--keep", help="keep the benchmark output in this folder")
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="zub-gate-")
    os.makedirs(work, exist_ok=True)
    # LD_BIND_NOW: shared libraries are bound as the program starts. Box2D's calls among its
    # own functions are otherwise looked up at their first call, once per process, so the
    # first solution a run plays would pay them inside its frames and the others not.
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", LD_BIND_NOW="1")

    env.pop("ZUB_BENCH_SOLUTIONS", None)
    plain = BenchmarkRun(args.bench, "FlightAllocationsEveryLevel|RestartMemory", os.path.join(work, "plain.json"),
                         env).result()
    # The instruction counts: the worst-frame report and the flight frame of every level
    # play every stored solution under callgrind, by far the longest part, so its solutions are shared out among as many
    # callgrind runs as there are cores, run side by side with the other benchmarks' run.
    # Each run measures whole solutions in fresh engines, so the split changes no figure.
    def exact_env(name, solutions=None):
        cg_out = os.path.join(work, name + ".callgrind.out")
        e = dict(env, ZUB_CALLGRIND_OUT=cg_out)
        if solutions:
            e["ZUB_BENCH_SOLUTIONS"] = ",".join(solutions)
        return e, cg_out

    solutions = stored_solutions(args.bench)
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else (os.cpu_count() or 1)
    count = max(1, min(cores, 8, len(solutions)))
    runs = []
    e, out = exact_env("exact")
    runs.append(BenchmarkRun(args.bench, "LevelLoad|FlightFrameM13|BusiestFrame", os.path.join(work, "exact.json"),
                             e, valgrind_out=out))
    for k in range(count):
        e, out = exact_env(f"worst{k}", solutions[k::count])
        runs.append(BenchmarkRun(args.bench, "WorstFrameEverySolution|FlightFrameEveryLevel",
                                 os.path.join(work, f"worst{k}.json"), e, valgrind_out=out))
    started = time.time()
    results = [r.result() for r in runs]
    print(f"gate: the instruction counts took {time.time() - started:.0f} s in {len(runs)} runs side by side",
          flush=True)
    exact = dict(results[0])
    exact[WORST] = worst_of(results[1:])
    exact[EVERY_FLIGHT] = every_flight_of(results[1:])

    failed = check(plain, PLAIN_LIMITS) + check(exact, INSTRUCTION_LIMITS, EXACT_MARGIN)
    for name, counter, goal in REPORTED:
        value = exact.get(name, {}).get(counter)
        if value is not None:
            print(f"gate: {name:32} {counter:24} {float(value):9.3f}  (goal {goal}; reported, not gated)")
    if failed:
        print("gate: performance fell back:\n  " + "\n  ".join(failed))
        return 1
    print("gate: every figure within its limit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
