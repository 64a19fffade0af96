// angleBetween: compass angles with y growing downward, 0 up and clockwise, in [0, 360).
#include <gtest/gtest.h>

#include <cmath>

#include "play/angle.h"

namespace {

struct AngleCase {
    double x2, y2, expected;
};

TEST(AngleBetween, CompassDirectionsFromTheOrigin) {
    const AngleCase cases[] = {
        {0, -10, 0},     // straight up
        {10, -10, 45},   // up and right
        {10, 0, 90},     // right
        {10, 10, 135},   // down and right
        {0, 10, 180},    // down
        {-10, 10, 225},  // down and left
        {-10, 0, 270},   // left
        {-10, -10, 315}, // up and left
        {-1, -1000, 359.94270422},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.x2 << ", " << c.y2 << ")");
        EXPECT_NEAR(zub::angleBetween(0, 0, c.x2, c.y2), c.expected, 1e-6);
    }
}

TEST(AngleBetween, DependsOnlyOnTheDifferenceAndStaysBelow360) {
    EXPECT_NEAR(zub::angleBetween(300, 500, 300, 100), 0, 1e-9);
    EXPECT_NEAR(zub::angleBetween(300, 500, 700, 500), 90, 1e-9);
    // The same point: atan2(0, 0) is 0, so the result is 90.
    EXPECT_NEAR(zub::angleBetween(5, 5, 5, 5), 90, 1e-9);
    for (int deg = 0; deg < 720; deg += 7) {
        const double r = deg * 3.14159265358979323846 / 180.0;
        const double a = zub::angleBetween(0, 0, std::sin(r), -std::cos(r));
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
    }
}

}  // namespace
