// Start-up: the status-bar rule, the scene-manager settings, the store and sound switches,
// overscan from the store or the command line, the first scene, and the back-key hook.
#include <gtest/gtest.h>

#include <any>

#include "base/game_scene.h"
#include "app/startup.h"
#include "libs/overscan.h"
#include "libs/sounds.h"
#include "shell_fixture.h"
#include "libs/scene_names.h"

namespace {

using nlohmann::json;

// Each test sets the device, the saved file or the options first, then calls zub::startup() and
// reads what it left in the engine, the store and startupState(). Scenes open only as frames run,
// so a test steps frames before it looks at the current scene. Where the way a scene was entered
// matters, a recorder is registered under that scene's name and appends to entries, which the test
// reads after settle().
class StartupTest : public shell_testing::ShellTest {
protected:
    /// Registers a scene that records how it was entered.
    void registerRecorder(const std::string& name) {
        // The factory runs after this function has returned, so it copies the name; it reaches
        // entries through the fixture, which outlives the call.
        e().scenes().registerScene(name, [this, name] {
            auto s = std::make_unique<Recorder>();
            s->log = &entries;
            s->name = name;
            return s;
        });
    }
    // Runs one frame first, because a requested scene change shows as a transition only once a
    // frame has processed it. The cap of 600 further frames keeps a stuck transition from hanging
    // the test; settle() reports nothing then, so the checks after it must catch it.
    void settle() {
        frames(1);
        for (int i = 0; i < 600 && e().scenes().isTransitioning(); ++i) frames(1);
    }
    // One showing of a recorder scene, in order of entry; the parameters are copied, so they stay
    // readable after the scene has moved on.
    struct Entry {
        std::string scene;
        std::any params;
    };
    std::vector<Entry> entries;

private:
    // The factory must set log before the scene is shown, since willShow() uses it unchecked.
    struct Recorder : zub::GameScene {
        std::vector<Entry>* log = nullptr;
        std::string name;
        void willShow(const eng::SceneParams& p) override { log->push_back({name, p}); }
    };
};

TEST_F(StartupTest, TheStatusBarStaysOnlyOnNotchedDevices) {
    struct Case {
        const char* arch;
        const char* environment;
        int w, h;
        bool notched;
    };
    // On a device the model alone decides: iPhone10,6 counts even at 640x960, and iPhone10,1 does
    // not even at 1125x2436. In the simulator the exact portrait size decides, so 1125x2435 and
    // the swapped 2436x1125 both fail.
    const Case cases[] = {
        {"iPhone10,3", "device", 1125, 2436, true}, {"iPhone10,6", "device", 640, 960, true},
        {"x86_64", "simulator", 1125, 2436, true},  {"x86_64", "simulator", 1125, 2435, false},
        {"x86_64", "simulator", 2436, 1125, false}, {"x86_64", "device", 1125, 2436, false},
        {"iPhone10,1", "device", 1125, 2436, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arch << " " << c.environment << " " << c.w << "x" << c.h);
        eng::DeviceInfo d;
        d.architectureInfo = c.arch;
        d.environment = c.environment;
        eng::Screen s;
        s.setPixelSize(c.w, c.h);
        EXPECT_EQ(zub::isNotchedDevice(d, s), c.notched);
    }
    // A desktop run hides it: nothing is drawn over the content.
    zub::startup();
    EXPECT_TRUE(zub::startupState().statusBarHidden);
}

TEST_F(StartupTest, AFirstLaunchSetsUpTheRunAndOpensTheSplashScreen) {
    zub::startup();
    eng::SceneManager& scenes = e().scenes();
    EXPECT_TRUE(scenes.recycleOnSceneChange);
    ASSERT_TRUE(scenes.variables.count("levelCount"));
    EXPECT_EQ(std::any_cast<int>(scenes.variables["levelCount"]), 24);
    // A first launch finds no saved file and writes the defaults exactly once.
    EXPECT_EQ(writes["databox.json"], 1);
    EXPECT_EQ(readJson(saveFile())["isIntroShown"], false);
    EXPECT_TRUE(zub::sounds().isSoundOn);
    EXPECT_TRUE(zub::sounds().isMusicOn);
    EXPECT_FALSE(zub::overscan().overlay);
    EXPECT_DOUBLE_EQ(scenes.stage().xScale, 1);
    EXPECT_FALSE(zub::startupState().backKeyListener);
    // startup() only requests the first scene; it becomes current when a frame runs.
    frames(1);
    EXPECT_EQ(scenes.currentSceneName(), "SplashScreen");
    EXPECT_TRUE(e().console.lines().empty());
}

TEST_F(StartupTest, StoredSwitchesAndOverscanApply) {
    json stored = zub::storeDefaults();
    stored["isSoundOn"] = false;
    stored["isMusicOn"] = false;
    stored["overscanValue"] = 2;
    // Written past the counting layer, so the empty write count at the end proves that startup
    // itself saved nothing over an existing file.
    writeText(saveFile(), stored.dump());
    zub::startup();
    EXPECT_FALSE(zub::sounds().isSoundOn);
    EXPECT_FALSE(zub::sounds().isMusicOn);
    EXPECT_TRUE(zub::overscan().overlay);
    // The stage shrinks by 0.05 for each overscan step: 2 gives 0.9 here, and 4 gives 0.8 in the
    // command-line test.
    EXPECT_DOUBLE_EQ(e().scenes().stage().xScale, 0.9);
    EXPECT_TRUE(writes.empty());
}

TEST_F(StartupTest, OverscanFromTheCommandLineIsNotStored) {
    zub::StartupOptions options;
    options.overscan = 4;
    zub::startup(options);
    EXPECT_EQ(zub::overscan().value, 4);
    EXPECT_DOUBLE_EQ(e().scenes().stage().xScale, 0.8);
    // The live value is 4 while both the store and its file keep the default 0, so the option
    // lasts for this run only.
    EXPECT_EQ(zub::databox().number("overscanValue"), 0);
    EXPECT_EQ(readJson(saveFile())["overscanValue"], 0);
    EXPECT_EQ(writes["databox.json"], 1);  // the first launch only
}

TEST_F(StartupTest, ALevelCodeStartsInThatLevel) {
    zub::StartupOptions options;
    options.level = zub::LevelCode::parse("C12");
    zub::startup(options);
    // Registered after startup() but before any frame, so the recorder is what gets built when the
    // requested game scene opens.
    registerRecorder("game");
    settle();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].scene, "game");
    EXPECT_EQ(zub::levelOf(entries[0].params), (zub::LevelCode{"C", 12}));
    // The store keeps the chapter letter alone; the level number travels in the scene parameters.
    EXPECT_EQ(zub::databox().getString("currentScene"), "C");
}

