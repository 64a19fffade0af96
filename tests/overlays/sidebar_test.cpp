// The pause sidebar: the slide in on the first showing only, hide and onHide, Resume as a
// releaser of the halted level, Restart's console line, and Help while paused.
#include "classes/sidebar.h"

#include <gtest/gtest.h>

#include "libs/databox.h"
#include "mydata.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;

// Counts the two callbacks a sidebar is given, so that a test can tell hiding the panel from
// releasing the level.
class SidebarTest : public OverlayTest {
protected:
    eng::Ref<zub::Sidebar> make(std::optional<int> level = 7, bool withOnHide = true) {
        zub::SidebarParams p{.g = view(), .levelId = level};
        // Without this assignment onHide stays empty, which is the case of a caller that doesn't
        // want to be told.
        if (withOnHide) p.onHide = [this] { ++hides; };
        p.startPhysics = [this] { ++physicsStarts; };
        return zub::newSidebar(std::move(p));
    }
    int hides = 0;
    int physicsStarts = 0;
};

TEST_F(SidebarTest, IsMadeHiddenWithItsCaptionAndRoundButtons) {
    auto bar = make(7);
    EXPECT_FALSE(bar->isVisible);
    EXPECT_EQ(bar->caption->text(), "Level 7");
    // Order counts here, and both sound buttons are in the list although they share one place and
    // act as a single switch.
    expectButtons(bar->buttons(), {bar->menu, bar->restart, bar->resume, bar->help, bar->sound.on, bar->sound.off});
}

TEST_F(SidebarTest, LaysOutCaptionRowAndBackgroundOnceArrived) {
    auto bar = make(12);
    bar->show();
    ms(300);
    const eng::Bounds back = bar->background->contentBounds();
    EXPECT_NEAR(back.yMax, 960, 1e-9);
    EXPECT_NEAR(back.xMin, 0, 1e-9);
    EXPECT_NEAR(back.xMax, 640, 1e-9);
    const eng::Bounds caption = bar->caption->contentBounds();
    EXPECT_NEAR((caption.xMin + caption.xMax) / 2, 320, 1e-6);
    // Help, Sound, Menu, Restart, Resume from left to right, one row below the caption.
    const std::vector<eng::Ref<eng::Button>> row = {bar->help, bar->sound.on, bar->menu, bar->restart, bar->resume};
    for (std::size_t i = 0; i < row.size(); ++i) {
        const eng::Bounds b = row[i]->contentBounds();
        EXPECT_GT(b.yMin, caption.yMin);
        EXPECT_NEAR(row[i]->y, row[0]->y, 1e-9);
        // Strictly greater, so neighbours in the row may neither overlap nor touch. The Sound off
        // button is left out of the row because it stands exactly where Sound on does, which is
        // checked below.
        if (i > 0) {
            EXPECT_GT(b.xMin, row[i - 1]->contentBounds().xMax);
        }
    }
    EXPECT_NEAR(bar->sound.off->x, bar->sound.on->x, 1e-9);
    EXPECT_NEAR(bar->sound.off->y, bar->sound.on->y, 1e-9);
}

TEST_F(SidebarTest, SlidesInFromTheLeftOnTheFirstShowingOnly) {
    auto bar = make();
    EXPECT_DOUBLE_EQ(bar->x, 0);
    bar->show();
    ASSERT_TRUE(bar->shade);
    // The panel is on top with its shade directly beneath it, so the shade covers the rest of the
    // view but not the panel's buttons.
    EXPECT_EQ(view()->child(view()->numChildren() - 1), bar.get());
    EXPECT_EQ(view()->child(view()->numChildren() - 2), bar->shade.get());
    ms(100);
    EXPECT_GT(bar->x, 0);
    EXPECT_LT(bar->x, 320);
    // That makes 260 ms since show(). The slide runs from x = 0 to 320 and has to have ended by
    // now, exactly on its mark.
    ms(160);
    EXPECT_DOUBLE_EQ(bar->x, 320);

    bar->hide();
    EXPECT_FALSE(bar->isVisible);
    // Long enough for the old shade to fade out and the delayed onHide to run before the panel is
    // shown again.
    ms(300);
    bar->show();
    EXPECT_TRUE(bar->isVisible);
    // Checked before time moves and again one frame later: the first shows that the panel wasn't
    // put back at the left, the second that no new slide was started.
    EXPECT_DOUBLE_EQ(bar->x, 320) << "later showings appear in place";
    frames(1);
    EXPECT_DOUBLE_EQ(bar->x, 320);
}

