// Perching: which contacts take Zub (ground, wooden posts, blue platforms, in the level
// scene and in the rooms), what perching does at once and 10 ms later, the puff of smoke,
// the trail, and the follower that keeps the ring, orb box and alert with a resting Zub.
#include <limits>

#include "core/engine.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

// The seconds given to the sky room, so that no time limit comes into these tests.
constexpr double kInf = std::numeric_limits<double>::infinity();

class Perching : public PlayTest {
protected:
    // Any name other than "game" enters the sky room. On return Zub rests on its first perch,
    // which the drags of the tests need, since a flying Zub can't be grabbed.
    zub::PlayScene& ready(const std::string& kind) {
        if (kind == "game") enterLevel("M", 1);
        else enterRoom("skyRoom", "M", {1, kInf, {}});
        settle();
        return play();
    }
    /// Launches Zub with a tiny drag and puts it at (x, y) before the next physics step,
    /// so the step's contacts see Zub exactly there, at rest.
    void flyFrom(double x, double y) {
        // The drag has to come before the placing: it grabs Zub where it rests and brings it into
        // the launched state, in which a contact can perch it.
        dragZubTo(play().playState().zub.node->x, play().playState().zub.node->y - 1);
        placeZub(x, y);
    }
};

// Heights are counted upwards from the perch line while y grows downwards, so 31 places Zub at
// line - 31, higher than 30 does.
struct PerchCase {
    const char* scene;
    const char* perch;
    double x;
    double aboveLine;  ///< Zub's y = the perch line - this
    bool perches;
};

// The rows enclose each limit from both sides. Ground takes Zub at 31 but not at 30 in both
// scenes. A post takes it at 28.5 but not at 28 in the level, and at 30 but not at 29 in the sky
// room.
TEST_F(Perching, ThresholdsOfGroundAndPosts) {
    const PerchCase cases[] = {
        {"game", "groundB", 480, 31, true},  {"game", "groundB", 480, 30, false},
        {"game", "postA", 590, 28.5, true},  {"game", "postA", 590, 29, true},
        {"game", "postA", 590, 28, false},   {"skyRoom", "groundB", 480, 31, true},
        {"skyRoom", "groundB", 480, 30, false}, {"skyRoom", "postA", 590, 30, true},
        {"skyRoom", "postA", 590, 29, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.perch << " at L - " << c.aboveLine);
        auto& s = ready(c.scene);
        const NodeRef perch = node(c.perch);
        const double line = perchLine(perch);
        flyFrom(c.x, line - c.aboveLine);
        // One frame runs the physics step whose contact decides; the move onto the perch comes a
        // frame later.
        frames(1);
        EXPECT_EQ(s.playState().state.lastPerch == perch, c.perches);
        EXPECT_EQ(!s.playState().state.isLaunched, c.perches);
        if (c.perches) {
            frames(1);  // the 10 ms step
            // Zub ends 30 above the line whatever the height of the contact: from 31 it moves 1
            // down, from 28.5 it moves 1.5 up.
            EXPECT_NEAR(s.playState().zub.node->y, line - 30, 1e-9);
            EXPECT_TRUE(s.playState().zub.tempJoint);
        }
    }
}

// A row varies one condition of the blue platform rule: the height over the line, the distance to
// the side limits, or the blue power, which lets Zub fall through.
struct BlueCase {
    const char* name;
    const char* scene;
    double width;      ///< the box width the rule reads (the body keeps its 100)
    double x;          ///< Zub's x
    double aboveLine;  ///< Zub's y = the line - this (negative: below the line)
    bool bluePower;
    bool perches;
};

