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
        ASSERT_EQ(s.zubFields.orbObject.size(), 3u);
        const NodeRef orb = s.zubFields.orbObject[static_cast<std::size_t>(c.index)];
        tapOrb(orb);
        EXPECT_EQ(s.zub->sequence(), c.animation);
        EXPECT_EQ(s.state.hasBluePower, c.blue);
        EXPECT_EQ(s.state.hasRedPower, c.red);
        EXPECT_EQ(s.state.hasYellowPower, c.yellow);
        EXPECT_FALSE(orb) << "a picked orb leaves the level";
        EXPECT_EQ(s.zubFields.orbObject.size(), 2u);
        EXPECT_EQ(s.orbLeft, c.orbLeft);
        EXPECT_TRUE(s.zubFields.MFOrbBox->isVisible);
        ms(180);
        EXPECT_TRUE(s.zubFields.MFOrbBox->isVisible);
        ms(30);
        EXPECT_FALSE(s.zubFields.MFOrbBox->isVisible) << "hidden (the follower keeps it above the resting Zub)";
        for (const NodeRef& left : s.zubFields.orbObject) EXPECT_FALSE(left->isVisible);
    }
}

TEST_F(Orbs, PowersAddUpWithinTheBoxsLastMomentsAndLastUntilANewPerch) {
    auto& s = enterLevel("M", 1);
    settle();
    const NodeRef first = s.zubFields.orbObject[0], second = s.zubFields.orbObject[1],
                  third = s.zubFields.orbObject[2];
    tapOrb(first);
    ms(100);
    tapOrb(second);
    EXPECT_TRUE(s.state.hasBluePower && s.state.hasRedPower);
    EXPECT_EQ(s.orbLeft, (std::vector<int>{0, 0, 1}));
    ms(250);
    const eng::Vec2 at = third->localToContent(0, 0);
    e().touch.tap(at.x, at.y);  // hidden orbs cannot be picked
    EXPECT_TRUE(third);
    EXPECT_FALSE(s.state.hasYellowPower);
    // The powers last through the flight and end at the next perching on a new perch.
    dragZubTo(s.zub->x + 380, s.zub->y - 150);
    EXPECT_TRUE(s.state.hasBluePower);
    for (int i = 0; i < 600 && !s.state.lastPerch; ++i) frames(1);
    frames(2);
    EXPECT_FALSE(s.state.hasBluePower || s.state.hasRedPower);
    EXPECT_TRUE(s.zubFields.MFOrbBox->isVisible) << "the box comes back with the orbs left in it";
    EXPECT_TRUE(third->isVisible);
}

}  // namespace
}  // namespace play_testing