TEST_F(StartupTest, LevelCodes) {
    struct Case {
        const char* text;
        bool valid;
        const char* chapter;
        int level;
    };
    // Chapter F accepts only level 1, while M stops short of 25. Leading zeros, lower case, a
    // missing number and a sign are refused, not repaired.
    const Case cases[] = {{"M1", true, "M", 1},  {"S24", true, "S", 24}, {"C9", true, "C", 9},
                          {"F1", true, "F", 1},  {"F2", false, "", 0},   {"M25", false, "", 0},
                          {"M0", false, "", 0},  {"M01", false, "", 0},  {"X1", false, "", 0},
                          {"m1", false, "", 0},  {"M", false, "", 0},    {"M-1", false, "", 0},
                          {"M100", false, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto code = zub::LevelCode::parse(c.text);
        // Must be an ASSERT: the checks below dereference the optional, which is undefined when it
        // is empty.
        ASSERT_EQ(code.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(code->chapter, c.chapter);
            EXPECT_EQ(code->level, c.level);
        }
    }
}

TEST_F(StartupTest, TheBackKeyHookExistsOnlyOnAndroidAndWindowsPhones) {
    for (const char* platform : {"Android", "WinPhone", "iPhone OS", "tvOS", "Mac OS X", "Linux"}) {
        SCOPED_TRACE(platform);
        e().device.platform = platform;
        // The platform is set before the new context and startup() so that both see it; the engine
        // itself lives on through the loop.
        relaunch();
        zub::startup();
        const bool expected = std::string(platform) == "Android" || std::string(platform) == "WinPhone";
        EXPECT_EQ(zub::startupState().backKeyListener.has_value(), expected);
        // The key listener belongs to the engine, not the context, so without this it would still
        // be attached in the next pass.
        if (zub::startupState().backKeyListener) e().key.remove(*zub::startupState().backKeyListener);
    }
}

TEST_F(StartupTest, TheBackKeyFollowsTheScenesHook) {
    e().device.platform = "Android";
    zub::startup();
    registerRecorder("hooked");
    registerRecorder("target");
    settle();
    EXPECT_EQ(e().scenes().currentSceneName(), "SplashScreen");
    // The game's own scenes set no hook: the platform default applies.
    EXPECT_FALSE(e().dispatchKey({"back", "down", nullptr}));

    e().scenes().gotoScene("hooked");
    settle();
    auto& hooked = dynamic_cast<zub::GameScene&>(*e().scenes().currentScene());
    EXPECT_FALSE(e().dispatchKey({"back", "down", nullptr}));  // no hook

    int calls = 0;
    // The hook takes either a function, which is called with the current scene, or a scene name,
    // which is opened.
    hooked.gotoPreviousScene = std::function<void(zub::GameScene&)>([&](zub::GameScene& s) {
        EXPECT_EQ(&s, &hooked);
        ++calls;
    });
    // Only the press of the back key is handled; its release and other keys return false and leave
    // calls untouched.
    EXPECT_FALSE(e().dispatchKey({"back", "up", nullptr}));
    EXPECT_FALSE(e().dispatchKey({"escape", "down", nullptr}));
    EXPECT_TRUE(e().dispatchKey({"back", "down", nullptr}));
    EXPECT_EQ(calls, 1);
    frames(2);
    EXPECT_EQ(e().scenes().currentSceneName(), "hooked");  // the operation changes no scene itself

    hooked.gotoPreviousScene = std::string("target");
    EXPECT_TRUE(e().dispatchKey({"back", "down", nullptr}));
    // Brackets the length of the transition: still running after 250 ms, finished by 550 ms.
    ms(250);
    EXPECT_TRUE(e().scenes().isTransitioning());
    ms(300);
    EXPECT_FALSE(e().scenes().isTransitioning());
    EXPECT_EQ(e().scenes().currentSceneName(), "target");
}

}  // namespace
