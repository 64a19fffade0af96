// Boost arrows measured: Zub is thrown at an arrow of the level kit (the measuring levels
// of tests/fixtures/arrows, written by make_arrows.py: one arrow pointing up, right, down
// or up-right, and a sky room with the upward one) at a player's speeds, from behind its
// tail, head-on at its tip and from across, and the flight that follows is measured: the
// arrow's pulls and knocks, the speed and heading Zub leaves with, how high it climbs and
// how far it carries in the next second. The table is printed, as docs/levels.md gives
// it (run with --gtest_filter='ArrowMeasure.*'), and the checks keep those numbers true.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Published/sheet_modules.h"
#include "play/angle.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTouch = 29 + 20;  ///< Zub's centre from the arrow's when they touch

struct Throw {
    std::string code;  ///< "C1" .. "C4", "C1-2" (the sky room)
    double from;       ///< where Zub comes from: compass degrees from the arrow's heading (180: behind its tail)
    double speed;      ///< units/s toward the arrow's centre
};

struct Flight {
    int pulls = 0, knocks = 0;  ///< impulses toward the arrow's centre / along the heading
    double heldMs = 0;          ///< from the first impulse to leaving the arrow
    double exitSpeed = 0;       ///< units/s as Zub leaves
    double exitHeading = 0;     ///< compass degrees
    double rise = 0;            ///< highest point above where it left, in the next second
    bool left = false;          ///< Zub left the arrow within 3 s
    bool wall = false;          ///< it met a wall in that second (rise and carry are cut short)
};

class ArrowMeasure : public PlayTest {
protected:
    ArrowMeasure() {
        e().files.resourceRoot = resourceRootWithLevels("tests/fixtures/arrows/levels");
        zub::Published::registerSheetModules();  // the kit's levels draw from the packed sheet
    }

    Flight fly(const Throw& t) {
        e().scenes().gotoScene("levelselect", {eng::Effect::None, 0, {}});  // so the next entry builds afresh
        frames(1);
        const int level = std::stoi(t.code.substr(1));
        if (t.code.find('-') != std::string::npos)
            enterRoom("skyRoom", "C", {level, std::numeric_limits<double>::infinity(), {}});
        else
            enterLevel("C", level);
        settle();
        zub::PlayScene& s = play();
        const NodeRef arrow = node("CastleBoostArrow");
        if (!arrow) return {};
        // A launch, so that Zub leaves its perch with its flight body (the very first drag
        // after the engine starts may come before the scene takes touches: drag again).
        for (int tries = 0; tries < 5 && (s.playState().zub.tempJoint || !s.playState().state.isLaunched); ++tries) {
            dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 200);
            frames(1);
        }
        const double heading = std::fmod(arrow->rotation + 180, 360);
        const double a = (heading + t.from) * kPi / 180;
        const double ux = std::sin(a), uy = -std::cos(a);  // from the arrow toward Zub's start
        const double start = kTouch + 30;
        placeZub(arrow->x + ux * start, arrow->y + uy * start);
        s.world().bodyOf(*s.playState().zub.node).setLinearVelocity(-ux * t.speed, -uy * t.speed);
        const double hx = std::sin(heading * kPi / 180), hy = -std::cos(heading * kPi / 180);
        const std::size_t before = pushes().size();
        Flight f;
        int first = -1;
        double ey = 0;
        for (int frame = 0; frame < 180 && s.playState().zub.node; ++frame) {
            frames(1);
            for (std::size_t i = before + f.pulls + f.knocks; i < pushes().size(); ++i) {
                const zub::Push& p = pushes()[i];
                if (std::abs(p.x - 50 * hx) < 1e-6 && std::abs(p.y - 50 * hy) < 1e-6) ++f.knocks;
                else ++f.pulls;
                if (first < 0) first = frame;
            }
            const double dx = s.playState().zub.node->x - arrow->x, dy = s.playState().zub.node->y - arrow->y;
            const eng::Vec2 v = s.world().bodyOf(*s.playState().zub.node).linearVelocity();
            // Gone: clear of the arrow and moving away from it.
            if (first >= 0 && std::hypot(dx, dy) > kTouch + 1 && v.x * dx + v.y * dy > 0) {
                f.left = true;
                f.heldMs = (frame - first) * 1000.0 / 60;
                f.exitSpeed = std::hypot(v.x, v.y);
                f.exitHeading = zub::angleBetween(0, 0, v.x, v.y);
                ey = s.playState().zub.node->y;
                break;
            }
        }
        for (int i = 0; f.left && i < 60 && s.playState().zub.node; ++i) {
            frames(1);
            if (f.wall) continue;
            f.rise = std::max(f.rise, ey - s.playState().zub.node->y);
            // Within a step's travel of a wall: it has met it, or will before the next frame.
            const double reach = 29 + std::hypot(s.world().bodyOf(*s.playState().zub.node).linearVelocity().x,
                                                 s.world().bodyOf(*s.playState().zub.node).linearVelocity().y) / 60;
            f.wall = s.playState().zub.node->x < reach || s.playState().zub.node->x > 640 - reach || s.playState().zub.node->y < reach;
        }
        return f;
    }
};

