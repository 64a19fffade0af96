// A whole run with a keyboard only, on the shipped game: start-up, the splash, the main
// menu, level 1 with its intro, a launch, a pause and resume, then the end of the level
// and the way out through its popup. Nothing but key events drives it.
#include <gtest/gtest.h>

#include "app/context.h"
#include "app/startup.h"
#include "audio/player.h"
#include "e2e/new_player.h"
#include "libs/controller.h"
#include "libs/databox.h"
#include "play/play_scene.h"

namespace {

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
    std::string scene() { return engine.scenes().currentSceneName(); }
    zub::PlayScene* level() { return dynamic_cast<zub::PlayScene*>(engine.scenes().currentScene()); }

    eng::Engine engine{testing_support::newPlayerConfig("zub-keyboard-run")};
    eng::audio::Player audio;
    zub::Context context;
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

    const std::size_t markers = level()->jumpObject.size();
    engine.postKey(eng::KeyEvent{"space", "down", keyboard});
    engine.step();
    hold("up", 300);
    hold("right", 200);
    engine.postKey(eng::KeyEvent{"space", "up", keyboard});
    engine.step();
    ASSERT_EQ(level()->pushes.size(), 1u);  // one launch, toward the aim point
    EXPECT_LT(level()->pushes[0].y, 0);
    EXPECT_GT(level()->pushes[0].x, 0);
    EXPECT_EQ(level()->jumpObject.size(), markers - (markers > 0 ? 1 : 0));

    engine.advanceMs(600);
    key("escape");  // the pause button
    ASSERT_TRUE(level()->state.waitingForResume);
    // The pause panel's buttons: Menu is selected first; Resume is two steps to the right.
    key("right");
    key("right");
    key("enter");
    engine.advanceMs(600);
    EXPECT_FALSE(level()->state.waitingForResume);

    // Let the level run out (or end), and leave through the popup's Menu button.
    for (int i = 0; i < 60 * 60 && zub::controller().visualButtons.empty(); ++i) engine.step();
    ASSERT_FALSE(zub::controller().visualButtons.empty()) << "the popup never came";
    engine.advanceMs(300);  // its slide in
    key("enter");  // Menu, the first of the popup's buttons
    settle();
    EXPECT_EQ(scene(), "levelselect");
}

}  // namespace
