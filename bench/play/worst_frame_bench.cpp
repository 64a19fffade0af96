// The worst single frame of each stored solution's run against the run's median frame
// (goal: at most 5 x). Frames are the simulation's (headless, no drawing). Costs are CPU
// time, each solution played three times in fresh engines and each frame taking its least
// time over the three, so a frame another process slowed once is no spike while work done
// inside a frame every time is; under callgrind they are exact instruction counts of one
// play (support/sections.h). Left out: the frames that load a scene (a scene change or
// transition in the frame) and the end-level popup's first frame, which builds the popup.
// Each solution's worst frame is printed on standard error with its number.
//
// Under callgrind each frame is also split into Box2D's own step (b2World::Step less the
// game's contact callbacks inside it) and the rest, the game's own work, and the same
// worst-against-median figure is reported for the game's own work alone ("game_worst_ratio"):
// a frame in which Box2D resolves many impacts of a fast Zub is costly for the physics
// whatever the game does, while this figure shows the game's own spikes (a sound decoded
// in a contact, a font set up in a tween, a save).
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
    double box2d = 0;     ///< Box2D's own step inside it (under callgrind; else 0)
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
        FrameCost f{measure(s, [&] { more = run.step(); }), lastBox2dCost()};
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

/// The highest of `costs` against their median, over the counted frames.
template <class Cost>
Worst worstOf(const std::vector<FrameCost>& frames, Cost cost) {
    std::vector<double> counted;
    Worst w;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].counted) continue;
        const double c = cost(frames[i]);
        counted.push_back(c);
        if (c > w.worst) {
            w.worst = c;
            w.frame = i;
        }
    }
    if (counted.empty()) return w;
    std::nth_element(counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(counted.size() / 2), counted.end());
    w.median = counted[counted.size() / 2];
    w.ratio = w.median > 0 ? w.worst / w.median : 0;
    return w;
}

struct Worsts {
    Worst whole, game;
};

Worsts worstFrame(const StoredSolution& solution) {
    std::vector<FrameCost> best = playOnce(solution);
    for (int k = 1; k < (exact() ? 1 : 3); ++k) {
        const std::vector<FrameCost> again = playOnce(solution);
        for (std::size_t i = 0; i < std::min(best.size(), again.size()); ++i)
            best[i].cost = std::min(best[i].cost, again[i].cost);
    }
    return {worstOf(best, [](const FrameCost& f) { return f.cost; }),
            worstOf(best, [](const FrameCost& f) { return f.cost - f.box2d; })};
}

void BM_WorstFrameEverySolution(benchmark::State& state) {
    Worst worst, game;
    std::string worstName, gameName;
    for (auto _ : state) {
        for (const StoredSolution& s : storedSolutions()) {
            const Worsts w = worstFrame(s);
            std::fprintf(stderr, "worst frame %-12s %6.2fx  (frame %zu: %.6g %s, median %.6g)", s.name.c_str(),
                         w.whole.ratio, w.whole.frame, w.whole.worst, costUnit(), w.whole.median);
            if (exact())
                std::fprintf(stderr, "  game's own %5.2fx (frame %zu: %.6g, median %.6g)", w.game.ratio, w.game.frame,
                             w.game.worst, w.game.median);
            std::fprintf(stderr, "\n");
            if (w.whole.ratio > worst.ratio) {
                worst = w.whole;
                worstName = s.name;
            }
            if (w.game.ratio > game.ratio) {
                game = w.game;
                gameName = s.name;
            }
        }
    }
    state.counters["worst_ratio"] = worst.ratio;
    state.counters["worst"] = worst.worst;
    state.counters["median"] = worst.median;
    std::string label = "worst: " + worstName + " frame " + std::to_string(worst.frame) + ", costs in " + costUnit();
    if (exact()) {
        state.counters["game_worst_ratio"] = game.ratio;
        label += "; game's own work: " + gameName + " frame " + std::to_string(game.frame);
    }
    state.SetLabel(label);
}
BENCHMARK(BM_WorstFrameEverySolution)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