/// The compass difference of two headings, 0 to 180.
double turn(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360);
    return d > 180 ? 360 - d : d;
}

TEST_F(ArrowMeasure, EveryWayInSendsZubAlongTheArrowOrThroughIt) {
    std::fprintf(stderr, "doc   from  speed | pulls knocks held_ms exit_speed heading rise\n");
    // The measuring levels and their arrows' headings (make_arrows.py).
    const std::pair<const char*, double> arrows[] = {{"C1", 0}, {"C2", 90}, {"C3", 180}, {"C4", 45}, {"C1-2", 0}};
    for (const auto& [code, heading] : arrows) {
        const bool room = std::string(code) == "C1-2";
        for (double from : {180.0, 135.0, 100.0, 60.0, 0.0}) {
            for (double speed : {300.0, 600.0, 900.0}) {
                SCOPED_TRACE(testing::Message() << code << " from " << from << " at " << speed);
                const Flight f = fly({code, from, speed});
                std::fprintf(stderr, "%-5s %4.0f %6.0f | %3d %3d %7.0f %8.0f %7.0f %6.0f%s\n", code, from, speed,
                             f.pulls, f.knocks, f.heldMs, f.exitSpeed, f.exitHeading, f.rise,
                             f.wall ? "  (a wall)" : "");
                ASSERT_TRUE(f.left) << "the arrow never lets go";
                EXPECT_LE(f.heldMs, 101);
                if (from < 90) {
                    // On the tip's side: one knock back along the heading, about a strong launch.
                    EXPECT_EQ(f.pulls, 0);
                    EXPECT_EQ(f.knocks, 1);
                    EXPECT_GT(f.exitSpeed, 900);
                    EXPECT_LT(f.exitSpeed, 1500);
                    EXPECT_LT(turn(f.exitHeading, heading), from == 0 ? 6 : 30);
                } else if (room) {
                    // A room's arrow pulls once and lets Zub through: its own line, faster.
                    EXPECT_EQ(f.pulls, 1);
                    EXPECT_EQ(f.knocks, 0);
                    EXPECT_GT(f.exitSpeed, speed + 600);
                    EXPECT_LT(f.exitSpeed, speed + 850);
                    EXPECT_LT(turn(f.exitHeading, heading + from + 180), 10);
                } else {
                    // On the tail's side: pulled in and shot out of the tip, straight behind it at
                    // more than twice the strongest launch (1453 units/s).
                    EXPECT_GE(f.pulls, 2);
                    EXPECT_LE(f.pulls, 4);
                    EXPECT_EQ(f.knocks, 1);
                    EXPECT_GT(f.exitSpeed, from == 180 ? 3200 : 1500);
                    EXPECT_LT(f.exitSpeed, 3500);
                    EXPECT_LT(turn(f.exitHeading, heading), from == 180 ? 3 : from == 135 ? 45 : 70);
                }
            }
        }
    }
}

}  // namespace
}  // namespace play_testing
