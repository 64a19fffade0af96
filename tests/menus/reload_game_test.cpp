// The reload scene: its screen on standard and tall screens, and the hand-over to a fresh
// level scene with the same level number, also after Next on the last level of a chapter.
#include <gtest/gtest.h>

#include "classes/end_level_popup.h"
#include "core/engine.h"
#include "core/shapes.h"
#include "libs/databox.h"
#include "libs/relayout.h"
#include "menu_fixture.h"
#include "reload_game.h"

using menus_testing::GameEntry;
using menus_testing::layout;

namespace {
using ReloadGameTest = menus_testing::MenuTest;
}

TEST_F(ReloadGameTest, FillsTheVisibleAreaAndKeepsLoadingAboveTheBottomEdge) {
    struct Case {
        int pixelW, pixelH;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {640, 960,
         {"rect (320, 480) 640 x 960", "text LOADING... (320, 840) bold 32",
          "image images/QUORVA_Logo.png (320, 480) 415 x 190"}},
        // 1080 x 2160 shows 640 x 1280 units: 160 units of bars above and below.
        {1080, 2160,
         {"rect (320, 480) 640 x 1280", "text LOADING... (320, 1000) bold 32",
          "image images/QUORVA_Logo.png (320, 480) 415 x 190"}},
    };
    zub::relayout();  // follows the window from now on, as start-up arranges
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelH);
        e().resizeWindow(c.pixelW, c.pixelH);
        frames(1);
        enter("reload_game", 1);
        EXPECT_EQ(layout(e().scenes().currentScene()->view()), c.lines);
        auto* gradient = dynamic_cast<eng::Rect*>(e().scenes().currentScene()->view().child(0));
        ASSERT_NE(gradient, nullptr);
        EXPECT_EQ(gradient->fill.kind, eng::Paint::Kind::Gradient);
        enter("mainMenu");
    }
}

TEST_F(ReloadGameTest, PreparesTheLevelAndEntersItWithTheSameNumberAfterHalfASecond) {
    zub::databox().set("currentScene", "M");
    enter("mainMenu");
    e().scenes().gotoScene("reload_game", {eng::Effect::None, 0, 7});
    frames(1);
    ASSERT_EQ(current(), "reload_game");
    ASSERT_NE(e().scenes().getScene("game"), nullptr) << "loaded in advance";
    ms(500 - eng::kFrameMs);
    EXPECT_EQ(current(), "reload_game");
    EXPECT_TRUE(gameEntries.empty());
    frames(2);
    EXPECT_EQ(current(), "game");
    EXPECT_FALSE(e().scenes().isTransitioning()) << "no transition effect";
    EXPECT_EQ(gameEntries, (std::vector<GameEntry>{{7, 7, "M"}}));
}

TEST_F(ReloadGameTest, NextOnTheLastLevelOfTheFirstChapterOpensLevelOneOfTheCastle) {
    e().scenes().variables["levelCount"] = 24;
    zub::databox().set("currentScene", "M");
    enter("game", 24);
    // The level ends in its popup, as the level scene's goal would show it.
    auto popup = zub::newEndLevelPopup({&e().scenes().currentScene()->view(), 24});
    popup->show(zub::Outcome{true, 24, 39, 39});
    ms(2000);
    tap(popup->next);
    frames(1);
    EXPECT_EQ(current(), "reload_game");
    ms(600);
    EXPECT_EQ(current(), "game");
    EXPECT_EQ(gameEntries, (std::vector<GameEntry>{{24, 24, "M"}, {1, 1, "C"}}));
    EXPECT_EQ(zub::databox().number("C1"), 0);
}
