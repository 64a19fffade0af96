// Number parsing for the command-line options and input scripts: the whole text must be
// one finite decimal number (an optional sign, digits with an optional fraction, an
// optional exponent). Hexadecimal, "inf", "nan" and surrounding blanks are refused.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

namespace eng::sdl {

inline bool isDecimalNumber(const std::string& s) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

inline bool parseNumber(const std::string& s, double& out) {
    if (!isDecimalNumber(s)) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace eng::sdl
