// Perching: which contacts take Zub (ground, wooden posts, blue platforms, in the level
// scene and in the rooms), what perching does at once and 10 ms later, the puff of smoke,
// the trail, and the follower that keeps the ring, orb box and alert with a resting Zub.
#include <limits>

#include "core/engine.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

class Perching : public PlayTest {
protected:
    zub::PlayScene& ready(const std::string& kind) {
        if (kind == "game") enterLevel("M", 1);
        else enterRoom("skyRoom", "M", {1, kInf, {}});
        settle();
        return play();
    }
    /// Launches Zub with a tiny drag and puts it at (x, y) before the next physics step,
    /// so the step's contacts see Zub exactly there, at rest.
    void flyFrom(double x, double y) {
        dragZubTo(play().zub->x, play().zub->y - 1);
        placeZub(x, y);
    }
};

struct PerchCase {
    const char* scene;
    const char* perch;
    double x;
    double aboveLine;  ///< Zub's y = the perch line - this
    bool perches;
};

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
        frames(1);
        EXPECT_EQ(s.state.lastPerch == perch, c.perches);
        EXPECT_EQ(!s.state.isLaunched, c.perches);
        if (c.perches) {
            frames(1);  // the 10 ms step
            EXPECT_NEAR(s.zub->y, line - 30, 1e-9);
            EXPECT_TRUE(s.zubFields.tempJoint);
        }
    }
}

struct BlueCase {
    const char* name;
    const char* scene;
    double width;      ///< the box width the rule reads (the body keeps its 100)
    double x;          ///< Zub's x
    double aboveLine;  ///< Zub's y = the line - this (negative: below the line)
    bool bluePower;
    bool perches;
};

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
        blue->setWidth(c.width);
        const double line = perchLine(blue);
        s.state.hasBluePower = false;
        flyFrom(c.x, line - c.aboveLine);
        s.state.hasBluePower = c.bluePower;
        frames(1);
        EXPECT_EQ(s.state.lastPerch == blue, c.perches);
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
        s.state.hasBluePower = bluePower;
        dragZubTo(320, line + 45 - 420);  // straight up, hard
        double lowest = s.zub->y;
        for (int i = 0; i < 6; ++i) {
            frames(1);
            lowest = std::max(lowest, s.zub->y);
        }
        EXPECT_LT(s.zub->y, line) << "Zub is above the platform, not stopped under it";
        EXPECT_LE(lowest, line + 45) << "and never bounced back down";
        EXPECT_EQ(s.state.lastPerch == blue, !bluePower);
        if (!bluePower) {
            EXPECT_DOUBLE_EQ(s.zub->y, line - 30);
        }
    }
}

TEST_F(Perching, HighAboveTheLineABlueContactPerches) {
    auto& s = ready("game");
    const NodeRef blue = node("blueHigh");  // its shape stands 40 above its line
    const double line = perchLine(blue);
    flyFrom(320, line - 60);  // y + height (58) < the line
    frames(1);
    EXPECT_EQ(s.state.lastPerch, blue);
}

TEST_F(Perching, WhatPerchingDoesAtOnceAndTenMillisecondsLater) {
    auto& s = ready("game");
    const NodeRef perch = node("groundB");
    const double line = perchLine(perch);
    dragZubTo(s.zub->x, s.zub->y - 1);
    s.zub->rotation = 77;
    placeZub(470, line - 35);
    s.state.hasRedPower = s.state.hasYellowPower = true;
    s.state.isSendBackPending = true;
    frames(1);
    // At once: P1, P3, P5 - P7.
    EXPECT_FALSE(s.state.isSendBackPending);
    EXPECT_FALSE(s.trail->isEmitting());
    EXPECT_FALSE(s.state.hasRedPower || s.state.hasYellowPower || s.state.hasBluePower);
    EXPECT_FALSE(s.state.isLaunched);
    EXPECT_TRUE(s.zub->touchListener);
    EXPECT_EQ(s.state.lastPerch, perch);
    EXPECT_FALSE(s.zubFields.tempJoint) << "the weld comes with the 10 ms step";
    const double contactX = s.zub->x;
    frames(1);
    EXPECT_EQ(s.zub->sequence(), "wait");
    EXPECT_DOUBLE_EQ(s.zub->rotation, 0);
    EXPECT_NEAR(s.zub->x, contactX, 0.5) << "at the contact point's x";
    EXPECT_DOUBLE_EQ(s.zub->y, line - 30);
    EXPECT_TRUE(s.zubFields.tempJoint);
    EXPECT_TRUE(s.zubFields.MFOrbBox->isVisible) << "the orbs wait above a resting Zub";
    for (const NodeRef& orb : s.zubFields.orbObject) EXPECT_TRUE(orb->isVisible);
    // Welded, Zub stays where it stands.
    frames(120);
    EXPECT_NEAR(s.zub->y, line - 30, 0.05);
    EXPECT_NEAR(s.zub->x, contactX, 0.5);
}

