// Number parsing for the back end's command-line options and input scripts: the whole
// text must be one finite number.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

namespace eng::sdl {

inline bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace eng::sdl
