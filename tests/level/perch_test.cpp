// The perch convention: a radius-29 Zub falling onto a ground, a wooden post and a blue
// platform meets each perch's rule at its first contact, whatever its speed. The rules
// compare the raw node values the runtime reports (perch line L = y - height) with Zub's
// position, so this proves the documents' convention: a node's y is its box's bottom edge,
// and each perch's body stands a little off the drawn top (bodyOffsetY in perches.json).
#include <gtest/gtest.h>

#include "core/shapes.h"
#include "level/level_fixture.h"

namespace {

using eng::level::Node;
using eng::physics::BodyDef;
using eng::physics::BodyType;

class PerchTest : public testing_support::LevelTest {};

struct FirstContact {
    bool seen = false;
    double zubX = 0, zubY = 0;
};

TEST_F(PerchTest, EachPerchRuleHoldsAtTheFirstContactAtEverySpeed) {
    const auto level = load("maps/perches.json");
    ASSERT_TRUE(level.ok()) << level.error();
    struct Perch {
        const char* name;
        // The contact rule that perches a falling Zub, with L the perch line.
        bool (*perches)(double zubY, double L);
    };
    const Perch perches[] = {
        {"ground", [](double y, double L) { return y + 30 < L; }},
        {"post", [](double y, double L) { return y + 28 < L; }},
        // A blue platform: no pass from below (y - 10 > L), and the settle band (y > L - 28.8).
        {"blue", [](double y, double L) { return !(y - 10 > L) && y > L - 29 + 0.2; }},
    };
    const double speeds[] = {0, 150, 400, 900, 1600, 2500, 4000};  // downward, content units per second
    for (const Perch& p : perches) {
        eng::level::Node& perch = *level.root->findByName(p.name);
        const double L = perch.y - perch.height();
        for (double v : speeds) {
            SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(v));
            // Zub as a launch makes it, with the flight settings, 80 units above the line.
            auto zub = eng::newCircle(nullptr, perch.x, L - 110, 29);
            auto body = world.addBody(*zub, BodyDef::circle(BodyType::Dynamic, 29, {0.9, 0.5, 0.6}));
            body.setLinearDamping(0.5);
            body.setAngularDamping(0.1);
            body.setBullet(true);
            body.setLinearVelocity(0, v);
            FirstContact first;
            world.addPreCollisionListener(*zub, [&](eng::physics::PreCollisionEvent& e) {
                if (first.seen || e.other.get() != &perch) return;
                first = {true, zub->x, zub->y};
            });
            for (int i = 0; i < 120 && !first.seen; ++i) frames(1);
            ASSERT_TRUE(first.seen);
            EXPECT_TRUE(p.perches(first.zubY, L)) << "Zub's y " << first.zubY << ", L " << L;
            if (std::string(p.name) == "blue") {
                EXPECT_GT(first.zubX, perch.x - perch.width() + 0.1);
                EXPECT_LT(first.zubX, perch.x + perch.width() - 0.1);
            }
            zub->removeSelf();
        }
    }
}

TEST_F(PerchTest, ZubRisingIntoABluePlatformPassesFromBelow) {
    const auto level = load("maps/perches.json");
    ASSERT_TRUE(level.ok()) << level.error();
    Node& blue = *level.root->findByName("blue");
    const double L = blue.y - blue.height();
    for (double v : {300.0, 900.0, 2000.0}) {
        SCOPED_TRACE(v);
        auto zub = eng::newCircle(nullptr, blue.x, blue.y + 60, 29);
        auto body = world.addBody(*zub, BodyDef::circle(BodyType::Dynamic, 29, {0.9, 0.5, 0.6}));
        body.setBullet(true);
        body.setLinearVelocity(0, -v);
        FirstContact first;
        world.addPreCollisionListener(*zub, [&](eng::physics::PreCollisionEvent& e) {
            if (!first.seen && e.other.get() == &blue) first = {true, zub->x, zub->y};
        });
        for (int i = 0; i < 60 && !first.seen; ++i) frames(1);
        ASSERT_TRUE(first.seen);
        EXPECT_GT(first.zubY - 10, L);
        zub->removeSelf();
    }
}

}  // namespace
