// The level select: the grid built from the store and the award times, its positions,
// the chapter icon, touches on open and locked levels, and the back button.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "core/engine.h"
#include "levelselect.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "menu_fixture.h"

using menus_testing::GameEntry;
using menus_testing::layout;

namespace {

class LevelSelectTest : public menus_testing::MenuTest {
protected:
    zub::LevelSelect& levels() { return scene<zub::LevelSelect>(); }
    // Cells count from 0 and levels from 1, so cell i stands for level i + 1; the sets hold level
    // numbers, which keeps the expectations readable.
    std::set<int> openLevels() {
        std::set<int> open;
        for (std::size_t i = 0; i < levels().cells().size(); ++i)
            if (levels().cells()[i].isOpen) open.insert(static_cast<int>(i) + 1);
        return open;
    }
    std::set<int> starredLevels() {
        std::set<int> starred;
        // The star reference is empty unless the award was earned, so testing it tells the two
        // apart; the empty star is a separate member.
        for (std::size_t i = 0; i < levels().cells().size(); ++i)
            if (levels().cells()[i].star) starred.insert(static_cast<int>(i) + 1);
        return starred;
    }
    /// Drags the grid as far up as it goes.
    void scrollToBottom() {
        // The drag covers 1000 units, from 300 below the grid's centre to 700 above it. The second
        // pair of coordinates stays at the starting point in all three events, and the touch id,
        // 2, differs from the 1 that tap() uses.
        const eng::Vec2 c = levels().grid()->localToContent(0, 0);
        using eng::Phase;
        e().touch.dispatch(eng::TouchEvent{Phase::Began, c.x, c.y + 300, c.x, c.y + 300, 2, nullptr});
        e().touch.dispatch(eng::TouchEvent{Phase::Moved, c.x, c.y - 700, c.x, c.y + 300, 2, nullptr});
        e().touch.dispatch(eng::TouchEvent{Phase::Ended, c.x, c.y - 700, c.x, c.y + 300, 2, nullptr});
    }
};

}  // namespace

