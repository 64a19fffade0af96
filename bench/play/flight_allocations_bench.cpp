// Heap allocations per steady flight frame, over every stored solution of the shipped
// game (goal: none). A steady flight frame is one that starts and ends with Zub in the
// air, after the launch's own frame (the new body, the trail's start) and before the
// perching one; frames in which Zub touches something (the game's contact rules run:
// an orb taken, a console line, a queued body change) are counted apart. Each level's count is printed on standard error. The count is taken on a
// second play of the level in the same engine, as after a Restart.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "support/allocations.h"
#include "support/shipped_run.h"

namespace {

using namespace bench_support;

struct Count {
    long frames = 0;
    std::size_t allocations = 0;
    double perFrame() const { return frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0; }
    void add(std::size_t made) {
        ++frames;
        allocations += made;
    }
    void add(const Count& o) {
        frames += o.frames;
        allocations += o.allocations;
    }
};

struct FlightAllocations {
    Count steady;  ///< flight frames without a contact of Zub's
    Count events;  ///< flight frames with one (a perch, an orb, a wall: the game's rules run)
};

FlightAllocations countFlights(const StoredSolution& solution) {
    FlightAllocations out;
    ShippedRun run(solution);
    // The first play warms what an engine grows once in a session (its timer, tween and
    // removal lists); the level is played again, as a player does, and that play counts.
    while (run.step()) {
    }
    run.replay();
    int airborne = 0;
    while (true) {
        airborne = run.inFlight() ? airborne + 1 : 0;
        const bool touchedBefore = run.zubTouches();
        const std::size_t before = allocationCount();
        if (!run.step()) break;
        const std::size_t made = allocationCount() - before;
        if (airborne >= 2 && run.inFlight()) (touchedBefore || run.zubTouches() ? out.events : out.steady).add(made);
    }
    return out;
}

void BM_FlightAllocationsEveryLevel(benchmark::State& state) {
    double worst = 0;
    std::string worstName;
    FlightAllocations all;
    for (auto _ : state) {
        for (const StoredSolution& s : storedSolutions()) {
            const FlightAllocations c = countFlights(s);
            std::fprintf(stderr,
                         "allocations per flight frame %-12s steady %.3f (%zu in %ld frames), with a contact %.3f "
                         "(%zu in %ld)\n",
                         s.name.c_str(), c.steady.perFrame(), c.steady.allocations, c.steady.frames,
                         c.events.perFrame(), c.events.allocations, c.events.frames);
            all.steady.add(c.steady);
            all.events.add(c.events);
            if (c.steady.perFrame() >= worst) {
                worst = c.steady.perFrame();
                worstName = s.name;
            }
        }
    }
    state.counters["worst_steady_per_frame"] = worst;
    state.counters["steady_per_frame"] = all.steady.perFrame();
    state.counters["contact_per_frame"] = all.events.perFrame();
    state.counters["steady_frames"] = static_cast<double>(all.steady.frames);
    state.counters["contact_frames"] = static_cast<double>(all.events.frames);
    state.SetLabel("worst: " + worstName);
}
BENCHMARK(BM_FlightAllocationsEveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
