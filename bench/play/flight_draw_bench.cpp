// What a steady flight frame of the shipped level M13 costs with its drawing: each flight
// frame's engine.step(), then the whole display tree drawn into a renderer that only counts
// the triangles it is given (the game's side of drawing: transforms, particles, quads; not
// the rasteriser's, which gets the same triangles either way), and the level trail alone
// drawn the same way. "step_draw" is the two together, so that work moved from the step to
// the draw shows. Costs are CPU seconds, or instructions under callgrind
// (support/sections.h).
#include <benchmark/benchmark.h>

#include "play/play_scene.h"
#include "play/trail.h"
#include "support/sections.h"
#include "support/shipped_run.h"

namespace {

using namespace bench_support;

/// Takes the draws of a frame and keeps only their count.
class CountingRenderer final : public eng::Renderer {
public:
    eng::TextureId imageTexture(const std::string&) override { return 1; }
    eng::TextTexture textTexture(const std::string&, const eng::TextStyle&) override { return {}; }
    void drawTriangles(eng::TextureId, const eng::Vertex* v, int n) override {
        benchmark::DoNotOptimize(v);
        triangles += n / 3;
    }
    void pushClip(const eng::Bounds&) override {}
    void popClip() override {}
    long triangles = 0;
};

void BM_FlightDrawM13(benchmark::State& state) {
    const StoredSolution m13 = storedSolution("M13");
    Section step, draw, trail;
    CountingRenderer counter;
    long drawn = 0;  // triangles of the whole frames
    for (auto _ : state) {
        ShippedRun run(m13);
        int airborne = 0;
        while (true) {
            airborne = run.inFlight() ? airborne + 1 : 0;
            if (airborne < 2) {
                if (!run.step()) break;
                continue;
            }
            bool more = true;
            Section frame;
            measure(frame, [&] { more = run.step(); });
            if (!more) break;
            if (!run.inFlight()) continue;  // the perching frame is no steady flight frame
            step.add(frame);
            const long before = counter.triangles;
            measure(draw, [&] { run.engine().render(counter); });
            drawn += counter.triangles - before;
            zub::PlayScene* play = run.play();
            const eng::DisplayObject* node = play && play->playState().zub.trail
                                                 ? play->playState().zub.trail->node().get()
                                                 : nullptr;
            if (node && node->parent()) {
                eng::RenderContext ctx{counter, node->parent()->contentTransform(), 1.f};
                measure(trail, [&] { node->render(ctx); });
            }
        }
    }
    state.counters["step"] = step.perRun();
    state.counters["draw"] = draw.perRun();
    state.counters["step_draw"] = step.perRun() + draw.perRun();
    state.counters["trail_draw"] = trail.perRun();
    state.counters["frames"] = static_cast<double>(step.runs);
    state.counters["triangles"] = step.runs ? static_cast<double>(drawn) / static_cast<double>(step.runs) : 0;
    state.SetLabel(std::string("costs in ") + costUnit());
}
BENCHMARK(BM_FlightDrawM13)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