// A level is open when the store holds a record for it, even 0, and it is starred when the record
// is at or above its award time: with M2 at 33 against 34 the level is open without a star, while
// M1 at exactly 37 has one.
TEST_F(LevelSelectTest, GridFollowsTheStoreAndTheAwardTimes) {
    struct Case {
        const char* name;
        const char* chapter;
        std::map<std::string, double> records;
        std::size_t count;
        std::set<int> open, starred;
        const char* icon;
    };
    const Case cases[] = {
        {"fresh store", "M", {}, 24, {1}, {}, "images/ForestIcon.png"},
        {"records of 0", "M", {{"M2", 0}, {"M3", 0}}, 24, {1, 2, 3}, {}, "images/ForestIcon.png"},
        // Award times of "M": level 1 is 37, level 2 is 34, level 24 is 38.
        {"equal and one below", "M", {{"M1", 37}, {"M2", 33}, {"M24", 38}}, 24, {1, 2, 24}, {1, 24}, "images/ForestIcon.png"},
        {"castle untouched", "C", {}, 24, {}, {}, "images/CastleIcon.png"},
        {"swamp", "S", {{"S1", 30}, {"S7", 40}}, 24, {1, 7}, {1, 7}, "images/SwampIcon.png"},
        {"bonus at the award time", "F", {{"F1", 35}}, 1, {1}, {1}, "images/ComingSoonIcon.png"},
        {"bonus one below", "F", {{"F1", 34}}, 1, {1}, {}, "images/ComingSoonIcon.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records are written before the scene is entered, because the grid is built from the
        // store.
        for (const auto& [key, value] : c.records) zub::databox().set(key, value);
        zub::databox().set("currentScene", c.chapter);
        enter("levelselect");
        EXPECT_EQ(levels().chapter(), c.chapter);
        EXPECT_EQ(levels().cells().size(), c.count);
        EXPECT_EQ(openLevels(), c.open);
        EXPECT_EQ(starredLevels(), c.starred);
        EXPECT_EQ(levels().icon()->path(), c.icon);
        // The cases share one store. Left in place, M3 from the second case would still be open in
        // the third, which expects levels 1, 2 and 24.
        for (const auto& [key, value] : c.records) zub::databox().remove(key);
    }
}

TEST_F(LevelSelectTest, ScreenAndGridLayout) {
    zub::databox().set("currentScene", "M");
    // Exactly the award time of level 24, so the last cell also carries an earned star and ends
    // the list with three lines instead of two.
    zub::databox().set("M24", 38);
    enter("levelselect");
    const std::vector<std::string> screen = layout(levels().view());
    ASSERT_EQ(screen.size(), 4u);
    EXPECT_EQ(screen[0], "image Backgrounds/ChapterSelect.png (320, 480) 640 x 1386");
    EXPECT_EQ(screen[1], "scroll view (320, 660) 640 x 1000");
    // rfind with position 0 tests for a prefix: kind, file and centre must match, while the size
    // is left open.
    EXPECT_EQ(screen[2].rfind("button images/LevelSelectBackButton.png (120, 120) ", 0), 0u) << screen[2];
    EXPECT_EQ(screen[3], "image images/ForestIcon.png (320, 55) 219 x 162");

    const eng::ScrollViewDef& grid = levels().grid()->def();
    EXPECT_EQ(grid.maskFile, "images/mask.png");
    EXPECT_EQ(grid.topPadding, 40);
    EXPECT_EQ(grid.bottomPadding, 140);
    EXPECT_GE(grid.scrollHeight, 1136);

    // Per level, bottom to top: the button, the empty star, and the star when earned; the
    // progress layer comes last, above them all.
    std::vector<std::string> content = layout(levels().grid()->content());
    ASSERT_EQ(levels().grid()->content().children().back()->name, "progress");
    // Dropping the progress layer makes the last three lines those of level 24.
    content.pop_back();
    // A level without a star takes two lines, so level n begins at index 2 * (n - 1): index 6 is
    // level 4, the first of the second row. Columns stand at 140, 320 and 500 and rows are 180
    // apart, which puts level 24, in the eighth row, at 60 + 7 * 180 = 1320. Stars lie 70 below
    // their button.
    EXPECT_EQ(content[0], "button images/LevelSelectUnlockedLevel.png (140, 60) 86 x 87");
    EXPECT_EQ(content[1], "image images/LevelSelectNoStar.png (140, 130) 32 x 32");
    EXPECT_EQ(content[2].rfind("button images/LevelSelectLockedLevel.png (320, 60) ", 0), 0u) << content[2];
    EXPECT_EQ(content[4].rfind("button images/LevelSelectLockedLevel.png (500, 60) ", 0), 0u) << content[4];
    EXPECT_EQ(content[6].rfind("button images/LevelSelectLockedLevel.png (140, 240) ", 0), 0u) << content[6];
    const std::vector<std::string> last(content.end() - 3, content.end());
    EXPECT_EQ(last, (std::vector<std::string>{"button images/LevelSelectUnlockedLevel.png (500, 1320) 86 x 87",
                                              "image images/LevelSelectNoStar.png (500, 1390) 32 x 32",
                                              "image images/LevelSelectStar.png (500, 1390) 32 x 32"}));

    const eng::Button& open = *levels().cells()[0].button;
    EXPECT_EQ(open.id(), "1");
    EXPECT_EQ(open.def().label, "1");
    EXPECT_EQ(open.def().labelStyle.font, "bold");
    EXPECT_EQ(open.def().labelStyle.size, 40);
    EXPECT_EQ(open.def().labelOverColor.r, 0.5f);
    const eng::Button& locked = *levels().cells()[1].button;
    // A locked level keeps its button but has it disabled and without a number, so a tap on it has
    // no effect.
    EXPECT_FALSE(locked.isEnabled());
    EXPECT_TRUE(locked.def().label.empty());
}

TEST_F(LevelSelectTest, FinishedLevelsShowATickAndTheirBestTime) {
    struct Case {
        const char* key;
        std::optional<double> record;
        bool finished;
        const char* best;
    };
    // The position in this table is also the index of the cell, so the cases have to run from
    // level 1 upwards without gaps.
    const Case cases[] = {
        {"M1", 0, false, ""},        // open, never finished
        {"M2", 12, true, "BEST 12"},  // finished without the award
        {"M3", 40, true, "BEST 40"},  // with the award
        {"M4", std::nullopt, false, ""},
    };
    zub::databox().set("currentScene", "M");
    for (const Case& c : cases)
        if (c.record) zub::databox().set(c.key, *c.record);
    enter("levelselect");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        const zub::LevelSelect::Cell& cell = levels().cells()[i];
        // Both references are empty for an unfinished level; the loop moves on before it would
        // read through them.
        EXPECT_EQ(static_cast<bool>(cell.finishedMark), c.finished);
        EXPECT_EQ(static_cast<bool>(cell.bestTime), c.finished);
        if (!c.finished) continue;
        EXPECT_EQ(cell.bestTime->text(), c.best);
        // cellPosition takes the level number, counted from 1, not the cell index, and gives the
        // centre of the button.
        const eng::Vec2 at = zub::LevelSelect::cellPosition(static_cast<int>(i) + 1);
        // The tick on the button's upper right; the time under the star, both inside the cell.
        EXPECT_GT(cell.finishedMark->x, at.x);
        EXPECT_LT(cell.finishedMark->y, at.y);
        // 16 is half of the 32-unit star, so the centre of the text must lie below the star's
        // lower edge.
        EXPECT_GT(cell.bestTime->y, cell.emptyStar->y + 16);
        // The next row's button is centred 180 lower and is 87 high, so its top edge is at.y +
        // 136.5; the bottom of the text has to stay above that.
        EXPECT_LT(cell.bestTime->y + cell.bestTime->height() / 2, at.y + 180 - 87.0 / 2) << "clear of the next row";
    }
}

