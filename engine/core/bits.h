// The bits of a double and back, for comparing values exactly (NaN and -0 included) and for
// stepping to a neighbouring double, and the power of two at or above a count (for ring
// buffers). Written out rather than taken from <bit> (std::bit_cast, std::bit_ceil), which
// the browser build's standard library lacks.
#pragma once

#include <cstdint>
#include <cstring>

namespace eng {

inline std::uint64_t bitsOf(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline double fromBits(std::uint64_t b) {
    double v = 0;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

/// The smallest power of two at or above n (1 for 0).
inline std::uint64_t powerOfTwoAtLeast(std::uint64_t n) {
    std::uint64_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

}  // namespace eng
