// Real flights on the flight fixture (two hills, a wooden post, a blue platform, a key):
// plain drags from the start hill reach every kind of perch, and the same drag always
// gives the same flight.
#include "play/play_fixture.h"

namespace play_testing {
namespace {

class Flight : public PlayTest {
protected:
    /// Flies from the start hill with the drag (dx, dy); returns where Zub came down.
    std::string fly(double dx, double dy, double* x = nullptr, double* y = nullptr) {
        auto& s = enterLevel("M", 3);
        settle();
        dragZubTo(s.playState().zub.node->x + dx, s.playState().zub.node->y + dy);
        for (int i = 0; i < 600 && !s.playState().state.lastPerch && !s.playState().state.isLevelOver; ++i) frames(1);
        frames(2);
        if (x) *x = s.playState().zub.node->x;
        if (y) *y = s.playState().zub.node->y;
        return s.playState().state.lastPerch ? s.playState().state.lastPerch->uniqueName() : "nowhere";
    }
};

TEST_F(Flight, PlainDragsReachEveryKindOfPerch) {
    struct Case {
        double dx, dy;
        const char* perch;
    };
    const Case cases[] = {
        {150, -200, "targetPerch"},  // ground
        {50, -200, "post"},          // wooden post
        {100, -400, "platform"},     // blue platform, through it from below and onto it
        {0, -100, "startPerch"},     // straight up and back down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perch);
        EXPECT_EQ(fly(c.dx, c.dy), c.perch);
        const NodeRef perch = node(c.perch);
        EXPECT_DOUBLE_EQ(play().playState().zub.node->y, perchLine(perch) - 30);
        EXPECT_TRUE(play().playState().zub.tempJoint);
    }
}

TEST_F(Flight, TheSameDragGivesTheSameFlight) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const std::string first = fly(200, -300, &x1, &y1);
    const std::string second = fly(200, -300, &x2, &y2);
    EXPECT_EQ(first, second);
    EXPECT_DOUBLE_EQ(x1, x2);
    EXPECT_DOUBLE_EQ(y1, y2);
}

TEST_F(Flight, FromALevelThroughItsGatewayIntoTheRoomAndToItsPopup) {
    // A real drag up into the gateway of the level, the slide, a real drag up to the room's
    // goal, the return layout.
    auto& level = enterLevel("M", 5);
    settle();
    dragZubTo(level.playState().zub.node->x, level.playState().zub.node->y - 450);
    for (int i = 0; i < 300 && !e().scenes().isTransitioning(); ++i) frames(1);
    ASSERT_TRUE(e().scenes().isTransitioning()) << "the room slides in";
    ASSERT_TRUE(e().scenes().getScene("skyRoom"));
    ms(810);
    ASSERT_EQ(e().scenes().currentSceneName(), "skyRoom");
    auto& room = play();
    EXPECT_EQ(room.playState().levelRoot->path(), "levels/M5-2.json");
    settle();
    dragZubTo(room.playState().zub.node->x, room.playState().zub.node->y - 450);
    for (int i = 0; i < 300 && !room.playState().state.isLevelOver; ++i) frames(1);
    ms(1100);
    EXPECT_EQ(room.playState().endLevelPopup->layout(), zub::EndLevelPopup::Layout::Return);
}

}  // namespace
}  // namespace play_testing