TEST_F(LevelSelectTest, AnOpenLevelEntersTheGameSilentlyAndALockedOneDoesNothing) {
    zub::databox().set("currentScene", "M");
    // A record of 0 is enough to open level 2; level 3 gets none and stays locked.
    zub::databox().set("M2", 0);
    enter("levelselect");
    tap(levels().cells()[2].button);  // level 3, locked
    settle();
    EXPECT_EQ(current(), "levelselect");
    // Taken after the tap on the locked level, so the comparison covers the tap on level 2 alone.
    // No frame runs between that tap and the second count.
    const int effects = effectsPlaying();
    tap(levels().cells()[1].button);  // level 2
    EXPECT_EQ(effectsPlaying(), effects) << "the level select plays no sound";
    frames(1);
    EXPECT_TRUE(e().scenes().isTransitioning());
    ms(333);
    // Both numbers are 2: the scene was created for the same level as it was entered with.
    EXPECT_EQ(gameEntries, (std::vector<GameEntry>{{2, 2, "M"}}));
}

TEST_F(LevelSelectTest, TheLastRowScrollsIntoViewAndItsLevelCanBeEntered) {
    zub::databox().set("currentScene", "M");
    // Opens level 24 without finishing it; a locked button would ignore the tap at the end.
    zub::databox().set("M24", 0);
    enter("levelselect");
    // At 1320 in a grid 1000 high, this button starts out of sight, so the test has to scroll
    // before it can tap.
    const eng::Ref<eng::Button> last = levels().cells()[23].button;
    scrollToBottom();
    // The whole button and its star lie inside the grid's window.
    const eng::Bounds window = levels().grid()->contentBounds();
    const eng::Bounds star = levels().cells()[23].emptyStar->contentBounds();
    EXPECT_LE(star.yMax, window.yMax);
    EXPECT_GE(last->contentBounds().yMin, window.yMin);
    // tap() works out the button's centre at the time of the call, so it hits the place the button
    // was scrolled to.
    tap(last);
    settle();
    EXPECT_EQ(gameEntries, (std::vector<GameEntry>{{24, 24, "M"}}));
}

TEST_F(LevelSelectTest, BackOpensAFreshChapterSelect) {
    // Keeps the menu loaded below alive while the level select is entered, so that its removal can
    // be put down to the back button.
    e().scenes().recycleOnSceneChange = false;
    zub::databox().set("currentScene", "M");
    e().scenes().loadScene("menu");
    // This reference does not keep the view usable: it tests false once the view has been removed,
    // which the last check relies on.
    const eng::Ref<eng::Group> staleView = e().scenes().getScene("menu")->viewRef();
    enter("levelselect");
    const int effects = effectsPlaying();
    // Back is the last of the buttons, after the open levels, so back() finds it however many
    // levels are open.
    tap(levels().buttons().back());
    EXPECT_EQ(effectsPlaying(), effects) << "the level select plays no sound";
    frames(1);
    EXPECT_TRUE(e().scenes().isTransitioning());
    settle();
    EXPECT_EQ(current(), "menu");
    EXPECT_FALSE(staleView) << "the old chapter select was removed";
}

// Needs no engine or store, hence a plain TEST without the fixture. The last values are those of
// level 24, and the bonus chapter has one level with the time 35.
TEST(AwardTimes, ChaptersOfTwentyFourAndTheBonusChapter) {
    for (const char* code : {"M", "C", "S"}) EXPECT_EQ(zub::awardTimesFor(code).size(), 24u) << code;
    EXPECT_EQ(zub::awardTimesFor("M").back(), 38);
    EXPECT_EQ(zub::awardTimesFor("C").back(), 35);
    EXPECT_EQ(zub::awardTimesFor("S").back(), 26);
    // An unknown code such as "X" gets the table of the bonus chapter instead of an empty one, so
    // a lookup for level 1 still finds a value.
    for (const char* code : {"F", "", "X"}) EXPECT_EQ(zub::awardTimesFor(code), std::vector<int>{35}) << code;
}
