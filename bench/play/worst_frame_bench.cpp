// The worst single frame of each stored solution's run against the run's median frame
// (goal: at most 5 x). Frames are the simulation's (headless, no drawing). Costs are CPU
// time, each solution played three times in fresh engines and each frame taking its least
// time over the three, so a frame another process slowed once is no spike while work done
// inside a frame every time is; under callgrind they are exact instruction counts of one
// play (support/sections.h). Left out: the frames that load a scene (a scene change or
// transition in the frame) and the end-level popup's first frame, which builds the popup.
// Each solution's worst frame is printed on standard error with its number.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "classes/end_level_popup.h"
#include "play/play_scene.h"
#include "support/sections.h"
#include "support/shipped_run.h"

namespace {

using namespace bench_support;

struct FrameCost {
    double cost = 0;
    bool counted = true;  ///< false for a load frame or the popup's first frame
};

bool popupShown(ShippedRun& run) {
    zub::PlayScene* s = run.play();
    return s && s->playState().endLevelPopup && s->playState().endLevelPopup->layout() != zub::EndLevelPopup::Layout::None;
}

std::vector<FrameCost> playOnce(const StoredSolution& solution) {
    std::vector<FrameCost> frames;
    ShippedRun run(solution);
    while (true) {
        const eng::Scene* sceneBefore = run.engine().scenes().currentScene();
        const bool popupBefore = popupShown(run);
        bool more = true;
        Section s;
        FrameCost f{measure(s, [&] { more = run.step(); })};
        if (!more) break;
        const auto& scenes = run.engine().scenes();
        if (scenes.currentScene() != sceneBefore || scenes.isTransitioning() || (!popupBefore && popupShown(run)))
            f.counted = false;
        frames.push_back(f);
    }
    return frames;
}

struct Worst {
    double ratio = 0, worst = 0, median = 0;
    std::size_t frame = 0;
};

Worst worstFrame(const StoredSolution& solution) {
    std::vector<FrameCost> best = playOnce(solution);
    for (int k = 1; k < (exact() ? 1 : 3); ++k) {
        const std::vector<FrameCost> again = playOnce(solution);
        for (std::size_t i = 0; i < std::min(best.size(), again.size()); ++i)
            best[i].cost = std::min(best[i].cost, again[i].cost);
    }
    std::vector<double> counted;
    Worst w;
    for (std::size_t i = 0; i < best.size(); ++i) {
        if (!best[i].counted) continue;
        counted.push_back(best[i].cost);
        if (best[i].cost > w.worst) {
            w.worst = best[i].cost;
            w.frame = i;
        }
    }
    if (counted.empty()) return w;
    std::nth_element(counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(counted.size() / 2), counted.end());
    w.median = counted[counted.size() / 2];
    w.ratio = w.median > 0 ? w.worst / w.median : 0;
    return w;
}

void BM_WorstFrameEverySolution(benchmark::State& state) {
    Worst worst;
    std::string worstName;
    for (auto _ : state) {
        for (const StoredSolution& s : storedSolutions()) {
            const Worst w = worstFrame(s);
            std::fprintf(stderr, "worst frame %-12s %6.2fx  (frame %zu: %.6g %s, median %.6g)\n", s.name.c_str(),
                         w.ratio, w.frame, w.worst, costUnit(), w.median);
            if (w.ratio > worst.ratio) {
                worst = w;
                worstName = s.name;
            }
        }
    }
    state.counters["worst_ratio"] = worst.ratio;
    state.counters["worst"] = worst.worst;
    state.counters["median"] = worst.median;
    state.SetLabel("worst: " + worstName + " frame " + std::to_string(worst.frame) + ", costs in " + costUnit());
}
BENCHMARK(BM_WorstFrameEverySolution)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
