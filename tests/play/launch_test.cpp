// Zub's control: the drag that aims, the release that launches with a force taken from the
// drag vector, the blue impulse, the sounds, the jump markers and the room variants.
#include <cmath>
#include <limits>

#include "libs/databox.h"
#include "libs/sounds.h"
#include "play/angle.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

using zub::Push;
constexpr double kInf = std::numeric_limits<double>::infinity();

class Launch : public PlayTest {
protected:
    /// Enters the scene of `kind` ("game", "skyRoom", "bossRoom") on its fixture and waits
    /// until Zub rests on its first perch.
    zub::PlayScene& ready(const std::string& kind) {
        if (kind == "game") enterLevel("M", 1);
        if (kind == "skyRoom") enterRoom("skyRoom", "M", {1, kInf, {}});
        if (kind == "bossRoom") enterRoom("bossRoom", "M", {24, 30, {1, 1, 1}});
        settle();
        return play();
    }
    /// A release at (dx, dy) from Zub; returns what the launch asked of the physics layer.
    Push release(double dx, double dy) {
        const std::size_t before = pushes().size();
        dragZubTo(play().playState().zub.node->x + dx, play().playState().zub.node->y + dy);
        EXPECT_EQ(pushes().size(), before + 1) << "one push per launch";
        return pushes().empty() ? Push{} : pushes().back();
    }
};

struct ForceCase {
    const char* scene;
    double dx, dy;
    bool blue;
    Push expected;
};

TEST_F(Launch, TheDragVectorGivesTheForce) {
    const ForceCase cases[] = {
        {"game", 0, -500, false, {Push::Kind::Force, 0, -325}},          // 0.65 above 480
        {"game", 0, -480, false, {Push::Kind::Force, 0, -480}},          // exactly 480: full force
        {"game", 0, -700, false, {Push::Kind::Force, 0, -455}},          // exactly 700: 0.65
        {"game", 0, -701, false, {Push::Kind::Force, 0, -701 * 0.43}},   // above 700: 0.43
        {"game", 600, 100, false, {Push::Kind::Force, 600, 100}},        // only the vertical distance counts
        {"game", 100, 600, false, {Push::Kind::Force, 65, 390}},         // downward drags too
        {"game", 0, -900, true, {Push::Kind::Impulse, 0, -90}},          // blue: 0.1, no long-drag factor
        {"skyRoom", 0, -800, false, {Push::Kind::Force, 0, -800}},       // rooms: never a long-drag factor
        {"bossRoom", 0, -800, false, {Push::Kind::Force, 0, -800}},
        {"bossRoom", 300, -700, true, {Push::Kind::Impulse, 30, -70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " drag (" << c.dx << ", " << c.dy << ")");
        ready(c.scene);
        zub::PlayArrange::state(play()).hasBluePower = c.blue;
        const Push p = release(c.dx, c.dy);
        EXPECT_EQ(p.kind, c.expected.kind);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);
    }
}

TEST_F(Launch, ThePushMovesZubAsThePhysicsLayerPromises) {
    // A one-step force F gives the momentum F x forcePulse; an impulse I gives I x impulseUnit.
    struct Case {
        double dy;
        bool blue;
    };
    for (const Case c : {Case{-500, false}, Case{-900, true}}) {
        SCOPED_TRACE(c.blue ? "blue impulse" : "force");
        auto& s = ready("game");
        zub::PlayArrange::state(s).hasBluePower = c.blue;
        const Push p = release(0, c.dy);
        eng::physics::Body body = s.world().bodyOf(*s.playState().zub.node);
        ASSERT_TRUE(body);
        frames(1);
        const double mass = body.mass();
        const double h = 1.0 / 60;
        const double momentum = p.kind == Push::Kind::Force ? p.y * s.world().forcePulse() : p.y * s.world().impulseUnit();
        // Box2D: v = (v0 + h (g + F / m)) / (1 + h c), in metres per second; content = metres x 60.
        const double expected = (momentum / mass + h * 9.8) / (1 + h * body.linearDamping()) * 60;
        EXPECT_NEAR(body.linearVelocity().y, expected, std::abs(expected) * 0.01);
        EXPECT_NEAR(body.linearVelocity().x, 0, 1e-6);
        EXPECT_LT(s.playState().zub.node->y, s.playState().state.launchY) << "Zub flies up";
    }
}

TEST_F(Launch, FirstLaunchThenLaunchAndMarkersFromTheEnd) {
    auto& s = ready("game");
    ASSERT_EQ(s.playState().jumpObject.size(), 3u);
    const NodeRef first = s.playState().jumpObject[0], second = s.playState().jumpObject[1], third = s.playState().jumpObject[2];
    // The scene decoded its effects when it was built: no launch decodes inside a frame.
    EXPECT_TRUE(zub::sounds().isCached("first_launch") && zub::sounds().isCached("launch"));
    release(0, -100);
    EXPECT_TRUE((zub::sounds().playCount("first_launch") > 0));
    EXPECT_FALSE((zub::sounds().playCount("launch") > 0));
    EXPECT_FALSE(s.playState().state.isFirstLaunch);
    EXPECT_FALSE(third) << "the last marker goes first";
    EXPECT_TRUE(first && second);
    settle();
    release(0, -100);
    EXPECT_TRUE((zub::sounds().playCount("launch") > 0));
    EXPECT_FALSE(second);
    settle();
    release(0, -100);
    EXPECT_FALSE(first);
    EXPECT_TRUE(s.playState().jumpObject.empty());
    // A release without markers still launches.
    settle();
    release(0, -100);
    EXPECT_TRUE(s.playState().jumpObject.empty());
    EXPECT_FALSE(consoleHas(" #jumpObject = 0")) << "the level scene prints no marker count";
}

