// The modal shade: its fade, its hold on touches until it is gone, and its anchoring.
#include "classes/shade.h"

#include <gtest/gtest.h>

#include "libs/relayout.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;

// A button is made in the view before any shade, so a shade added by a test lies above it. The
// count of presses tells whether a touch got through.
class ShadeTest : public OverlayTest {
protected:
    ShadeTest() {
        below = eng::newButton(view(), eng::ButtonDef{.width = 200, .height = 200, .onRelease = [this](eng::Button&) {
                                                          ++presses;
                                                      }},
                               320, 480);
    }
    eng::Ref<eng::Button> below;
    int presses = 0;
};

TEST_F(ShadeTest, FadesInToHalfOpacityCentredOnTheContent) {
    auto shade = zub::newShade(view());
    // The last child is the topmost one, which is what lets the shade catch touches before its
    // older siblings.
    EXPECT_EQ(view()->child(view()->numChildren() - 1), shade.get());
    EXPECT_DOUBLE_EQ(shade->alpha, 0);
    EXPECT_DOUBLE_EQ(shade->width(), 1125);
    EXPECT_DOUBLE_EQ(shade->height(), 2436);
    EXPECT_DOUBLE_EQ(shade->x, 320);
    EXPECT_DOUBLE_EQ(shade->y, 480);
    ms(100);
    // Halfway through the fade. The wide bounds around 0.25 leave the easing curve open, while the
    // value after 200 ms must be exact.
    EXPECT_GT(shade->alpha, 0.1);
    EXPECT_LT(shade->alpha, 0.4);
    ms(100);
    EXPECT_DOUBLE_EQ(shade->alpha, 0.5);
    auto record = zub::relayout().recordOf(shade.get());
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->hasAnchor);
    EXPECT_DOUBLE_EQ(record->anchorX, 0.5);
    EXPECT_DOUBLE_EQ(record->anchorY, 0.5);
}

TEST_F(ShadeTest, SwallowsTouchesFromItsFirstFrameUntilItsFadeOutHasEnded) {
    auto shade = zub::newShade(view());
    tap(below);  // fully transparent still, yet in the way
    EXPECT_EQ(presses, 0);
    ms(300);
    tap(below);
    EXPECT_EQ(presses, 0);

    shade->hide();
    ms(100);
    tap(below);
    EXPECT_EQ(presses, 0) << "a shade on its way out still holds the touches";
    EXPECT_TRUE(shade);
    EXPECT_GT(shade->alpha, 0);

    // Together with the 100 ms above this makes 220 ms since hide(), so the fade-out has to end
    // between those two points.
    ms(120);
    EXPECT_FALSE(shade) << "the shade is removed when its fade-out ends";
    tap(below);
    EXPECT_EQ(presses, 1);
}

TEST_F(ShadeTest, HideDuringTheFadeInFadesOutFromWhereItStands) {
    auto shade = zub::newShade(view());
    ms(100);
    const double reached = shade->alpha;
    shade->hide();
    frames(1);
    EXPECT_LT(shade->alpha, reached) << "the fade-in no longer pulls the opacity up";
    // With the frame above, about 237 ms have passed since hide(), which is enough for the
    // fade-out to end and the handle to turn false.
    ms(220);
    EXPECT_FALSE(shade);
}

}  // namespace
