#include "core/console.h"

#include <cstdio>

#include "core/engine.h"

namespace eng {

void Console::print(const std::string& line, double timeMs) {
    lines_.push_back({timeMs, line});
    if (echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void print(const std::string& line) {
    if (hasEngine()) {
        engine().console.print(line, engine().clock.nowMs());
    } else {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void diag(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace eng
