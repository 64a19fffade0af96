#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/geometry.h"
#include "particles/directions.h"

// The table and its series against std::cos and std::sin, over ranges the particle
// sources launch within: a narrow fan, a whole turn, two turns, one far from 0, a single
// angle, and one too wide for the table.
TEST(DirectionsTest, CosineAndSineMatchTheLibraryToTheLastPlaces) {
    struct Case {
        double lo, hi;  // radians
    };
    const double deg = eng::kPi / 180;
    const Case cases[] = {
        {80 * deg, 100 * deg}, {-90 * deg, 270 * deg}, {-2 * eng::kPi, 2 * eng::kPi},
        {1e4 * deg, 1e4 * deg + 30 * deg}, {45 * deg, 45 * deg}, {0, 10 * eng::kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi);
        eng::particles::Directions d;
        d.cover(c.lo, c.hi);
        double worst = 0;
        for (int i = 0; i <= 5000; ++i) {
            const double a = c.lo + (c.hi - c.lo) * (i / 5000.0);
            const auto [cs, sn] = d.at(a);
            worst = std::max({worst, std::abs(cs - std::cos(a)), std::abs(sn - std::sin(a))});
        }
        EXPECT_LE(worst, 4.5e-16);  // two units in the last place of a value near 1
        // The same angles given as fractions of the range, both ends and the steps between
        // nodes included (every 997th fraction meets each node at another place).
        constexpr std::uint32_t kLast = (1u << eng::particles::Directions::kFractionBits) - 1;
        worst = 0;
        for (std::uint32_t u = 0;; u = std::min(kLast, u + 997)) {
            const double a = c.lo + (c.hi - c.lo) * (u * 0x1.0p-21);
            const auto [cs, sn] = d.atFraction(u);
            worst = std::max({worst, std::abs(cs - std::cos(a)), std::abs(sn - std::sin(a))});
            if (u == kLast) break;
        }
        EXPECT_LE(worst, 1e-15 * (1 + std::abs(c.lo)));  // the angle itself rounds with the size of lo
    }
}
