// The chapter select: its screen, the chapter buttons, the hidden chapter behind the
// coming-soon button (one 2000 ms check per tap), and the scenes it removes.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "libs/databox.h"
#include "menu.h"
#include "menu_fixture.h"

using menus_testing::GameEntry;
using menus_testing::layout;

namespace {

// The values index the screen's buttons(), so their order must follow the order in which the
// screen lists its buttons. The enum is unscoped so that a value converts to an index without a
// cast.
enum Button { kMysticForest, kSwamp, kCastle, kComingSoon, kBack };

class ChapterSelectTest : public menus_testing::MenuTest {
protected:
    // Looks the scene up on each call, so it follows the instance that is current now; it throws
    // when another screen is showing, so call it only while "menu" is current.
    zub::ChapterSelect& chapters() { return scene<zub::ChapterSelect>(); }
    // The wait follows every tap, the last one included: six taps 300 ms apart land at 0 to 1500
    // ms, and the helper returns at about 1800 ms.
    void tapComingSoon(int times, double everyMs) {
        for (int i = 0; i < times; ++i) {
            tap(chapters().buttons()[kComingSoon]);
            ms(everyMs);
        }
    }
};

}  // namespace

TEST_F(ChapterSelectTest, DrawsItsElementsBottomToTop) {
    enter("menu");
    // A star sits 42 left of and 135 below its button's centre, and the text 20 right of the star:
    // for the forest 170 - 42 = 128 and 310 + 135 = 445. The coming-soon button gets no count.
    EXPECT_EQ(layout(chapters().view()),
              (std::vector<std::string>{
                  "image Backgrounds/ChapterSelect.png (320, 480) 640 x 1386",
                  "image images/MainMenuZubText.png (430, 60) 180 x 154",
                  "image images/zub@2x.png (560, 45) 87 x 172",
                  "button images/ChapterSelectMysticForestButton.png (170, 310) 195 x 221",
                  "button images/ChapterSelectSwampButton.png (170, 580) 195 x 220",
                  "button images/ChapterSelectCastleButton.png (460, 310) 195 x 220",
                  "button images/ChapterSelectComingSoonButton.png (460, 580) 195 x 222",
                  "button images/ChapterSelectBackButton.png (320, 850) 171 x 90",
                  // then each chapter's count of awards under its button
                  "image images/LevelSelectStar.png (128, 445) 30 x 30",
                  "text 0 / 24 (148, 445) bold 24",
                  "image images/LevelSelectStar.png (128, 715) 30 x 30",
                  "text 0 / 24 (148, 715) bold 24",
                  "image images/LevelSelectStar.png (418, 445) 30 x 30",
                  "text 0 / 24 (438, 445) bold 24",
              }));
    // layout() prints just the default image of a button, so the pressed image needs a check of
    // its own.
    EXPECT_EQ(chapters().buttons()[kComingSoon]->def().overFile, "images/ChapterSelectComingSoonButtonOver.png");
}

TEST_F(ChapterSelectTest, EachChapterShowsItsCountOfAwards) {
    // Award times: "M" level 1 is 37, level 2 is 34; "C" level 1 is 30; "S" level 24 is 26.
    const std::pair<const char*, double> records[] = {{"M1", 37}, {"M2", 33}, {"M3", 40}, {"C1", 30},
                                                      {"S24", 26}, {"S23", 0}, {"F1", 40}};
    // A record counts when it is at or above the award time of its level. S23 at 0 is below its
    // time, and F1 belongs to none of the three chapters shown, so neither may raise a count.
    for (const auto& [key, value] : records) zub::databox().set(key, value);
    enter("menu");
    // The counts follow the button order, forest, swamp, castle.
    const auto& counts = chapters().awardCounts();
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0]->text(), "2 / 24") << "Mystic Forest: M1 at its award time, M3 above, M2 below";
    EXPECT_EQ(counts[1]->text(), "1 / 24") << "Swamp";
    EXPECT_EQ(counts[2]->text(), "1 / 24") << "Castle";
}

TEST_F(ChapterSelectTest, ChapterButtonsStoreTheirCodeAndOpenTheLevelSelect) {
    const std::pair<Button, const char*> cases[] = {{kMysticForest, "M"}, {kCastle, "C"}, {kSwamp, "S"}};
    for (const auto& [button, code] : cases) {
        SCOPED_TRACE(code);
        // Resets the store to a code that no case expects, so the check at the end passes only if
        // this tap wrote its own code.
        zub::databox().set("currentScene", "F");
        enter("menu");
        tap(chapters().buttons()[button]);
        // The tap only asks for the change; one frame starts it, and 333 ms later the new scene
        // must be current.
        frames(1);
        EXPECT_TRUE(e().scenes().isTransitioning());
        ms(333);
        EXPECT_EQ(current(), "levelselect");
        EXPECT_EQ(zub::databox().getString("currentScene"), code);
    }
}

TEST_F(ChapterSelectTest, EveryButtonClicks) {
    for (Button b : {kMysticForest, kSwamp, kCastle, kComingSoon, kBack}) {
        SCOPED_TRACE(b);
        enter("menu");
        // Counted anew for each button, since the click of an earlier tap may still be playing. No
        // frame runs before the second count, so the sound has to start within the touch itself.
        const int before = effectsPlaying();
        tap(chapters().buttons()[b]);
        EXPECT_EQ(effectsPlaying(), before + 1);
    }
}

