// The contact rules that do not perch: green orbs and the big red ring, red and yellow
// obstacles with their powers, portals, boost arrows; and the order of the rules.
#include <cmath>
#include <limits>

#include "libs/sounds.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

using zub::Push;
// The rooms are entered with an endless value here, where a level has a finite countdown, so time
// cannot end a contact test in a room.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each test gets a scene with Zub at rest from ready(), moves Zub onto a named node with
// touchNode() and reads the outcome from the play state, from pushes() or from a NodeRef. A
// NodeRef turns false once its node has left the level, so it has to be taken before the contact
// that may remove the node.
class Contacts : public PlayTest {
protected:
    // Any kind but "game" enters "skyRoom". A second call enters a scene afresh, so references
    // taken from the scene before it must not be used afterwards.
    zub::PlayScene& ready(const std::string& kind, const std::string& chapter = "M") {
        if (kind == "game") enterLevel(chapter, 1);
        else enterRoom("skyRoom", chapter, {1, kInf, {}});
        settle();
        return play();
    }
    // Looks the body up in the current scene's world and dereferences n, so n must still be alive
    // and belong to that scene.
    bool isSensor(const NodeRef& n) { return play().world().bodyOf(*n).isSensor(); }
};

TEST_F(Contacts, GreenOrbsAndTheBigRedRing) {
    for (const char* scene : {"game", "skyRoom"}) {
        SCOPED_TRACE(scene);
        auto& s = ready(scene);
        const bool room = std::string(scene) == "skyRoom";
        const NodeRef big = s.playState().MFbigRedRing;
        ASSERT_TRUE(big);
        for (int i = 1; i <= 4; ++i) {
            const NodeRef green = node("green" + std::to_string(i));
            touchNode("green" + std::to_string(i));
            EXPECT_EQ(s.playState().state.greenCount, i);
            EXPECT_FALSE(green) << "taken orbs leave the level";
            // Comparing with `room` checks both sides at once: the line is printed in the room and
            // is absent in the level.
            EXPECT_EQ(consoleHas("greenOrbCount = " + std::to_string(i)), room);
            // The ring stands after orbs 1 and 2 and is gone after 3. The fourth orb shows that
            // counting goes on without a ring.
            EXPECT_EQ(static_cast<bool>(big), i < 3) << "the third orb removes the ring";
            EXPECT_FALSE(s.playState().MFbigRedRing && i >= 3);
        }
        EXPECT_TRUE((zub::sounds().playCount("green_orb") > 0));
        e().console.clear();
    }
}