// With a width of 40 the side limits lie at x 280 and 360. The level asks for a margin somewhere
// between 0.05 and 0.15, so it refuses 359.95 and accepts 359.85. The room accepts 359.95 and, on
// the left, 280.05.
TEST_F(Perching, BluePlatformsTakeZubFromAboveOnly) {
    const BlueCase cases[] = {
        {"in the band, no power", "game", 100, 320, 28, false, true},
        {"in the band, blue power", "game", 100, 320, 28, true, false},
        {"0.05 inside the edge, level margin", "game", 40, 359.95, 28, false, false},
        {"0.05 inside the edge, room margin", "skyRoom", 40, 359.95, 28, false, true},
        {"0.15 inside the edge, level margin", "game", 40, 359.85, 28, false, true},
        {"0.05 inside the left edge, room", "skyRoom", 40, 280.05, 28, false, true},
        {"centre below the line", "game", 100, 320, -12, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = ready(c.scene);
        const NodeRef blue = node("blueA");
        // Only the displayed width shrinks. The body still reaches beyond the limits, so a contact
        // happens at 359.95 and it is the rule, not a miss, that refuses Zub.
        blue->setWidth(c.width);
        const double line = perchLine(blue);
        zub::PlayArrange::state(s).hasBluePower = false;
        flyFrom(c.x, line - c.aboveLine);
        // The power is set after the launch, so only the contact of the next step sees it.
        zub::PlayArrange::state(s).hasBluePower = c.bluePower;
        frames(1);
        EXPECT_EQ(s.playState().state.lastPerch == blue, c.perches);
    }
}

TEST_F(Perching, RisingIntoABluePlatformPassesThrough) {
    // Below the line the contact is passed, so Zub rises through the platform; once its
    // centre is in the band above the line it lands on top, unless it has the blue power.
    for (const bool bluePower : {false, true}) {
        SCOPED_TRACE(bluePower ? "blue power" : "no power");
        auto& s = ready("game");
        const NodeRef blue = node("blueA");
        const double line = perchLine(blue);
        placeZub(320, line + 45);
        zub::PlayArrange::state(s).hasBluePower = bluePower;
        dragZubTo(320, line + 45 - 420);  // straight up, hard
        double lowest = s.playState().zub.node->y;
        for (int i = 0; i < 6; ++i) {
            frames(1);
            lowest = std::max<double>(lowest, s.playState().zub.node->y);
        }
        EXPECT_LT(s.playState().zub.node->y, line) << "Zub is above the platform, not stopped under it";
        EXPECT_LE(lowest, line + 45) << "and never bounced back down";
        EXPECT_EQ(s.playState().state.lastPerch == blue, !bluePower);
        if (!bluePower) {
            EXPECT_DOUBLE_EQ(s.playState().zub.node->y, line - 30);
        }
    }
}

// At line - 60, adding the height of 58 gives line - 2, so Zub is wholly above the line and
// outside the usual band. Only the raised shape of this platform makes a contact possible there,
// and it still has to perch.
TEST_F(Perching, HighAboveTheLineABlueContactPerches) {
    auto& s = ready("game");
    const NodeRef blue = node("blueHigh");  // its shape stands 40 above its line
    const double line = perchLine(blue);
    flyFrom(320, line - 60);  // y + height (58) < the line
    frames(1);
    EXPECT_EQ(s.playState().state.lastPerch, blue);
}

TEST_F(Perching, WhatPerchingDoesAtOnceAndTenMillisecondsLater) {
    auto& s = ready("game");
    const NodeRef perch = node("groundB");
    const double line = perchLine(perch);
    dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 1);
    // Any angle other than 0 would do; it shows that the later step turns Zub upright.
    s.playState().zub.node->rotation = 77;
    // 35 above the line is beyond the ground's limit of 30, so the contact perches, and the later
    // step then has 5 units to lower Zub.
    placeZub(470, line - 35);
    // The powers and the pending send back are set by hand, so finding them cleared after one
    // frame can only be the work of the perching.
    zub::PlayArrange::state(s).hasRedPower = zub::PlayArrange::state(s).hasYellowPower = true;
    zub::PlayArrange::state(s).isSendBackPending = true;
    frames(1);
    // At once: P1, P3, P5 - P7.
    EXPECT_FALSE(s.playState().state.isSendBackPending);
    EXPECT_FALSE(s.playState().zub.trail->isEmitting());
    EXPECT_FALSE(s.playState().state.hasRedPower || s.playState().state.hasYellowPower || s.playState().state.hasBluePower);
    EXPECT_FALSE(s.playState().state.isLaunched);
    EXPECT_TRUE(s.playState().zub.node->touchListener);
    EXPECT_EQ(s.playState().state.lastPerch, perch);
    EXPECT_FALSE(s.playState().zub.tempJoint) << "the weld comes with the 10 ms step";
    // The position is read between the two stages, to check that the later step corrects the
    // height but keeps the x of the contact.
    const double contactX = s.playState().zub.node->x;
    frames(1);
    // The plain animation without a colour suffix, as the powers were taken away at the contact.
    EXPECT_EQ(s.playState().zub.node->sequence(), "wait");
    EXPECT_DOUBLE_EQ(s.playState().zub.node->rotation, 0);
    EXPECT_NEAR(s.playState().zub.node->x, contactX, 0.5) << "at the contact point's x";
    EXPECT_DOUBLE_EQ(s.playState().zub.node->y, line - 30);
    EXPECT_TRUE(s.playState().zub.tempJoint);
    EXPECT_TRUE(s.playState().zub.MFOrbBox->isVisible) << "the orbs wait above a resting Zub";
    for (const NodeRef& orb : s.playState().zub.orbObject) EXPECT_TRUE(orb->isVisible);
    // Welded, Zub stays where it stands.
    frames(120);
    EXPECT_NEAR(s.playState().zub.node->y, line - 30, 0.05);
    EXPECT_NEAR(s.playState().zub.node->x, contactX, 0.5);
}

