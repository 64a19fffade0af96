// The compare of bodies' packed poses with their objects': each walk the machine can run
// (the CPU's fastest and the portable one the other builds use) finds a change of x, y or
// rotation at any place in a list of any length, and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/display.h"
#include "physics/last_pose.h"

namespace {

using eng::physics::LastPose;

struct Poses {
    explicit Poses(std::size_t n) : objects(n), poses(n) {
        for (std::size_t i = 0; i < n; ++i) {
            objects[i] = std::make_shared<eng::DisplayObject>();
            objects[i]->x = 10.0 * double(i);
            objects[i]->y = -3.5 * double(i);
            objects[i]->rotation = double(i);
            poses[i].object = objects[i].get();
            poses[i].take(*objects[i]);
        }
    }
    std::vector<std::shared_ptr<eng::DisplayObject>> objects;
    std::vector<LastPose> poses;
};

TEST(LastPoseWalk, FindsAMoveOrTurnAnywhereAndNothingElse) {
    const struct {
        const char* name;
        LastPose::Walk walk;
    } walks[] = {{"the CPU's", LastPose::walk()}, {"portable", LastPose::portableWalk()}};
    const struct {
        const char* what;
        void (*change)(eng::DisplayObject&);
        bool differs;
    } changes[] = {
        {"moved along x", [](eng::DisplayObject& o) { o.x += 0.25; }, true},
        {"moved along y by one step", [](eng::DisplayObject& o) { o.y = std::nextafter(o.y, 1e9); }, true},
        {"turned", [](eng::DisplayObject& o) { o.rotation += 90; }, true},
        {"x not a number", [](eng::DisplayObject& o) { o.x = std::numeric_limits<double>::quiet_NaN(); }, true},
        {"scaled and faded", [](eng::DisplayObject& o) { o.xScale = 2; o.yScale = 3; o.alpha = 0.5; }, false},
        {"x of 0 made -0 (others left alone)", [](eng::DisplayObject& o) { o.x = o.x == 0 ? -0.0 : o.x; }, false},
    };
    for (const auto& w : walks) {
        SCOPED_TRACE(w.name);
        for (const std::size_t n : {1u, 3u, 8u, 9u, 16u, 23u}) {
            {
                Poses all(n);
                EXPECT_FALSE(w.walk(all.poses.data(), n)) << n << " poses as taken";
                EXPECT_FALSE(w.walk(all.poses.data(), 0)) << "none";
            }
            for (std::size_t at = 0; at < n; ++at)
                for (const auto& c : changes) {
                    SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(at) + " of " + std::to_string(n));
                    Poses all(n);
                    c.change(*all.objects[at]);
                    EXPECT_EQ(w.walk(all.poses.data(), n), c.differs);
                    EXPECT_EQ(all.poses[at].differs(), c.differs);
                    // Taken again, the pose matches, except a NaN's, which never does.
                    all.poses[at].take(*all.objects[at]);
                    EXPECT_EQ(w.walk(all.poses.data(), n), std::isnan(all.objects[at]->x));
                }
        }
    }
}

}  // namespace
