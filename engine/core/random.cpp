/*
 * Maps raw 32-bit generator output to integer ranges and fractions, and hands out increasing owner
 * ids from 1.
 */
#include "core/random.h"

#include <atomic>

#include "core/clock.h"

namespace eng {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The 64-bit span holds even the full int range, 2^32. For a span of 6, the top 4 raw values
    // are redrawn.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection sampling keeps the draw uniform.
    const std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t v;
    do {
        v = gen_();
    } while (v >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
}

double Random::unit() { return static_cast<double>(gen_()) / 4294967296.0; }

OwnerId newOwnerId() {
    static std::atomic<OwnerId> next{1};
    return next++;
}

}  // namespace eng