TEST_F(Perching, PerchingAgainOnTheSamePerchOnlyStopsTheTrailAndTheSendBack) {
    auto& s = ready("game");
    // The perch Zub already rests on. It equals the last perch, which is what makes the second
    // perching a repeat.
    const NodeRef perch = s.playState().state.lastPerch;
    const double x = s.playState().zub.node->x, y = s.playState().zub.node->y;
    zub::PlayArrange::state(s).hasBluePower = true;
    zub::PlayArrange::state(s).isSendBackPending = true;
    s.playState().zub.trail->start();
    // A puff adds five children to the view, so an unchanged count shows that none was made.
    const int children = s.view().numChildren();
    // Called directly instead of through a contact, with an x 40 units off. If the repeat were
    // handled like a new perch, Zub would move there.
    s.reset(perch, x + 40);
    // Two frames leave room for the 10 ms step, so a late move or puff would show up below.
    frames(2);
    EXPECT_FALSE(s.playState().zub.trail->isEmitting());
    EXPECT_FALSE(s.playState().state.isSendBackPending);
    EXPECT_TRUE(s.playState().state.hasBluePower) << "the powers stay";
    EXPECT_DOUBLE_EQ(s.playState().zub.node->x, x);
    EXPECT_DOUBLE_EQ(s.playState().zub.node->y, y);
    EXPECT_EQ(s.view().numChildren(), children) << "no puff of smoke";
}

TEST_F(Perching, ThePuffOfSmoke) {
    auto& s = ready("game");
    // Leftovers of the first puff would be removed while this test counts, which would spoil the
    // count and the child positions.
    frames(120);  // the first perching's puff is over
    const int before = s.view().numChildren();
    const eng::Vec2 at{s.playState().zub.node->x, s.playState().zub.node->y};
    s.smokeShow();
    const NodeRef ring = s.playState().zub.MFblueRing;
    EXPECT_FALSE(ring->isVisible);
    // One smoke image and four circles, added at the end of the view in this order; the index
    // arithmetic below depends on it.
    ASSERT_EQ(s.view().numChildren(), before + 5);
    auto* smoke = dynamic_cast<eng::Image*>(s.view().child(before));
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->path(), "images/MFSmoke.png");
    EXPECT_DOUBLE_EQ(smoke->width(), 112);
    EXPECT_DOUBLE_EQ(smoke->height(), 108.8);
    EXPECT_DOUBLE_EQ(smoke->x, at.x);
    // References are kept because the objects are removed at the end of the puff. A plain pointer
    // would then dangle, while a reference turns false.
    const eng::Ref<eng::DisplayObject> smokeRef = smoke->ref();
    std::vector<eng::Ref<eng::DisplayObject>> puffs;
    for (int i = 1; i <= 4; ++i) {
        auto* c = dynamic_cast<eng::Circle*>(s.view().child(before + i));
        ASSERT_TRUE(c);
        EXPECT_DOUBLE_EQ(c->radius, 8);
        puffs.push_back(c->ref());
    }
    ms(400);
    EXPECT_NEAR(smokeRef->rotation, 180, 1e-9);
    ms(200);
    // The end points in the order the circles were created: the right pair first, then the left,
    // the upper one first in each.
    const eng::Vec2 offsets[] = {{100, -50}, {100, 50}, {-100, -50}, {-100, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(puffs[i]->x, at.x + offsets[i].x, 1e-6);
        EXPECT_NEAR(puffs[i]->y, at.y + offsets[i].y, 1e-6);
        EXPECT_NEAR(puffs[i]->alpha, 0, 1e-9);
    }
    EXPECT_FALSE(ring->isVisible);
    ms(60);  // 650 ms
    EXPECT_FALSE(smokeRef);
    for (const auto& p : puffs) EXPECT_FALSE(p);
    EXPECT_TRUE(ring->isVisible);
    // Once the smoke is gone the ring comes back with a transition of its own, which has to be
    // finished about half a second later.
    ms(510);
    EXPECT_DOUBLE_EQ(ring->alpha, 1);
    EXPECT_DOUBLE_EQ(ring->xScale, 2);
}

