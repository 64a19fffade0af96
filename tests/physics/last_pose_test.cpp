// The search of bodies' packed poses for those that differ from their objects': each one
// the machine can run (the CPU's fastest and the portable one the other builds use) finds
// a change of x, y or rotation at any place in a list of any length, from any place on,
// and nothing else.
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

TEST(LastPoseFind, FindsEachMoveOrTurnAnywhereInOrderAndNothingElse) {
    const struct {
        const char* name;
        LastPose::Find find;
    } finds[] = {{"the CPU's", LastPose::find()}, {"portable", LastPose::portableFind()}};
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
    for (const auto& f : finds) {
        SCOPED_TRACE(f.name);
        for (const std::size_t n : {1u, 3u, 8u, 9u, 16u, 23u}) {
            {
                Poses all(n);
                EXPECT_EQ(f.find(all.poses.data(), 0, n), n) << n << " poses as taken";
                EXPECT_EQ(f.find(all.poses.data(), 0, 0), 0u) << "none";
            }
            for (std::size_t at = 0; at < n; ++at)
                for (const auto& c : changes) {
                    SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(at) + " of " + std::to_string(n));
                    Poses all(n);
                    c.change(*all.objects[at]);
                    const std::size_t found = c.differs ? at : n;
                    EXPECT_EQ(all.poses[at].differs(), c.differs);
                    EXPECT_EQ(f.find(all.poses.data(), 0, n), found);
                    EXPECT_EQ(f.find(all.poses.data(), at, n), found) << "from the pose itself";
                    EXPECT_EQ(f.find(all.poses.data(), at + 1, n), n) << "from the one after";
                    // A second move further on is the next one found, from anywhere after the first.
                    if (c.differs && at + 1 < n) {
                        const std::size_t later = at + 1 + (n - at - 1) * 2 / 3;
                        all.objects[later]->rotation += 1;
                        EXPECT_EQ(f.find(all.poses.data(), 0, n), at);
                        for (std::size_t from = at + 1; from <= later; ++from)
                            EXPECT_EQ(f.find(all.poses.data(), from, n), later) << "from " << from;
                        all.poses[later].take(*all.objects[later]);
                    }
                    // Taken again, the pose matches, except a NaN's, which never does.
                    all.poses[at].take(*all.objects[at]);
                    EXPECT_EQ(f.find(all.poses.data(), 0, n), std::isnan(all.objects[at]->x) ? at : n);
                }
        }
    }
}

}  // namespace
