// Measured sections. Each benchmark runs the work it compares through named functions
// that are never inlined (sections.cpp), times them with the thread's CPU clock for the
// figures printed by `make bench`, and lets tools/bench/cost_gate.py read their exact
// instruction counts from a callgrind run of the same benchmarks by those names.
#pragma once

#include <functional>

namespace bench_support {

/// Accumulated CPU time and count of one kind of measured work.
struct Section {
    double seconds = 0;
    long runs = 0;
    double perRun() const { return runs > 0 ? seconds / static_cast<double>(runs) : 0; }
};

/// The thread's CPU time in seconds.
double threadSeconds();

// The named sections; each runs `work` once and adds its CPU time to `into`.
void measuredGameFrame(Section& into, const std::function<void()>& work);
void measuredBareStep(Section& into, const std::function<void()>& work);
void measuredRealDraw(Section& into, const std::function<void()>& work);
void measuredReferenceDraw(Section& into, const std::function<void()>& work);
void measuredFirstLoad(Section& into, const std::function<void()>& work);
void measuredWarmLoad(Section& into, const std::function<void()>& work);
void measuredBareParse(Section& into, const std::function<void()>& work);

}  // namespace bench_support