TEST_F(SidebarTest, OnHideRuns250MsAfterEachHide) {
    auto bar = make();
    for (int round = 1; round <= 2; ++round) {
        bar->show();
        ms(300);
        // A handle of its own to this round's shade, so the check at the end of the round doesn't
        // depend on what the panel does with its member.
        auto shade = bar->shade;
        bar->hide();
        // A frame is 1000/60 ms, so 14 frames stay short of the 250 ms and the two further ones
        // reach about 267 ms. The callback must fall in between, once per round.
        frames(14);  // 233 ms
        EXPECT_EQ(hides, round - 1);
        frames(2);
        EXPECT_EQ(hides, round);
        EXPECT_FALSE(shade) << "the shade has faded out";
    }
    // A panel made without onHide calls nothing.
    auto plain = make(3, false);
    plain->show();
    plain->hide();
    ms(500);
    EXPECT_EQ(hides, 2);
}

TEST_F(SidebarTest, ResumeHidesAndReleasesTheLevel) {
    // Starts from false, so that the true found below can only have been written by Resume.
    zub::databox().set("isResume", false);
    auto bar = make();
    bar->show();
    ms(300);
    tap(bar->resume);
    EXPECT_FALSE(bar->isVisible);
    // The level is released at once, with no time passing after the tap, whereas onHide comes only
    // after its delay.
    EXPECT_EQ(physicsStarts, 1);
    EXPECT_TRUE(zub::databox().getBool("isResume"));
    ms(300);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(bar->shade);
}

TEST_F(SidebarTest, RestartPrintsTheLevelAndReloadsIt) {
    auto bar = make(7);
    bar->show();
    ms(300);
    tap(bar->restart);
    ASSERT_FALSE(e().console.lines().empty());
    EXPECT_EQ(e().console.lines().back().text, "params=7");
    // The scene change is carried out in the next frame, so the entry can't be read right after
    // the tap.
    frames(1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].scene, "reload_game");
    EXPECT_EQ(levelOf(entries[0]), 7);
}

TEST_F(SidebarTest, MenuCrossFadesToTheLevelSelect) {
    auto bar = make();
    bar->show();
    ms(300);
    tap(bar->menu);
    frames(1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].scene, "levelselect");
    // The new scene is entered at the start of the cross-fade: its entry is already recorded while
    // the transition is still running.
    EXPECT_TRUE(e().scenes().isTransitioning());
}

TEST_F(SidebarTest, HelpWhilePausedLeavesThePanelOpenBeneathTheDeck) {
    zub::databox().set("isResume", false);
    auto bar = make();
    bar->show();
    ms(300);
    tap(bar->help);
    auto deck = zub::mydata().s;
    EXPECT_TRUE(deck->isVisible);
    ms(500);
    tap(deck->closeButton());
    EXPECT_FALSE(deck->isVisible);
    EXPECT_TRUE(bar->isVisible);
    EXPECT_TRUE(bar->shade);
    // Resume would have changed both this count and the flag, so the two together show that
    // closing the deck did not release the level.
    EXPECT_EQ(physicsStarts, 0);
    EXPECT_FALSE(zub::databox().getBool("isResume")) << "the level stays paused";
}

}  // namespace
