// Frame pacing: 60 steps a second on displays of any rate, and a bounded catch-up.
#include <gtest/gtest.h>

#include "core/clock.h"
#include "sdl/frame_pacer.h"

using eng::sdl::FramePacer;

namespace {

TEST(FramePacerTest, SixtyStepsASecondAtAnyDisplayRate) {
    for (double hz : {30.0, 60.0, 75.0, 144.0, 240.0}) {
        FramePacer p;
        int steps = 0;
        const int frames = static_cast<int>(hz * 10);
        for (int i = 0; i < frames; ++i) steps += p.stepsFor(1000.0 / hz);
        EXPECT_NEAR(steps, 600, 1) << hz << " Hz";
    }
}

TEST(FramePacerTest, AStallRunsAFewStepsAndDropsTheRest) {
    FramePacer p;
    EXPECT_EQ(p.stepsFor(2000), FramePacer::kMaxCatchUp);
    EXPECT_EQ(p.stepsFor(eng::kFrameMs), 1);  // no backlog left over
    EXPECT_EQ(p.stepsFor(eng::kFrameMs * 3), 3);
    EXPECT_EQ(p.stepsFor(eng::kFrameMs / 2), 0);
    EXPECT_NEAR(p.msUntilNextStep(), eng::kFrameMs / 2, 1e-9);
}

}  // namespace