TEST_F(Contacts, RedAndYellowGiveWayOncePerEntryWithTheirPower) {
    struct Case {
        const char* first;
        const char* second;
        bool red;            ///< the red power, else the yellow one
        bool firstRemoved;   ///< broken (red) or a guard (yellow); other yellow obstacles stay as sensors
        double above;        ///< Zub's place above the obstacle's reference point
    };
    // The yellow pair appears in both orders, since the two give way differently: "yellowB" stays
    // as a sensor, "SwampGuard" is removed.
    const Case cases[] = {
        {"red1", "red2", true, true, 10},
        {"yellowB", "SwampGuard", false, false, 60},
        {"SwampGuard", "yellowB", false, true, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        auto& s = ready("game");
        const NodeRef first = node(c.first), second = node(c.second);
        // Sets the power directly instead of collecting an orb, so the test depends on the
        // obstacle rule alone.
        auto grant = [&] { (c.red ? zub::PlayArrange::state(s).hasRedPower : zub::PlayArrange::state(s).hasYellowPower) = true; };
        auto given = [&] { return c.red ? s.playState().state.redBroken : s.playState().state.yellowPassed; };
        // y grows downward, so the negative offset puts Zub above the obstacle. The second
        // obstacle is tried here to keep the first untouched for the contact with the power.
        touchNode(c.second, 0, -c.above);  // without the power Zub bounces
        EXPECT_TRUE(second);
        EXPECT_FALSE(isSensor(second));
        grant();
        touchNode(c.first, 0, -c.above);
        EXPECT_EQ(given(), 1);
        EXPECT_EQ(!first, c.firstRemoved);
        if (first) {
            EXPECT_TRUE(isSensor(first));
        }
        // The count stays at 1 although the power is there again. The next case enters the level
        // anew and counts from 0.
        grant();  // even after another orb of the same colour
        touchNode(c.second, 0, -c.above);
        EXPECT_TRUE(second);
        EXPECT_FALSE(isSensor(second));
        EXPECT_EQ(given(), 1);
    }
}

TEST_F(Contacts, PortalsHideTheirExitOutsideTheBonusChapterAndWorkOnce) {
    struct Case {
        const char* chapter;
        bool exitVisible;
    };
    for (const Case c : {Case{"M", false}, Case{"F", true}}) {
        SCOPED_TRACE(c.chapter);
        auto& s = ready("game", c.chapter);
        const NodeRef entry = node("portalEntry1"), exit = node("portalExit1");
        touchNode("portalEntry1");
        EXPECT_TRUE(isSensor(entry));
        EXPECT_EQ(exit->isVisible, c.exitVisible);
        // Taken after the contact and before the next frame: the push comes with the delayed step,
        // not with the contact itself.
        const std::size_t before = pushes().size();
        frames(1);  // the 10 ms step
        EXPECT_EQ(pushes().size(), before + 1);
        EXPECT_EQ(pushes().back(), (Push{Push::Kind::Force, 200, 0})) << "exit tagged RIGHT";
        EXPECT_NEAR(s.playState().zub.node->x, exit->x, 15) << "out of the exit, one step on";
        EXPECT_TRUE(s.playState().state.isLaunched) << "still in flight";
        EXPECT_TRUE(s.playState().zub.trail->isEmitting());
        // The used entry no longer takes Zub.
        touchNode("portalEntry1");
        // Two frames are about 33 ms, well past the 10 ms step, so a second delayed push would
        // have shown by now.
        frames(2);
        EXPECT_EQ(pushes().size(), before + 1);
    }
}

TEST_F(Contacts, ThePortalPushByDirection) {
    struct Case {
        const char* direction;
        Push push;
    };
    // An empty or unknown direction gives the same push as "DOWN".
    const Case cases[] = {
        {"RIGHT", {Push::Kind::Force, 200, 0}}, {"LEFT", {Push::Kind::Force, -350, 0}},
        {"UP", {Push::Kind::Force, 0, -500}},   {"DOWN", {Push::Kind::Force, 0, 200}},
        {"", {Push::Kind::Force, 0, 200}},      {"GROUND", {Push::Kind::Force, 0, 200}},
    };
    auto& s = ready("game");
    const NodeRef exit = node("portalExit2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        // Calls the boost directly, without an entry portal, so one scene serves all the
        // directions although an entry works once.
        s.portalBoost(exit, c.direction);
        frames(1);
        EXPECT_EQ(pushes().back(), c.push);
        EXPECT_TRUE(s.playState().zub.node->isVisible);
        EXPECT_TRUE(s.world().bodyOf(*s.playState().zub.node));
    }
}

struct ArrowCase {
    const char* scene;
    const char* arrow;
    double dx, dy;  ///< Zub relative to the arrow
    bool pulls;     ///< C10a (toward the arrow, passing) or C10b
};

TEST_F(Contacts, BoostArrowsPullFromTheFrontAndPushFromBehind) {
    const ArrowCase cases[] = {
        {"game", "CastleBoostArrow", 0, -50, true},     // rotation 0: faces up
        {"game", "CastleBoostArrow", 0, 50, false},
        {"game", "CastleBoostArrow1", 50, 0, true},     // rotation 90: faces right
        {"game", "CastleBoostArrow1", -50, 0, false},
        {"skyRoom", "CastleBoostArrow", 0, -50, true},
        {"skyRoom", "CastleBoostArrow", 0, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.arrow << " from (" << c.dx << ", " << c.dy << ")");
        auto& s = ready(c.scene);
        const NodeRef arrow = node(c.arrow);
        // A drag of one unit launches Zub, so the arrow meets it in flight. The launch makes a
        // push of its own, which is why `before` is read after it.
        dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 1);
        const std::size_t before = pushes().size();
        touchNode(c.arrow, c.dx, c.dy);
        ASSERT_GE(pushes().size(), before + 1);
        // The first push after the contact is the arrow's; later contacts may add more, hence the
        // "at least" above.
        const Push p = pushes()[before];
        EXPECT_EQ(p.kind, Push::Kind::Impulse);
        if (c.pulls) {
            // The pull is the vector from Zub to the arrow: from (0, -50) it is (0, 50).
            EXPECT_NEAR(p.x, -c.dx, 1e-6);
            EXPECT_NEAR(p.y, -c.dy, 1e-6);
        } else {
            // The push depends on the arrow's rotation and not on Zub's exact place: rotation 0
            // gives (0, 50), rotation 90 gives (-50, 0).
            const double r = arrow->rotation * 3.14159265358979323846 / 180;
            EXPECT_NEAR(p.x, -50 * std::sin(r), 1e-6);
            EXPECT_NEAR(p.y, 50 * std::cos(r), 1e-6);
        }
        const bool room = std::string(c.scene) == "skyRoom";
        EXPECT_EQ(isSensor(arrow), room && c.pulls) << "rooms' arrows pull once";
    }
}

TEST_F(Contacts, ARoomArrowThatPulledRaisesNoFurtherContact) {
    ready("skyRoom");
    touchNode("CastleBoostArrow", 0, -50);
    const std::size_t after = pushes().size();
    // Both sides are tried, so neither the pull nor the push from behind is left after the first
    // pull.
    for (const double dy : {-50.0, 50.0}) {
        touchNode("CastleBoostArrow", 0, dy);
        EXPECT_EQ(pushes().size(), after);
    }
    // A level arrow works on every contact.
    auto& level = ready("game");
    dragZubTo(level.playState().zub.node->x, level.playState().zub.node->y - 1);
    for (int i = 1; i <= 3; ++i) {
        touchNode("CastleBoostArrow", 0, 50);
        // The launch made one push, so contact i brings the total to i + 1.
        EXPECT_EQ(pushes().size(), static_cast<std::size_t>(i) + 1);
    }
}

TEST_F(Contacts, OnceTheLevelIsOverDeadlyNodesTheGatewayAndTheGoalDoNothing) {
    auto& s = ready("game");
    const NodeRef gate = node("gateway");
    const NodeRef dead = node("dead1");
    zub::PlayArrange::state(s).isLevelOver = true;  // over: deadly nodes, the gateway and the goal do nothing more
    touchNode("dead1");
    touchNode("gateway");
    touchNode("goal");
    // 70 frames are about 1170 ms, longer than the second the gateway takes to hand over, so a
    // late change of scene would show too.
    frames(70);
    EXPECT_FALSE(s.world().bodyOf(*dead).isSensor());
    EXPECT_FALSE(s.world().bodyOf(*gate).isSensor());
    EXPECT_FALSE(s.world().isPaused());
    EXPECT_EQ(e().scenes().currentSceneName(), "game");
}

}  // namespace
}  // namespace play_testing
