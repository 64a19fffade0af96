#include "support/sections.h"

#include <valgrind/valgrind.h>

#include <ctime>

namespace bench_support {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

namespace {
inline void run(Section& into, const std::function<void()>& work) {
    // Under callgrind the section's instructions are the measure: no clock reads in it.
    if (RUNNING_ON_VALGRIND) {
        work();
        ++into.runs;
        return;
    }
    const double t0 = threadSeconds();
    work();
    into.seconds += threadSeconds() - t0;
    ++into.runs;
}
}  // namespace

#define ZUB_SECTION(name) \
    __attribute__((noinline)) void name(Section& into, const std::function<void()>& work) { run(into, work); }
ZUB_SECTION(measuredGameFrame)
ZUB_SECTION(measuredBareStep)
ZUB_SECTION(measuredRealDraw)
ZUB_SECTION(measuredReferenceDraw)
ZUB_SECTION(measuredFirstLoad)
ZUB_SECTION(measuredWarmLoad)
ZUB_SECTION(measuredBareParse)
#undef ZUB_SECTION

}  // namespace bench_support
