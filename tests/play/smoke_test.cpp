/*
 * Enters one level through the shared fixture, lets it settle, and checks that the zub rests 30
 * units above the start perch's line and stays within 0.5 of that for 60 more frames.
 */
#include "play/play_fixture.h"

namespace play_testing {
namespace {

class Smoke : public PlayTest {};

TEST_F(Smoke, LevelLoadsAndZubPerches) {
    auto& s = enterLevel("M", 1);
    ASSERT_TRUE(s.isPlayable());
    ASSERT_TRUE(s.playState().zub.node);
    settle();
    EXPECT_EQ(s.playState().state.lastPerch, node("startPerch"));
    EXPECT_NEAR(s.playState().zub.node->y, perchLine(node("startPerch")) - 30, 1e-9);
    frames(60);
    EXPECT_NEAR(s.playState().zub.node->y, perchLine(node("startPerch")) - 30, 0.5);
}

}  // namespace
}  // namespace play_testing