// Both scenes stop emitting when Zub perches. In the level the particles already in the air live
// on, in the sky room they are removed at once.
TEST_F(Perching, TheTrailStopsInTheLevelAndVanishesInTheRooms) {
    struct Case {
        const char* scene;
        bool particlesStay;
    };
    for (const Case c : {Case{"game", true}, Case{"skyRoom", false}}) {
        SCOPED_TRACE(c.scene);
        auto& s = ready(c.scene);
        dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 300);
        // A short flight, so that the trail has live particles; without them the check after
        // landing would prove nothing in the sky room.
        frames(20);
        auto* field = dynamic_cast<eng::particles::ParticleField*>(s.playState().zub.trail->node().get());
        ASSERT_TRUE(field);
        EXPECT_GT(field->liveCount(), 0u);
        settle();
        EXPECT_FALSE(s.playState().zub.trail->isEmitting());
        EXPECT_EQ(field->liveCount() > 0, c.particlesStay);
    }
}

TEST_F(Perching, TheFollowerKeepsRingBoxAndAlertWithARestingZub) {
    auto& s = ready("game");
    const NodeRef ring = s.playState().zub.MFblueRing, box = s.playState().zub.MFOrbBox, alert = s.playState().zub.SwampAlert;
    const NodeRef big = s.playState().MFbigRedRing;
    const double ringTurn = ring->rotation, bigTurn = big->rotation;
    // Over ten frames the ring turns 40 degrees and the big ring 10, that is 4 and 1 a frame.
    frames(10);
    EXPECT_NEAR(ring->rotation - ringTurn, 40, 1e-9);
    EXPECT_NEAR(big->rotation - bigTurn, 10, 1e-9);
    EXPECT_DOUBLE_EQ(ring->x, s.playState().zub.node->x);
    EXPECT_DOUBLE_EQ(ring->y, s.playState().zub.node->y);
    EXPECT_DOUBLE_EQ(box->x, s.playState().zub.node->x);
    EXPECT_DOUBLE_EQ(box->y, s.playState().zub.node->y - 110);
    EXPECT_FALSE(alert->isVisible) << "10 or more seconds left";
    // The alert shows below 10 seconds, so 9 is the first whole number that brings it up.
    zub::PlayArrange::clock(s).secondsLeft = 9;
    frames(1);
    EXPECT_TRUE(alert->isVisible);
    EXPECT_DOUBLE_EQ(alert->x, s.playState().zub.node->x + 35);
    EXPECT_DOUBLE_EQ(alert->y, s.playState().zub.node->y - 80);
    // A drag hides it; in flight nothing follows but the ring's turn.
    const eng::Vec2 from = toContent(s.playState().zub.node->x, s.playState().zub.node->y);
    // The touch is sent phase by phase instead of with the drag helper, so the state can be
    // checked while the finger is still down.
    e().touch.dispatch({eng::Phase::Began, from.x, from.y});
    e().touch.dispatch({eng::Phase::Moved, from.x, from.y - 60});
    EXPECT_FALSE(alert->isVisible);
    EXPECT_FALSE(box->isVisible);
    EXPECT_DOUBLE_EQ(box->x, -2000);
    e().touch.dispatch({eng::Phase::Ended, from.x, from.y - 60});
    // A follower still at work in flight would bring the box back from -2000 to Zub in this frame,
    // and show the alert again as 9 seconds remain.
    frames(1);
    EXPECT_DOUBLE_EQ(box->x, -2000);
    EXPECT_FALSE(alert->isVisible);
}

TEST_F(Perching, TheFollowerReachesZubAndItsRingUntilEachIsRemoved) {
    auto& s = ready("game");
    zub::Zub& z = zub::PlayArrange::zub(s);
    const NodeRef ring = z.MFblueRing;
    ASSERT_TRUE(ring);
    ASSERT_EQ(z.nodeNow(), z.node.get());
    const double turned = ring->rotation;
    frames(1);
    EXPECT_DOUBLE_EQ(ring->rotation, turned + 4) << "the ring turns every frame";
    EXPECT_DOUBLE_EQ(ring->x, z.node->x) << "and stands with Zub at rest";
    // The ring taken away by the scene's own way: the follower no longer reaches it.
    z.removeRingAndOrbBox(false);
    frames(2);
    EXPECT_FALSE(ring);
    EXPECT_FALSE(z.MFblueRing);
    // Zub's node removed by hand, not through removeNode: the follower sees it gone too.
    z.node->removeSelf();
    EXPECT_EQ(z.nodeNow(), nullptr);
    EXPECT_FALSE(z.node);
    frames(2);
}

}  // namespace
}  // namespace play_testing
