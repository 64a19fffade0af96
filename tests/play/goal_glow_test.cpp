// The halo under the goal: laid just beneath each node tagged "GOAL", it follows the goal,
// breathes between its two opacities and goes with the goal when the goal is taken.
#include <cmath>
#include <numbers>

#include "core/engine.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

using zub::GoalGlow;

class GoalGlowTest : public PlayTest {};

TEST_F(GoalGlowTest, TheGoalLiesOnAHaloThatFollowsAndFadesWithIt) {
    auto& s = enterLevel("M", 1);
    settle();
    const NodeRef goal = node("goal");
    ASSERT_TRUE(goal);
    ASSERT_EQ(s.goalGlow().count(), 1u);
    const eng::Ref<eng::Image> halo = s.goalGlow().halo(0);
    ASSERT_TRUE(halo);
    EXPECT_EQ(halo->parent(), goal->parent());
    EXPECT_EQ(halo->parent()->indexOf(halo.get()) + 1, halo->parent()->indexOf(goal.get())) << "just beneath the goal";
    EXPECT_DOUBLE_EQ(halo->width(), std::max(goal->width(), goal->height()) * GoalGlow::kSizeToGoal);

    // It breathes within its two opacities, and it is brighter at some moments than at
    // others: 0.5 - 0.5 cos(2 pi t / kBreathMs) of the way between them.
    double low = 1, high = 0;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        low = std::min(low, halo->alpha);
        high = std::max(high, halo->alpha);
        const double breath = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * eng::engine().clock.nowMs() / GoalGlow::kBreathMs);
        EXPECT_NEAR(halo->alpha, goal->alpha * (GoalGlow::kLowAlpha + (GoalGlow::kHighAlpha - GoalGlow::kLowAlpha) * breath),
                    1e-14);
    }
    EXPECT_GE(low, GoalGlow::kLowAlpha - 1e-9);
    EXPECT_LE(high, GoalGlow::kHighAlpha + 1e-9);
    EXPECT_GT(high - low, 0.25);

    place("goal", goal->x + 40, goal->y - 30);
    frames(1);
    EXPECT_DOUBLE_EQ(halo->x, goal->x);
    EXPECT_DOUBLE_EQ(halo->y, goal->y);

    // Taken: the goal fades out over 500 ms, and the halo with it.
    touchNode("goal");
    ms(600);
    EXPECT_NEAR(halo->alpha, 0, 1e-9);
}

}  // namespace
}  // namespace play_testing
