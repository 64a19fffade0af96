// A recorded flight through a level, headless, on the flight fixture: Zub flies from the
// start hill to the target hill, then back with the second drag of the recording; the
// second flight is measured (the first warms up what a level grows once: particle pools,
// timer and tween slots). Reports how many simulated seconds run per wall-clock second
// ("sim_per_s"; the level solver needs at least 300) and the heap allocations per frame
// during the measured flight ("allocs_per_frame"; counted by the replaced global operator
// new below).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/context.h"
#include "app/scene_registry.h"
#include "audio/player.h"
#include "core/engine.h"
#include "libs/databox.h"
#include "play/play_resources.h"
#include "play/play_scene.h"

namespace {
std::atomic<std::size_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replacement pair hands malloc's memory back to free; GCC cannot see that the two
// belong together and warns at the call sites it inlines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct Game {
    Game() : engine(config()) {
        context.emplace();
        zub::databox().call(zub::storeDefaults());
        zub::databox().set("isIntroShown", true);
        zub::databox().set("currentScene", "M");
        engine.scenes().recycleOnSceneChange = true;
        engine.scenes().variables["levelCount"] = 24;
        zub::registerScenes(engine.scenes());
    }
    ~Game() {
        engine.scenes().shutdown();
        context.reset();
    }
    static eng::EngineConfig config() {
        eng::EngineConfig c;
        c.resourceRoot = play_testing::playResourceRoot();
        c.documentsDir = std::filesystem::temp_directory_path();
        c.echoConsole = false;
        return c;
    }
    zub::PlayScene& enter(int level) {
        engine.scenes().gotoScene("game", {eng::Effect::None, 0, level});
        engine.step();
        auto* s = dynamic_cast<zub::PlayScene*>(engine.scenes().currentScene());
        for (int i = 0; i < 600 && s && !s->state.lastPerch; ++i) engine.step();
        engine.advanceFrames(2);
        return *s;
    }
    void drag(zub::PlayScene& s, double dx, double dy) {
        const double x = s.zub->x, y = s.zub->y;
        engine.touch.dispatch({eng::Phase::Began, x, y});
        for (int i = 1; i <= 4; ++i) engine.touch.dispatch({eng::Phase::Moved, x + dx * i / 4, y + dy * i / 4});
        engine.touch.dispatch({eng::Phase::Ended, x + dx, y + dy});
    }

    eng::Engine engine;
    eng::audio::Player audio;
    std::optional<zub::Context> context;
};

struct FlightCount {
    int frames = 0;
    std::size_t inAir = 0;     ///< allocations in the frames before the perching one
    std::size_t perching = 0;  ///< allocations in the frame Zub perches (its delayed step is scheduled)
};

/// Runs frames until Zub perches again (at most 10 s).
FlightCount flyOut(Game& game, zub::PlayScene& s) {
    FlightCount c;
    while (!s.state.lastPerch && c.frames < 600) {
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        game.engine.step();
        ++c.frames;
        const std::size_t made = g_allocations.load(std::memory_order_relaxed) - before;
        (s.state.lastPerch ? c.perching : c.inAir) += made;
    }
    return c;
}

void BM_RecordedFlight(benchmark::State& state) {
    Game game;
    double frames = 0, inAir = 0, perching = 0;
    for (auto _ : state) {
        state.PauseTiming();
        zub::PlayScene& s = game.enter(3);
        game.drag(s, 150, -200);
        flyOut(game, s);
        game.engine.advanceFrames(30);
        game.drag(s, -150, -220);
        game.engine.step();  // the launch's own frame: the new body and the trail's start
        state.ResumeTiming();
        const FlightCount c = flyOut(game, s);
        frames += c.frames;
        inAir += static_cast<double>(c.inAir);
        perching += static_cast<double>(c.perching);
        if (!s.state.lastPerch) state.SkipWithError("Zub never came down");
    }
    state.counters["sim_per_s"] = benchmark::Counter(frames / eng::kFramesPerSecond, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = frames > 0 ? (inAir + perching) / frames : 0;
    state.counters["allocs_in_air_per_frame"] = frames > 0 ? inAir / frames : 0;
    state.counters["allocs_at_perching"] = benchmark::Counter(perching, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecordedFlight)->Unit(benchmark::kMillisecond);

}  // namespace
