// Costs of the engine core per frame: an idle frame, a frame with many running tweens,
// and hit-testing a touch through a large display tree.
#include <benchmark/benchmark.h>

#include "core/engine.h"
#include "core/shapes.h"
#include "core/touch.h"
#include "core/tweens.h"

namespace {

eng::EngineConfig quiet() {
    eng::EngineConfig c;
    c.echoConsole = false;
    return c;
}

void BM_IdleFrame(benchmark::State& state) {
    eng::Engine e(quiet());
    for (auto _ : state) e.step();
}
BENCHMARK(BM_IdleFrame);

void BM_FrameWithTweens(benchmark::State& state) {
    eng::Engine e(quiet());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto r = eng::newRect(nullptr, i % 640, i % 960, 4, 4);
        eng::TweenDef d;
        d.to.x = 600;
        d.to.alpha = 0.5;
        d.time = 1000;
        d.iterations = 0;
        d.easing = eng::Easing::InOutQuad;
        e.tweens.to(r, d);
    }
    for (auto _ : state) e.step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000);

void BM_HitTestThroughTree(benchmark::State& state) {
    eng::Engine e(quiet());
    const int n = static_cast<int>(state.range(0));
    // Ten groups of a hundred objects; only the bottom-most object listens.
    auto bottom = eng::newRect(nullptr, 320, 480, 10, 10);
    int hits = 0;
    bottom->touchListener = [&](eng::TouchEvent&) { ++hits; return true; };
    for (int g = 0; g < 10; ++g) {
        auto grp = eng::newGroup(nullptr);
        for (int i = 0; i < n / 10; ++i) {
            auto r = eng::newRect(grp.get(), (i * 37) % 640, (i * 53) % 960, 20, 20);
            r->touchListener = [](eng::TouchEvent&) { return false; };
        }
    }
    for (auto _ : state) {
        e.touch.dispatch(eng::TouchEvent{eng::Phase::Began, 320, 480, 320, 480, 0, nullptr});
        e.touch.dispatch(eng::TouchEvent{eng::Phase::Ended, 320, 480, 320, 480, 0, nullptr});
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HitTestThroughTree)->Arg(1000);

}  // namespace
