#include "support/sections.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <fstream>
#include <map>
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

double g_lastBox2d = 0;

/// Reads the total of the next dump callgrind writes ("<out>.<n>") and removes it; the
/// Box2D step's own share goes to g_lastBox2d.
double takeDump() {
    static int next = 1;
    const std::string file = callgrindOut() + "." + std::to_string(next++);
    std::ifstream in(file);
    std::string line;
    double total = 0;
    // Calls are "cfn=(id) name", "calls=...", then a line whose second number is the call's
    // inclusive cost; a name is written only the first time its id is used, by fn= or cfn=.
    std::map<std::string, std::string> names;
    enum class Callee { Other, Step, ContactCallback } callee = Callee::Other;
    bool costOfCall = false;
    double step = 0, callbacks = 0;
    while (std::getline(in, line)) {
        // The dump's own cost is its "summary:" line (what callgrind_annotate shows as the
        // program's total for that dump).
        if (line.rfind("summary:", 0) == 0) {
            total = std::atof(line.c_str() + 8);
        } else if (line.rfind("fn=(", 0) == 0) {
            const std::size_t close = line.find(')');
            if (close != std::string::npos && close + 2 <= line.size())
                names[line.substr(4, close - 4)] = line.substr(close + 2);
        } else if (line.rfind("cfn=(", 0) == 0) {
            const std::size_t close = line.find(')');
            const std::string id = line.substr(5, close - 5);
            if (close != std::string::npos && close + 2 <= line.size()) names[id] = line.substr(close + 2);
            const std::string& name = names[id];
            callee = name.rfind("b2World::Step(", 0) == 0                    ? Callee::Step
                     : name.rfind("eng::physics::WorldState::PreSolve(", 0) == 0 ? Callee::ContactCallback
                                                                                 : Callee::Other;
        } else if (line.rfind("calls=", 0) == 0) {
            costOfCall = callee != Callee::Other;
        } else if (costOfCall && !line.empty()) {
            costOfCall = false;
            const double cost = std::atof(line.c_str() + line.find(' ') + 1);
            (callee == Callee::Step ? step : callbacks) += cost;
        }
    }
    g_lastBox2d = std::max(0.0, step - callbacks);
    in.close();
    // ZUB_BENCH_KEEP_DUMPS keeps them for callgrind_annotate (dump n is the n-th section).
    if (!std::getenv("ZUB_BENCH_KEEP_DUMPS")) std::remove(file.c_str());
    return total;
}

}  // namespace

bool exact() { return !callgrindOut().empty(); }
double lastBox2dCost() { return exact() ? g_lastBox2d : 0; }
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
