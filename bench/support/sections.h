// Measured sections. A benchmark runs the work it compares through these, and a section
// adds up what the work cost:
//   - normally the thread's CPU time (seconds), for the figures `make bench` prints;
//   - under callgrind, with ZUB_CALLGRIND_OUT naming the run's --callgrind-out-file, the
//     exact number of instructions: the counters are zeroed before the work and dumped
//     after it, and the dump's total is read back (and the dump removed, unless
//     ZUB_BENCH_KEEP_DUMPS is set: dump n is then the n-th measured section). Ratios of
//     instruction counts do not depend on the machine's load, so the CI gate
//     (tools/bench/gate.py) runs the benchmarks that way.
#pragma once

#include <functional>

namespace bench_support {

/// Accumulated cost and count of one kind of measured work.
struct Section {
    double cost = 0;  ///< seconds, or instructions when exact()
    long runs = 0;
    double perRun() const { return runs > 0 ? cost / static_cast<double>(runs) : 0; }
    void add(const Section& o) {
        cost += o.cost;
        runs += o.runs;
    }
};

/// True when sections count instructions (under callgrind with ZUB_CALLGRIND_OUT).
bool exact();
/// The unit of a section's cost, for labels: "Ir" or "s".
const char* costUnit();
/// The thread's CPU time in seconds.
double threadSeconds();

/// Runs `work` once and adds its cost to `into`; returns that cost.
double measure(Section& into, const std::function<void()>& work);

/// Under callgrind, the part of the section measured last that Box2D's own step took:
/// the instructions of b2World::Step less the game's contact callbacks run inside it.
/// 0 when not exact().
double lastBox2dCost();

}  // namespace bench_support