TEST_F(Perching, PerchingAgainOnTheSamePerchOnlyStopsTheTrailAndTheSendBack) {
    auto& s = ready("game");
    const NodeRef perch = s.state.lastPerch;
    const double x = s.zub->x, y = s.zub->y;
    s.state.hasBluePower = true;
    s.state.isSendBackPending = true;
    s.trail->start();
    const int children = s.view().numChildren();
    s.reset(perch, x + 40);
    frames(2);
    EXPECT_FALSE(s.trail->isEmitting());
    EXPECT_FALSE(s.state.isSendBackPending);
    EXPECT_TRUE(s.state.hasBluePower) << "the powers stay";
    EXPECT_DOUBLE_EQ(s.zub->x, x);
    EXPECT_DOUBLE_EQ(s.zub->y, y);
    EXPECT_EQ(s.view().numChildren(), children) << "no puff of smoke";
}

TEST_F(Perching, ThePuffOfSmoke) {
    auto& s = ready("game");
    frames(120);  // the first perching's puff is over
    const int before = s.view().numChildren();
    const eng::Vec2 at{s.zub->x, s.zub->y};
    s.smokeShow();
    const NodeRef ring = s.zubFields.MFblueRing;
    EXPECT_FALSE(ring->isVisible);
    ASSERT_EQ(s.view().numChildren(), before + 5);
    auto* smoke = dynamic_cast<eng::Image*>(s.view().child(before));
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->path(), "images/MFSmoke.png");
    EXPECT_DOUBLE_EQ(smoke->width(), 112);
    EXPECT_DOUBLE_EQ(smoke->height(), 108.8);
    EXPECT_DOUBLE_EQ(smoke->x, at.x);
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
    ms(510);
    EXPECT_DOUBLE_EQ(ring->alpha, 1);
    EXPECT_DOUBLE_EQ(ring->xScale, 2);
}

TEST_F(Perching, TheTrailStopsInTheLevelAndVanishesInTheRooms) {
    struct Case {
        const char* scene;
        bool particlesStay;
    };
    for (const Case c : {Case{"game", true}, Case{"skyRoom", false}}) {
        SCOPED_TRACE(c.scene);
        auto& s = ready(c.scene);
        dragZubTo(s.zub->x, s.zub->y - 300);
        frames(20);
        auto* field = dynamic_cast<eng::particles::ParticleField*>(s.trail->node().get());
        ASSERT_TRUE(field);
        EXPECT_GT(field->liveCount(), 0u);
        settle();
        EXPECT_FALSE(s.trail->isEmitting());
        EXPECT_EQ(field->liveCount() > 0, c.particlesStay);
    }
}

TEST_F(Perching, TheFollowerKeepsRingBoxAndAlertWithARestingZub) {
    auto& s = ready("game");
    const NodeRef ring = s.zubFields.MFblueRing, box = s.zubFields.MFOrbBox, alert = s.zubFields.SwampAlert;
    const NodeRef big = s.MFbigRedRing;
    const double ringTurn = ring->rotation, bigTurn = big->rotation;
    frames(10);
    EXPECT_NEAR(ring->rotation - ringTurn, 40, 1e-9);
    EXPECT_NEAR(big->rotation - bigTurn, 10, 1e-9);
    EXPECT_DOUBLE_EQ(ring->x, s.zub->x);
    EXPECT_DOUBLE_EQ(ring->y, s.zub->y);
    EXPECT_DOUBLE_EQ(box->x, s.zub->x);
    EXPECT_DOUBLE_EQ(box->y, s.zub->y - 110);
    EXPECT_FALSE(alert->isVisible) << "10 or more seconds left";
    s.clock.secondsLeft = 9;
    frames(1);
    EXPECT_TRUE(alert->isVisible);
    EXPECT_DOUBLE_EQ(alert->x, s.zub->x + 35);
    EXPECT_DOUBLE_EQ(alert->y, s.zub->y - 80);
    // A drag hides it; in flight nothing follows but the ring's turn.
    const eng::Vec2 from = toContent(s.zub->x, s.zub->y);
    e().touch.dispatch({eng::Phase::Began, from.x, from.y});
    e().touch.dispatch({eng::Phase::Moved, from.x, from.y - 60});
    EXPECT_FALSE(alert->isVisible);
    EXPECT_FALSE(box->isVisible);
    EXPECT_DOUBLE_EQ(box->x, -2000);
    e().touch.dispatch({eng::Phase::Ended, from.x, from.y - 60});
    frames(1);
    EXPECT_DOUBLE_EQ(box->x, -2000);
    EXPECT_FALSE(alert->isVisible);
}

}  // namespace
}  // namespace play_testing