TEST_F(ChapterSelectTest, BackReturnsToTheMainMenu) {
    enter("menu");
    tap(chapters().buttons()[kBack]);
    settle();
    EXPECT_EQ(current(), "mainMenu");
}

TEST_F(ChapterSelectTest, HiddenChapterOpensOnlyWithABestTimeOnM24AndSixTapsWithinTwoSeconds) {
    struct Case {
        const char* name;
        std::optional<double> m24;
        int taps;
        double everyMs;
        bool opens;
    };
    // The first tap's check comes 2000 ms after it. At 300 ms the sixth tap lands at 1500 ms and
    // is counted; at 450 ms it would land at 2250 ms, after a check has found five and cleared
    // them. The twelve taps of the first two cases show that tapping alone is not enough, and that
    // a stored 0 does not count as a best time.
    const Case cases[] = {
        {"no M24, many taps", std::nullopt, 12, 100, false},
        {"M24 at 0, many taps", 0.0, 12, 100, false},
        {"six quick taps", 20.0, 6, 300, true},
        {"five quick taps", 20.0, 5, 300, false},
        {"taps too far apart", 20.0, 12, 450, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameEntries.clear();
        zub::databox().set("currentScene", "M");
        // The store lasts through the whole loop, so a case without a record has to remove the one
        // an earlier case may have left.
        if (c.m24) zub::databox().set("M24", *c.m24);
        else zub::databox().remove("M24");
        enter("menu");
        tapComingSoon(c.taps, c.everyMs);
        // Outlasts the check of the last tap, so all of them have run. When the chapter opens, the
        // log must still hold a single entry although six taps each started a check.
        ms(2000);
        settle();
        if (c.opens) {
            EXPECT_EQ(gameEntries, (std::vector<GameEntry>{{1, 1, "F"}}));
            EXPECT_EQ(zub::databox().getString("currentScene"), "F");
        } else {
            EXPECT_TRUE(gameEntries.empty());
            EXPECT_EQ(current(), "menu");
            EXPECT_EQ(chapters().tapCount(), 0);
            EXPECT_EQ(zub::databox().getString("currentScene"), "M");
        }
    }
}

TEST_F(ChapterSelectTest, TheFirstTapsCheckClearsTheCountTwoSecondsLater) {
    zub::databox().set("M24", 20);
    enter("menu");
    tapComingSoon(5, 100);
    EXPECT_EQ(chapters().tapCount(), 5);
    // The five taps used 500 ms of the first check's 2000. This wait stops two frames short of the
    // due time, and the three frames after it carry the clock past.
    ms(2000 - 5 * 100 - 2 * eng::kFrameMs);
    EXPECT_EQ(chapters().tapCount(), 5) << "before the first check";
    ms(3 * eng::kFrameMs);
    EXPECT_EQ(chapters().tapCount(), 0) << "the first check failed and cleared the count";
    // A tap after the failed check starts again from 0; its own check clears it again.
    tapComingSoon(1, 0);
    EXPECT_EQ(chapters().tapCount(), 1);
    ms(2000);
    EXPECT_EQ(chapters().tapCount(), 0);
    EXPECT_TRUE(gameEntries.empty());
}

TEST_F(ChapterSelectTest, APendingCheckStillOpensTheHiddenChapterAfterTheScreenIsLeft) {
    // The chapter select is destroyed when it is left; its pending checks must neither be
    // lost nor reach the gone scene (the sanitizer build checks the latter).
    zub::databox().set("M24", 20);
    enter("menu");
    tapComingSoon(6, 50);
    tap(chapters().buttons()[kBack]);
    settle();
    ASSERT_EQ(current(), "mainMenu");
    ASSERT_EQ(e().scenes().getScene("menu"), nullptr);
    // The taps took about 300 ms in all, so every check was still pending when Back was tapped,
    // and all fall due within this wait.
    ms(2000);
    settle();
    EXPECT_EQ(gameEntries, (std::vector<GameEntry>{{1, 1, "F"}}));
    // A chapter select made afresh counts from 0.
    enter("menu");
    EXPECT_EQ(chapters().tapCount(), 0);
}

TEST_F(ChapterSelectTest, RemovesTheMainMenuTheLevelSelectAndTheLevelOnceShown) {
    // Without this the manager could drop the old scenes by itself, and the test would not show
    // that the chapter select removes them.
    e().scenes().recycleOnSceneChange = false;
    enter("mainMenu");
    e().scenes().loadScene("levelselect");
    e().scenes().loadScene("game", 3);
    e().scenes().gotoScene("menu", {eng::Effect::CrossFade, 333, {}});
    // Two frames in, the 333 ms cross-fade is still running, so the scenes loaded above must still
    // exist.
    frames(2);
    EXPECT_NE(e().scenes().getScene("levelselect"), nullptr) << "not before it has appeared";
    settle();
    for (const char* gone : {"mainMenu", "levelselect", "game"}) EXPECT_EQ(e().scenes().getScene(gone), nullptr) << gone;
}
