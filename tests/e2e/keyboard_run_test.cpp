// A whole run with a keyboard only, on the shipped game: start-up, the splash, the main
// menu, level 1 with its intro, a launch, a pause and resume, Restart on the pause panel,
// a lost level and Restart on its popup, a won level and Next on its popup, and the way
// out through the popup's Menu. After each way through the reload scene the new level
// must still take the grab and the pause keys. Nothing but key events drives it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "base/context.h"
#include "play/play_log.h"
#include "app/startup.h"
#include "audio/player.h"
#include "e2e/new_player.h"
#include "libs/controller.h"
#include "libs/databox.h"
#include "libs/pad_play.h"
#include "play/play_scene.h"

namespace {

using zub::PadPlay;

/// The one launch of a level's stored solution: when it starts after Zub first rests,
/// and the drag from Zub to the finger.
struct StoredAim {
    bool found = false;
    double atMs = 0, dx = 0, dy = 0;
};
StoredAim storedAim(const std::string& chapter, int level) {
    StoredAim aim;
    std::ifstream in(testing_support::sourceDir() / "assets" / "solutions" / chapter /
                     (chapter + std::to_string(level) + ".txt"));
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int drags = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "at" && drags == 0) words >> aim.atMs;
        if (command == "drag" && words >> x0 >> y0 >> x1 >> y1) ++drags;
    }
    aim.found = drags == 1;
    aim.dx = x1 - x0;
    aim.dy = y1 - y0;
    return aim;
}

class KeyboardRun : public ::testing::Test {
protected:
    void key(const std::string& name) {
        engine.postKey(eng::KeyEvent{name, "down", keyboard});
        engine.step();
        engine.postKey(eng::KeyEvent{name, "up", keyboard});
        engine.step();
    }
    void hold(const std::string& name, double ms) {
        engine.postKey(eng::KeyEvent{name, "down", keyboard});
        engine.advanceMs(ms);
        engine.postKey(eng::KeyEvent{name, "up", keyboard});
        engine.step();
    }
    /// Runs until the scene manager has settled on a scene.
    void settle() {
        for (int i = 0; i < 600 && (engine.scenes().isTransitioning() || engine.scenes().currentSceneName().empty()); ++i)
            engine.step();
        engine.advanceFrames(2);
    }
    /// Through the reload scene ("LOADING..." for 500 ms) into the level.
    void throughReload() {
        settle();
        EXPECT_EQ(scene(), "reload_game");
        engine.advanceMs(600);
        settle();
    }
    std::string scene() { return engine.scenes().currentSceneName(); }
    /// Runs until Zub stands on a perch, ready for a drag.
    void untilZubRests() {
        for (int i = 0; i < 60 * 10 && !(level() && level()->isZubResting()); ++i) engine.step();
        ASSERT_TRUE(level() && level()->isZubResting()) << "Zub never came to rest";
    }
    /// Grabs Zub with Space, moves the aim point with the arrow keys for the given frames
    /// (it starts 200 units above Zub, 9 units a frame), and lets go.
    void launch(const std::string& sideways, int sideFrames, const std::string& upOrDown, int upFrames) {
        engine.postKey(eng::KeyEvent{"space", "down", keyboard});
        engine.step();
        if (sideFrames > 0) hold(sideways, sideFrames * 1000.0 / 60 - 1);
        if (upFrames > 0) hold(upOrDown, upFrames * 1000.0 / 60 - 1);
        engine.postKey(eng::KeyEvent{"space", "up", keyboard});
        engine.step();
    }
    /// The level takes the grab key (one launch) and the pause key (its pause panel), and
    /// Resume on that panel lets it go again.
    void expectKeysReachTheLevel(const std::string& when) {
        SCOPED_TRACE(when);
        untilZubRests();
        const std::size_t before = pushes().size();
        launch("right", 5, "up", 5);
        EXPECT_EQ(pushes().size(), before + 1) << "Space did not grab Zub";
        engine.advanceMs(600);
        key("escape");
        ASSERT_TRUE(level()->playState().state.waitingForResume) << "Esc did not pause";
        key("right");
        key("right");
        key("enter");  // Resume
        engine.advanceMs(600);
        EXPECT_FALSE(level()->playState().state.waitingForResume);
    }
    /// Runs until the level's popup is shown and has slid in.
    void untilPopup() {
        for (int i = 0; i < 60 * 60 && !(level() && level()->playState().endLevelPopup->isOpen()); ++i) engine.step();
        ASSERT_TRUE(level() && level()->playState().endLevelPopup->isOpen()) << "the popup never came";
        engine.advanceMs(300);
    }
    zub::PlayScene* level() { return dynamic_cast<zub::PlayScene*>(engine.scenes().currentScene()); }
    /// Every force and impulse Zub was given since the showing scene set it up.
    const std::vector<zub::Push>& pushes() { return log.pushes; }

