// Memory over Restarts: the shipped game in M13, paused and restarted from the pause
// panel again and again, as a player who keeps retrying a level. Reports the heap in use
// (malloc's own count) and the resident set after 10 and after 1000 Restarts, and their
// ratios (goal: at most 1.02 for the resident set), and the heap growth per Restart.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "classes/sidebar.h"
#include "play/play_scene.h"
#include "support/shipped_run.h"

namespace {

using namespace bench_support;

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

/// Steps until the play scene is ready for a touch (Zub on its perch), at most 10 s.
zub::PlayScene* waitForPlay(ShippedRun& run) {
    for (int i = 0; i < 600; ++i) {
        zub::PlayScene* s = run.play();
        if (s && s->playState().state.lastPerch && !run.engine().scenes().isTransitioning()) return s;
        run.engine().step();
    }
    return nullptr;
}

void tap(ShippedRun& run, const eng::Ref<eng::Button>& b) {
    const eng::Vec2 c = b->localToContent(0, 0);
    run.engine().touch.tap(c.x, c.y);
}

/// Pause, Restart, and wait for the level to be back; false when it did not come back.
bool restart(ShippedRun& run) {
    zub::PlayScene* s = waitForPlay(run);
    if (!s || !s->playState().PauseButton) return false;
    tap(run, s->playState().PauseButton);
    run.engine().advanceFrames(30);  // the panel slides in
    if (!s->playState().sidebar || !s->playState().sidebar->restart) return false;
    tap(run, s->playState().sidebar->restart);
    run.engine().advanceFrames(2);
    return waitForPlay(run) != nullptr;
}

void BM_RestartMemory(benchmark::State& state) {
    double heap10 = 0, heap1000 = 0, rss10 = 0, rss1000 = 0;
    for (auto _ : state) {
        ShippedRun run(storedSolution("M13"));
        for (int i = 1; i <= 1000; ++i) {
            if (!restart(run)) {
                state.SkipWithError("the level did not come back after a Restart");
                return;
            }
            if (i == 10) {
                malloc_trim(0);
                heap10 = heapInUse();
                rss10 = residentBytes();
            }
        }
        malloc_trim(0);
        heap1000 = heapInUse();
        rss1000 = residentBytes();
    }
    state.counters["rss_ratio"] = rss1000 / rss10;
    state.counters["heap_ratio"] = heap1000 / heap10;
    state.counters["rss_10_MiB"] = rss10 / (1024 * 1024);
    state.counters["rss_1000_MiB"] = rss1000 / (1024 * 1024);
    state.counters["heap_bytes_per_restart"] = (heap1000 - heap10) / 990;
}
BENCHMARK(BM_RestartMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
