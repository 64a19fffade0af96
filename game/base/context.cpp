#include "base/context.h"

#include <cstdio>
#include <cstdlib>

namespace zub {

namespace {
Context* g_context = nullptr;
}

Context::Context() : previous_(g_context) { g_context = this; }

Context::~Context() {
    // Later modules may use earlier ones while they shut down.
    while (!modules_.empty()) modules_.pop_back();
    g_context = previous_;
}

Context& context() {
    if (!g_context) {
        std::fputs("zub: no game context is running\n", stderr);
        std::abort();
    }
    return *g_context;
}

bool hasContext() { return g_context != nullptr; }

}  // namespace zub