    eng::Engine engine{testing_support::newPlayerConfig("zub-keyboard-run")};
    eng::audio::Player audio;
    zub::Context context;
    zub::PlayLog& log = zub::keepPlayLog();
    eng::DevicePtr keyboard = std::make_shared<eng::InputDevice>(eng::InputDevice{"keyboard", "kb", 1, true});
};

TEST_F(KeyboardRun, FromTheMainMenuThroughALevelAndOutThroughItsPopup) {
    zub::startup();
    engine.advanceMs(1500 + 1500);  // the splash, then its fade into the main menu
    settle();
    ASSERT_EQ(scene(), "mainMenu");

    key("down");  // the keyboard takes over: play is selected, and the press moves on to the sound toggle
    key("up");    // back to play, the nearest row above
    key("enter");
    settle();
    ASSERT_EQ(scene(), "game");
    ASSERT_NE(level(), nullptr);
    engine.advanceMs(7000);  // the intro runs to its end and releases the level
    ASSERT_TRUE(zub::databox().getBool("isIntroShown"));

    const std::size_t markers = level()->playState().jumpObject.size();
    engine.postKey(eng::KeyEvent{"space", "down", keyboard});
    engine.step();
    hold("up", 300);
    hold("right", 200);
    engine.postKey(eng::KeyEvent{"space", "up", keyboard});
    engine.step();
    ASSERT_EQ(pushes().size(), 1u);  // one launch, toward the aim point
    EXPECT_LT(pushes()[0].y, 0);
    EXPECT_GT(pushes()[0].x, 0);
    EXPECT_EQ(level()->playState().jumpObject.size(), markers - (markers > 0 ? 1 : 0));

    engine.advanceMs(600);
    key("escape");  // the pause button
    ASSERT_TRUE(level()->playState().state.waitingForResume);
    // The pause panel's buttons: Menu is selected first; Resume is two steps to the right.
    key("right");
    key("right");
    key("enter");
    engine.advanceMs(600);
    EXPECT_FALSE(level()->playState().state.waitingForResume);
    EXPECT_EQ(zub::controller().panelListCount(), 0u);

    // Restart on the pause panel: Menu is selected first, Restart one step to its right.
    key("escape");
    ASSERT_TRUE(level()->playState().state.waitingForResume);
    key("right");
    key("enter");
    throughReload();
    ASSERT_EQ(scene(), "game");
    expectKeysReachTheLevel("after Restart on the pause panel");
    EXPECT_EQ(zub::controller().panelListCount(), 0u);

    // Let the level run out, then Restart on its popup.
    untilPopup();
    key("right");
    key("enter");
    throughReload();
    ASSERT_EQ(scene(), "game");
    expectKeysReachTheLevel("after Restart on the popup");

    // Win level 1 with the aim of its stored solution, as near as the keys' steps go, then Next.
    untilPopup();
    key("right");
    key("enter");  // Restart again, for a level with all its markers
    throughReload();
    untilZubRests();
    const StoredAim aim = storedAim("M", 1);
    ASSERT_TRUE(aim.found) << "no one-launch solution for M1";
    engine.advanceMs(aim.atMs);
    const int side = static_cast<int>(std::lround(aim.dx / PadPlay::kKeySpeed));
    const int lift = static_cast<int>(std::lround((aim.dy + PadPlay::kStartAbove) / PadPlay::kKeySpeed));
    launch(side >= 0 ? "right" : "left", std::abs(side), lift >= 0 ? "down" : "up", std::abs(lift));
    untilPopup();
    ASSERT_EQ(level()->playState().endLevelPopup->layout(), zub::EndLevelPopup::Layout::Award);
    ASSERT_TRUE(level()->playState().endLevelPopup->next->isVisible);
    key("right");
    key("right");
    key("enter");  // Next, two steps right of Menu
    throughReload();
    ASSERT_EQ(scene(), "game");
    EXPECT_EQ(level()->playState().levelId, 2);
    expectKeysReachTheLevel("after Next on the popup");
    EXPECT_EQ(zub::controller().panelListCount(), 0u);  // no list left behind by the panels gone

    // Let it run out and leave through the popup's Menu button.
    untilPopup();
    key("enter");  // Menu, the first of the popup's buttons
    settle();
    EXPECT_EQ(scene(), "levelselect");
}

}  // namespace
