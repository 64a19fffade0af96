// The help panel: which image each level shows, its motion, and its one release of the
// level at the end, when the level's help mark is set.
#include "classes/help.h"

#include <gtest/gtest.h>

#include "libs/databox.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;
using zub::Help;

// Checks the choice of help image and the store key for each level, then follows one panel from
// show() to its end. The key joins chapter, level and "helpScreen", and the panel sets it only
// after its image has left the screen, together with "isResume" and the physics callback.
TEST(HelpImages, FiveLevelsHaveOneEach) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"M", 3, "images/HelpScreenBlueOrb.png"},  {"M", 6, "images/HelpScreenRedOrb.png"},
        {"M", 10, "images/HelpScreenYellowOrb.png"}, {"C", 1, "images/HelpScreen2-1.png"},
        {"S", 1, "images/HelpScreen4-1.png"},      {"M", 1, ""},
        {"C", 3, ""},                              {"F", 1, ""},
    };
    for (const auto& [chapter, level, image] : cases) EXPECT_EQ(Help::imageFor(chapter, level), image) << chapter << level;
    EXPECT_EQ(Help::markKey("M", 3), "M3helpScreen");
    EXPECT_EQ(Help::markKey("S", 1), "S1helpScreen");
}

class HelpTest : public OverlayTest {
protected:
    // A count rather than a flag, so that a second release would show.
    int physicsStarts = 0;
};

TEST_F(HelpTest, RisesRestsLeavesAndSetsTheMarkAtTheEnd) {
    zub::Databox& store = zub::databox();
    // Starts false, so the true found at the end must come from the panel.
    store.set("isResume", false);
    auto help = zub::newHelp({.g = view(), .chapter = "M", .levelId = 6, .startPhysics = [this] { ++physicsStarts; }});
    EXPECT_EQ(help->image->path(), "images/HelpScreenRedOrb.png");
    EXPECT_DOUBLE_EQ(help->image->width(), 512);
    EXPECT_DOUBLE_EQ(help->image->x, 320);
    EXPECT_DOUBLE_EQ(help->image->y, 960 + 512);
    help->show();
    // This handle turns empty once the shade is removed, which the check after the fade relies on.
    auto shade = help->shade;
    ASSERT_TRUE(shade);

    ms(1650);
    EXPECT_DOUBLE_EQ(help->image->y, 480);
    ms(800);  // 2450 ms
    EXPECT_DOUBLE_EQ(help->image->y, 480);
    ms(500);  // 2950 ms: 45 % of the way up, linearly
    // Fits an exit from 2500 to 3500 ms: 450 of 1000 ms is 45 %, so y is 480 - 432 = 48.
    EXPECT_NEAR(help->image->y, 480 - 960 * 0.45, 1e-6);
    ms(450);  // 3400 ms
    // At 3400 ms the image is still moving, so neither the mark nor the physics may have been
    // touched.
    EXPECT_FALSE(store.has("M6helpScreen"));
    EXPECT_EQ(physicsStarts, 0);
    ms(120);
    EXPECT_DOUBLE_EQ(help->image->y, -480);
    EXPECT_TRUE(store.getBool("M6helpScreen"));
    EXPECT_TRUE(store.getBool("isResume"));
    EXPECT_EQ(physicsStarts, 1);
    ms(220);
    EXPECT_FALSE(shade);
    ms(3000);
    EXPECT_EQ(physicsStarts, 1);
}

}  // namespace