TEST_F(Launch, RoomsLaunchWithoutLimitAndPrintTheMarkerCount) {
    ready("skyRoom");
    const NodeRef stray = node("stray");  // tagged "JUMP" in the room document, without a role there
    for (int i = 0; i < 4; ++i) {
        release(0, -100);
        EXPECT_EQ(consoleCount(" #jumpObject = 0"), i + 1);
        settle();
    }
    EXPECT_TRUE(stray);
    EXPECT_TRUE((zub::sounds().playCount("first_launch") > 0));
    EXPECT_TRUE((zub::sounds().playCount("launch") > 0));
}

TEST_F(Launch, AimingMovesTheRingTurnsZubAndDrawsTheLine) {
    struct Case {
        const char* scene;
        double ringScale;
    };
    for (const Case c : {Case{"game", 2.5}, Case{"skyRoom", 2.2}}) {
        SCOPED_TRACE(c.scene);
        auto& s = ready(c.scene);
        const eng::Vec2 from = toContent(s.playState().zub.node->x, s.playState().zub.node->y);
        const eng::Vec2 finger{from.x + 120, from.y + 90};
        eng::TouchSystem& t = e().touch;
        t.dispatch({eng::Phase::Began, from.x, from.y});
        EXPECT_EQ(s.playState().zub.node->sequence(), "shoot");
        EXPECT_FALSE(s.world().bodyOf(*s.playState().zub.node)) << "no body while aiming";
        t.dispatch({eng::Phase::Moved, finger.x, finger.y});
        const NodeRef ring = s.playState().zub.MFblueRing;
        EXPECT_TRUE(ring->isVisible);
        EXPECT_NEAR(ring->x, from.x + 120, 1e-9);
        EXPECT_NEAR(ring->y, from.y + 90, 1e-9);
        EXPECT_DOUBLE_EQ(ring->xScale, c.ringScale);
        EXPECT_DOUBLE_EQ(ring->alpha, 0.8);
        EXPECT_NEAR(s.playState().zub.node->rotation, zub::angleBetween(0, 0, 120, 90), 1e-9);
        int lines = 0;
        for (const auto& child : s.view().children())
            if (auto* l = dynamic_cast<eng::Line*>(child.get()); l && l->name == "myLine") {
                ++lines;
                EXPECT_DOUBLE_EQ(l->strokeWidth, 15);
                EXPECT_FLOAT_EQ(l->strokeColor.a, 50.0f / 255.0f);
            }
        EXPECT_EQ(lines, 1) << "one aim line, redrawn at every move";
        t.dispatch({eng::Phase::Ended, finger.x, finger.y});
        EXPECT_FALSE(ring->isVisible);
        EXPECT_TRUE(s.world().bodyOf(*s.playState().zub.node));
        EXPECT_FALSE(s.playState().zub.node->touchListener) << "no second launch until Zub perches";
        EXPECT_TRUE(s.playState().state.isLaunched);
        EXPECT_TRUE(s.playState().zub.trail->isEmitting());
        for (const auto& child : s.view().children()) EXPECT_NE(child->name, "myLine");
    }
}

TEST_F(Launch, ATouchThatSlidesOntoZubTakesItsBodyButNeverLaunches) {
    auto& s = ready("game");
    const eng::Vec2 at = toContent(s.playState().zub.node->x, s.playState().zub.node->y);
    eng::TouchSystem& t = e().touch;
    t.dispatch({eng::Phase::Began, at.x + 200, at.y - 200});
    t.dispatch({eng::Phase::Moved, at.x, at.y});
    t.dispatch({eng::Phase::Ended, at.x, at.y});
    EXPECT_TRUE(pushes().empty());
    EXPECT_TRUE(s.playState().state.isLaunched);
    EXPECT_FALSE(s.playState().state.lastPerch);
    EXPECT_FALSE(s.world().bodyOf(*s.playState().zub.node)) << "left without a body until a real drag";
    release(0, -50);  // a drag that begins on Zub still launches
    EXPECT_TRUE(s.world().bodyOf(*s.playState().zub.node));
}

TEST_F(Launch, TheDragHintGoesAtTheFirstTouch) {
    struct Case {
        bool hasM2;
        bool marksSeen;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.hasM2 ? "with M2" : "without M2");
        zub::databox().set("isHelpShown", false);
        if (c.hasM2) zub::databox().set("M2", 0);
        else zub::databox().remove("M2");
        auto& s = ready("game");
        ASSERT_TRUE(s.playState().demo);
        EXPECT_TRUE(s.playState().demo->isVisible);
        release(0, -100);
        EXPECT_FALSE(s.playState().demo->isVisible);
        EXPECT_EQ(zub::databox().getBool("isHelpShown"), c.marksSeen);
    }
    // Seen once, it is hidden from the start.
    auto& s = ready("game");
    EXPECT_FALSE(s.playState().demo->isVisible);
}

}  // namespace
}  // namespace play_testing
