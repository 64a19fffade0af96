// Loading a shipped level (read, parse, nodes, sprites, bodies) against a bare JSON parse
// of the same file, in the same run:
//   - the first load of a game run: the splash screen has read the shipped tilesets
//     (zub::Published::preloadTilesets), nothing else the loader keeps has been made yet
//     (goal: at most 3 x the bare parse); measured once, by the first benchmark of this
//     program that loads a level;
//   - the same load cold, the tilesets read inside it ("cold_ratio": the splash's reading
//     and the first load together, what a run started straight in a level pays);
//   - a warm load, the level loaded again as a Restart does.
// The level is M13, the level the flight frame is measured on.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "Published/sheet_modules.h"
#include "core/engine.h"
#include "level/level.h"
#include "physics/world.h"
#include "support/sections.h"
#include "support/shipped_run.h"

namespace {

using namespace bench_support;

constexpr const char* kLevel = "levels/M13.json";

eng::EngineConfig config() {
    eng::EngineConfig c;
    c.resourceRoot = assetsDir();
    c.echoConsole = false;
    return c;
}

/// Loads the level once into a fresh world and takes it down again (untimed).
void loadOnce(eng::Engine& e, Section& into) {
    eng::physics::World world;
    world.start();
    eng::level::LoadOptions o;
    o.world = &world;
    eng::level::LoadResult r;
    measure(into, [&] { r = eng::level::load(kLevel, o); });
    if (r.ok()) r.root->removeSelf();
    e.step();  // bodies go at the world's step; the tree is released at the flush point
}

Section bareParse(eng::Engine& e, int times) {
    Section s;
    const std::string text = *e.files.readResource(kLevel);
    for (int i = 0; i < times; ++i)
        measure(s, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
    return s;
}

void BM_LevelLoad(benchmark::State& state) {
    eng::Engine e(config());
    zub::Published::registerSheetModules();
    static bool firstDone = false;
    static Section splash, first;
    if (!firstDone) {
        firstDone = true;
        measure(splash, [] { zub::Published::preloadTilesets(); });
        loadOnce(e, first);
    }
    Section warm;
    for (auto _ : state) loadOnce(e, warm);
    const Section parse = bareParse(e, exact() ? 3 : 10);
    state.counters["first_ratio"] = first.perRun() / parse.perRun();
    state.counters["cold_ratio"] = (splash.perRun() + first.perRun()) / parse.perRun();
    state.counters["warm_ratio"] = warm.perRun() / parse.perRun();
    state.counters["first"] = first.perRun();
    state.counters["warm"] = warm.perRun();
    state.counters["parse"] = parse.perRun();
    state.SetLabel(std::string(kLevel) + ", costs in " + costUnit());
}
BENCHMARK(BM_LevelLoad)->Iterations(exact() ? 3 : 10)->Unit(benchmark::kMillisecond);

}  // namespace
