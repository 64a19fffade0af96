// The menus with a keyboard: each screen hands its buttons to the controller when it has
// appeared, so the keys move between them and press them; the level select keeps the
// selected level in sight.
#include "levelselect.h"
#include "libs/controller.h"
#include "libs/databox.h"
#include "mainMenu.h"
#include "menu_fixture.h"
#include "menu.h"

namespace menus_testing {
namespace {

class MenuKeysTest : public MenuTest {
protected:
    MenuKeysTest() { zub::controller(); }
    void key(const std::string& name) { e().dispatchKey(eng::KeyEvent{name, "down", keyboard}); }
    eng::DevicePtr keyboard = std::make_shared<eng::InputDevice>(eng::InputDevice{"keyboard", "kb", 1, true});
};

TEST_F(MenuKeysTest, MainMenuToChapterSelectToLevelWithKeysOnly) {
    zub::databox().set("isIntroShown", true);
    key("down");  // the keyboard becomes the active device
    enter("mainMenu");
    auto& menu = scene<zub::MainMenu>();
    EXPECT_EQ(zub::controller().activeVisualButton, menu.buttons()[0]);  // play
    key("enter");
    settle();
    ASSERT_EQ(current(), "menu");
    auto& chapters = scene<zub::ChapterSelect>();
    EXPECT_EQ(zub::controller().activeVisualButton, chapters.buttons()[0]);  // Mystic Forest
    key("enter");
    settle();
    ASSERT_EQ(current(), "levelselect");
    key("enter");  // level 1, the first open level
    settle();
    EXPECT_EQ(gameEntries, (std::vector<GameEntry>{{1, 1, "M"}}));
    EXPECT_TRUE(zub::controller().visualButtons.empty());  // the menu's buttons went with it
}

TEST_F(MenuKeysTest, LevelSelectWalksOpenLevelsAndScrollsToTheSelection) {
    zub::databox().set("currentScene", "M");
    for (int n = 1; n <= 24; ++n) zub::databox().set("M" + std::to_string(n), 0);
    key("down");
    enter("levelselect");
    auto& ls = scene<zub::LevelSelect>();
    EXPECT_EQ(zub::controller().visualButtons.size(), 25u);  // 24 open levels and back
    zub::controller().selectVisualButton(24);                 // level 24, at the grid's bottom
    frames(1);
    const auto& b = ls.cells()[23].button;
    const eng::Vec2 shown = b->parent()->localToContent(b->x, b->y);
    EXPECT_LE(shown.y + 70 + 16, 960.0);  // level 24's button and stars are on screen
    zub::controller().selectVisualButton(1);
    frames(1);
    const auto& first = ls.cells()[0].button;
    EXPECT_GE(first->parent()->localToContent(first->x, first->y).y - first->height() / 2, 160.0);
}

TEST_F(MenuKeysTest, LockedLevelsAreNotInTheList) {
    zub::databox().set("currentScene", "C");
    zub::databox().set("C1", 0);
    key("down");
    enter("levelselect");
    EXPECT_EQ(zub::controller().visualButtons.size(), 2u);  // level 1 and back
}

}  // namespace
}  // namespace menus_testing
