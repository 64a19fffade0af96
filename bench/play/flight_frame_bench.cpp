// A steady flight frame of the shipped game (game logic, physics, the trail, sprite
// animations) against a bare Box2D step of a copy of the same world, in the same run.
// Each stored solution is played headless; when Zub has been in the air for a frame the
// level's Box2D world is copied, and from then on every frame of the flight is measured
// twice: the game's whole frame, and one step of the copy. Before each frame the copy takes
// the bodies' states from the game's world, so its step starts where the game's starts and
// steps the same bodies and contacts, without listeners and display objects (a body made or
// destroyed in the flight makes a new copy). "ratio" is the game's frame over the bare step
// (goal: at most 1.3); costs are CPU seconds, or instructions under callgrind
// (support/sections.h), which also give the game's own Box2D step ("game_box2d": Box2D's
// work inside the game's frame, less the game's contact callbacks), as a check on the copy.
//
// BM_FlightFrameM13 is the gate's level (49 bodies); BM_FlightFrameEveryLevel reports
// the worst and the mean ratio over every stored solution.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>

#include "play/play_scene.h"
#include "support/shipped_run.h"
#include "support/box2d_copy.h"
#include "support/sections.h"

namespace {

using namespace bench_support;

struct FlightCost {
    Section game, bare, gameBox2d;
    double ratio() const { return bare.cost > 0 ? game.cost / bare.cost : 0; }
};

/// Plays a stored solution to its end, measuring every steady flight frame.
FlightCost measureFlights(const StoredSolution& solution) {
    constexpr float kStep = 1.0f / 60.0f;
    FlightCost cost;
    ShippedRun run(solution);
    std::unique_ptr<BareCopy> copy;
    int airborne = 0;
    while (true) {
        const bool flying = run.inFlight();
        airborne = flying ? airborne + 1 : 0;
        if (airborne < 2) {
            copy.reset();
            if (!run.step()) break;
            continue;
        }
        const b2World& world = run.play()->world().box2d();
        if (!copy || !copy->follow(world)) {
            copy = std::make_unique<BareCopy>(world);
            copy->world().Step(kStep, 8, 3);  // its contacts are found in a first step
            copy->follow(world);
        }
        bool more = true;
        Section frame;
        measure(frame, [&] { more = run.step(); });
        if (!more) break;
        if (run.inFlight()) {
            cost.game.add(frame);
            cost.gameBox2d.cost += lastBox2dCost();
            ++cost.gameBox2d.runs;
            measure(cost.bare, [&] { copy->world().Step(kStep, 8, 3); });
        } else {
            copy.reset();  // the perching frame is no steady flight frame
        }
    }
    return cost;
}

void report(benchmark::State& state, const FlightCost& c) {
    state.counters["ratio"] = c.ratio();
    state.counters["frame"] = c.game.perRun();
    state.counters["bare_step"] = c.bare.perRun();
    if (exact()) state.counters["game_box2d"] = c.gameBox2d.perRun();
    state.counters["frames"] = static_cast<double>(c.bare.runs);
    state.SetLabel(std::string("costs in ") + costUnit());
}

void BM_FlightFrameM13(benchmark::State& state) {
    const StoredSolution m13 = storedSolution("M13");
    FlightCost total;
    for (auto _ : state) {
        const FlightCost c = measureFlights(m13);
        total.game.add(c.game);
        total.bare.add(c.bare);
        total.gameBox2d.add(c.gameBox2d);
    }
    report(state, total);
}
BENCHMARK(BM_FlightFrameM13)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FlightFrameEveryLevel(benchmark::State& state) {
    double worst = 0, sum = 0;
    std::string worstName;
    int levels = 0;
    for (auto _ : state) {
        for (const StoredSolution& s : storedSolutions()) {
            const FlightCost c = measureFlights(s);
            if (c.bare.runs == 0) continue;
            std::fprintf(stderr, "flight frame %-12s %5.2fx  (%ld frames; per frame %.0f, bare step %.0f, the game's own Box2D %.0f)\n",
                         s.name.c_str(), c.ratio(), c.bare.runs, c.game.perRun(), c.bare.perRun(), c.gameBox2d.perRun());
            sum += c.ratio();
            ++levels;
            if (c.ratio() > worst) {
                worst = c.ratio();
                worstName = s.name;
            }
        }
    }
    state.counters["worst_ratio"] = worst;
    state.counters["mean_ratio"] = levels ? sum / levels : 0;
    state.counters["levels"] = levels;
    state.SetLabel("worst: " + worstName);
}
BENCHMARK(BM_FlightFrameEveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
