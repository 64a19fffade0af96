// The intro panel: its scripted motion from construction, and its one release of the
// level at the very end, when the game is marked as introduced.
#include "classes/intro.h"

#include <gtest/gtest.h>

#include "libs/databox.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;

// Steps the intro through its timeline and checks positions, the caption's fade and the final
// release. The motion depends on simulated time alone, so each test adds up its ms() calls to land
// just before or after a change. The physics callback feeds a counter, which shows both an early
// release and a repeated one.
class IntroTest : public OverlayTest {
protected:
    eng::Ref<zub::Intro> make() {
        return zub::newIntro({.g = view(), .levelId = 1, .startPhysics = [this] { ++physicsStarts; }});
    }
    int physicsStarts = 0;
};

TEST_F(IntroTest, GrumRisesThenEveryoneSweepsOffTheTop) {
    auto intro = make();
    EXPECT_FALSE(intro->isVisible);
    EXPECT_DOUBLE_EQ(intro->character->y, 760);
    EXPECT_DOUBLE_EQ(intro->caption->alpha, 0);
    EXPECT_DOUBLE_EQ(intro->caption->y, 730);
    EXPECT_DOUBLE_EQ(intro->monsters->y, 960 + 557);
    intro->show();
    ASSERT_TRUE(intro->shade);

    ms(50);
    EXPECT_DOUBLE_EQ(intro->character->y, 760) << "the rise starts at 100 ms";
    ms(800);
    EXPECT_LT(intro->character->y, 400);
    // At 850 ms the caption is part-way through its fade, so a range is checked instead of an
    // exact value.
    EXPECT_GT(intro->caption->alpha, 0.3);
    EXPECT_LT(intro->caption->alpha, 0.7);
    ms(800);  // 1650 ms
    EXPECT_DOUBLE_EQ(intro->character->y, 280);
    EXPECT_DOUBLE_EQ(intro->caption->alpha, 1);
    ms(2800);  // 4450 ms: resting
    EXPECT_DOUBLE_EQ(intro->character->y, 280);
    EXPECT_DOUBLE_EQ(intro->monsters->y, 1517);
    ms(1000);  // 5450 ms: 47.5 % of the way out, linearly; the caption has gone
    // Fits an exit from 4500 to 6500 ms: 950 of 2000 ms is 47.5 %, or 1140 of the 2400 units. The
    // character is then at -860 and the monsters at 377.
    EXPECT_NEAR(intro->character->y, 280 - 2400 * 0.475, 1e-6);
    EXPECT_NEAR(intro->monsters->y, 1517 - 2400 * 0.475, 1e-6);
    EXPECT_DOUBLE_EQ(intro->caption->alpha, 0);
    ms(1100);
    EXPECT_DOUBLE_EQ(intro->character->y, 280 - 2400);
    EXPECT_DOUBLE_EQ(intro->monsters->y, 1517 - 2400);
}

TEST_F(IntroTest, MarksTheGameIntroducedOnlyAtItsEndAndReleasesOnce) {
    zub::Databox& store = zub::databox();
    store.set("isResume", false);
    auto intro = make();
    intro->show();
    // 6400 ms is just short of the end and the next 120 ms pass it, which pins the store writes to
    // the finish.
    ms(6400);
    EXPECT_FALSE(store.has("isIntroShown")) << "a run that stops now shows the intro again";
    EXPECT_EQ(physicsStarts, 0);
    EXPECT_FALSE(store.getBool("isResume"));
    auto shade = intro->shade;
    ms(120);
    EXPECT_TRUE(intro->isFinished());
    EXPECT_TRUE(store.getBool("isIntroShown"));
    EXPECT_TRUE(store.getBool("isResume"));
    EXPECT_EQ(physicsStarts, 1);
    ms(220);
    EXPECT_FALSE(shade) << "the shade fades out at the end";
    ms(5000);
    EXPECT_EQ(physicsStarts, 1);
}

TEST_F(IntroTest, LeavingTheSceneBeforeTheEndWritesNothing) {
    // Makes the scene change destroy the old scene's objects, and the intro with them.
    e().scenes().recycleOnSceneChange = true;
    auto intro = make();
    intro->show();
    ms(3000);
    e().scenes().gotoScene("levelselect");
    // Brings the total to 8000 ms, well past the normal end, so a timer that outlived the intro
    // would have fired and written the mark.
    ms(5000);
    EXPECT_FALSE(intro);
    EXPECT_FALSE(zub::databox().has("isIntroShown"));
    EXPECT_EQ(physicsStarts, 0);
}

}  // namespace
