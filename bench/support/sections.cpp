#include "support/sections.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace bench_support {

namespace {

/// The --callgrind-out-file of this run, when running under callgrind.
const std::string& callgrindOut() {
    static const std::string out = [] {
        const char* v = std::getenv("ZUB_CALLGRIND_OUT");
        return RUNNING_ON_VALGRIND && v ? std::string(v) : std::string();
    }();
    return out;
}

/// Reads the total of the next dump callgrind writes ("<out>.<n>") and removes it.
double takeDump() {
    static int next = 1;
    const std::string file = callgrindOut() + "." + std::to_string(next++);
    std::ifstream in(file);
    std::string line;
    double total = 0;
    while (std::getline(in, line)) {
        // The dump's own cost is its "summary:" line (what callgrind_annotate shows as the
        // program's total for that dump).
        if (line.rfind("summary:", 0) == 0) {
            total = std::atof(line.c_str() + 8);
            break;
        }
    }
    in.close();
    // ZUB_BENCH_KEEP_DUMPS keeps them for callgrind_annotate (dump n is the n-th section).
    if (!std::getenv("ZUB_BENCH_KEEP_DUMPS")) std::remove(file.c_str());
    return total;
}

}  // namespace

bool exact() { return !callgrindOut().empty(); }
const char* costUnit() { return exact() ? "Ir" : "s"; }

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double measure(Section& into, const std::function<void()>& work) {
    double cost = 0;
    if (exact()) {
        CALLGRIND_ZERO_STATS;
        work();
        CALLGRIND_DUMP_STATS;
        cost = takeDump();
    } else {
        const double t0 = threadSeconds();
        work();
        cost = threadSeconds() - t0;
    }
    into.cost += cost;
    ++into.runs;
    return cost;
}

}  // namespace bench_support
