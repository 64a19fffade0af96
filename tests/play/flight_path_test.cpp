// The flight path drops a dot when Zub has travelled the spacing from the last one, by the
// exact distance, also right at the spacing and for travel no distance can measure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/shapes.h"
#include "engine/engine_fixture.h"
#include "play/flight_path.h"

namespace {

using testing_support::EngineTest;
using zub::FlightPath;

class FlightPathTest : public EngineTest {};

TEST_F(FlightPathTest, ADotDropsOnceTheTravelReachesTheSpacing) {
    constexpr double s = FlightPath::kSpacing;
    const double below = std::nextafter(s, 0.0);
    struct Case {
        const char* what;
        eng::Vec2 step;
    };
    const Case cases[] = {
        {"still", {0, 0}},
        {"half the spacing", {s / 2, 0}},
        {"just below, along x", {below, 0}},
        {"the spacing, along y", {0, s}},
        {"just below, aslant", {below * std::sqrt(0.5), below * std::sqrt(0.5)}},
        {"the spacing, aslant", {s * 0.6, s * 0.8}},
        {"just over, aslant", {std::nextafter(s * 0.6, s), s * 0.8}},
        {"backwards", {-s, -1}},
        {"far", {1e200, 1e200}},
        {"a NaN", {std::nan(""), 0}},
        {"an infinity", {std::numeric_limits<double>::infinity(), 0}},
    };
    auto group = eng::newGroup(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlightPath path;
        path.start(*group);
        path.follow({100, 100});
        ASSERT_EQ(path.dotCount(), 1);
        path.follow({100 + c.step.x, 100 + c.step.y});
        const double dx = (100 + c.step.x) - 100, dy = (100 + c.step.y) - 100;
        const int expected = std::hypot(dx, dy) < s ? 1 : 2;
        EXPECT_EQ(path.dotCount(), expected);
        path.clear();
    }
}

}  // namespace
