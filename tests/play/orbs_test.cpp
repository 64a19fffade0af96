// Power orbs: a tap on an orb in the box above a resting Zub grants its power for the
// next flight, records the orb as picked in `orbLeft` and sends the box away 200 ms later.
#include "play/play_fixture.h"

namespace play_testing {
namespace {

class Orbs : public PlayTest {
protected:
    void tapOrb(const NodeRef& orb) {
        ASSERT_TRUE(orb);
        const eng::Vec2 at = orb->localToContent(0, 0);
        e().touch.tap(at.x, at.y);
    }
};

TEST_F(Orbs, EachOrbGrantsItsPower) {
    struct Case {
        int index;
        const char* animation;
        bool blue, red, yellow;
        std::vector<int> orbLeft;
    };
    const Case cases[] = {
        {0, "wait-B", true, false, false, {0, 1, 1}},
        {1, "wait-R", false, true, false, {1, 0, 1}},
        {2, "wait-Y", false, false, true, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        auto& s = enterLevel("M", 1);
        settle();
        ASSERT_EQ(s.playState().zub.orbObject.size(), 3u);
        const NodeRef orb = s.playState().zub.orbObject[static_cast<std::size_t>(c.index)];
        tapOrb(orb);
        EXPECT_EQ(s.playState().zub.node->sequence(), c.animation);
        EXPECT_EQ(s.playState().state.hasBluePower, c.blue);
        EXPECT_EQ(s.playState().state.hasRedPower, c.red);
        EXPECT_EQ(s.playState().state.hasYellowPower, c.yellow);
        EXPECT_FALSE(orb) << "a picked orb leaves the level";
        EXPECT_EQ(s.playState().zub.orbObject.size(), 2u);
        EXPECT_EQ(s.playState().orbLeft, c.orbLeft);
        EXPECT_TRUE(s.playState().zub.MFOrbBox->isVisible);
        ms(180);
        EXPECT_TRUE(s.playState().zub.MFOrbBox->isVisible);
        ms(30);
        EXPECT_FALSE(s.playState().zub.MFOrbBox->isVisible) << "hidden (the follower keeps it above the resting Zub)";
        for (const NodeRef& left : s.playState().zub.orbObject) EXPECT_FALSE(left->isVisible);
    }
}

TEST_F(Orbs, PowersAddUpWithinTheBoxsLastMomentsAndLastUntilANewPerch) {
    auto& s = enterLevel("M", 1);
    settle();
    const NodeRef first = s.playState().zub.orbObject[0], second = s.playState().zub.orbObject[1],
                  third = s.playState().zub.orbObject[2];
    tapOrb(first);
    ms(100);
    tapOrb(second);
    EXPECT_TRUE(s.playState().state.hasBluePower && s.playState().state.hasRedPower);
    EXPECT_EQ(s.playState().orbLeft, (std::vector<int>{0, 0, 1}));
    ms(250);
    const eng::Vec2 at = third->localToContent(0, 0);
    e().touch.tap(at.x, at.y);  // hidden orbs cannot be picked
    EXPECT_TRUE(third);
    EXPECT_FALSE(s.playState().state.hasYellowPower);
    // The powers last through the flight and end at the next perching on a new perch.
    dragZubTo(s.playState().zub.node->x + 380, s.playState().zub.node->y - 150);
    EXPECT_TRUE(s.playState().state.hasBluePower);
    for (int i = 0; i < 600 && !s.playState().state.lastPerch; ++i) frames(1);
    frames(2);
    EXPECT_FALSE(s.playState().state.hasBluePower || s.playState().state.hasRedPower);
    EXPECT_TRUE(s.playState().zub.MFOrbBox->isVisible) << "the box comes back with the orbs left in it";
    EXPECT_TRUE(third->isVisible);
}

}  // namespace
}  // namespace play_testing
