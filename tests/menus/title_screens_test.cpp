// The splash, the main menu and the credits screen: what they draw, where play leads, the
// sound toggle with its store write and music, and what they remove once they appear.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "SplashScreen.h"
#include "credits.h"
#include "core/engine.h"
#include "core/shapes.h"
#include "libs/controller.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "mainMenu.h"
#include "menu_fixture.h"

using menus_testing::GameEntry;
using menus_testing::layout;

namespace {

const std::string kMenuMusic = "sounds/MenuMusic.mp3";

class TitleScreenTest : public menus_testing::MenuTest {
protected:
    zub::TitleScreen& titleScreen() { return scene<zub::TitleScreen>(); }
    // Both toggle buttons exist all the time and one of them is hidden. The choice is made anew on
    // each call, so after a tap this returns the other button.
    eng::Ref<eng::Button> visibleToggle() {
        const auto& t = titleScreen().soundToggle();
        EXPECT_NE(t.on->isVisible, t.off->isVisible) << "exactly one toggle button shows";
        return t.on->isVisible ? t.on : t.off;
    }
    /// "isSoundOn" as the save file holds it now.
    nlohmann::json savedSoundOn() {
        // Reads the file rather than the store, so a change that was made in memory but not yet
        // saved is noticed. A missing key gives null, which equals neither true nor false.
        std::ifstream in(e().files.documentsDir / "databox.json");
        return nlohmann::json::parse(in).value("isSoundOn", nlohmann::json());
    }
};

}  // namespace

TEST_F(TitleScreenTest, SplashShowsForOneAndAHalfSecondsThenFadesIntoTheMainMenu) {
    e().scenes().recycleOnSceneChange = false;  // so that only the main menu's removal ends the splash
    enter("SplashScreen");
    EXPECT_EQ(layout(e().scenes().currentScene()->view()),
              (std::vector<std::string>{"rect (320, 480) 1125 x 2436",
                                        "image images/QUORVA_Logo.png (320, 480) 415 x 190"}));
    // One frame short of 1500 ms the splash must still stand; the two frames after that cross the
    // limit and start the fade.
    ms(1500 - eng::kFrameMs);
    EXPECT_FALSE(e().scenes().isTransitioning());
    EXPECT_EQ(current(), "SplashScreen");
    frames(2);
    ASSERT_TRUE(e().scenes().isTransitioning());
    // The fade also takes 1500 ms. This stops three frames before its end, and the four frames
    // that follow finish it.
    ms(1500 - 3 * eng::kFrameMs);
    EXPECT_TRUE(e().scenes().isTransitioning());
    ms(4 * eng::kFrameMs);
    EXPECT_FALSE(e().scenes().isTransitioning());
    EXPECT_EQ(current(), "mainMenu");
    EXPECT_EQ(e().scenes().getScene("SplashScreen"), nullptr);
}

TEST_F(TitleScreenTest, SplashGradientRunsFromBlueVioletToNavy) {
    enter("SplashScreen");
    // Children are ordered bottom to top, so child 0 is the background rectangle and the logo lies
    // above it.
    auto* rect = dynamic_cast<eng::Rect*>(e().scenes().currentScene()->view().child(0));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->fill.kind, eng::Paint::Kind::Gradient);
    EXPECT_FLOAT_EQ(rect->fill.top.r, 0.373f);
    EXPECT_FLOAT_EQ(rect->fill.top.g, 0.39f);
    EXPECT_FLOAT_EQ(rect->fill.top.b, 0.768f);
    EXPECT_FLOAT_EQ(rect->fill.bottom.r, 0.1f);
    EXPECT_FLOAT_EQ(rect->fill.bottom.g, 0.1f);
    EXPECT_FLOAT_EQ(rect->fill.bottom.b, 0.27f);
}

TEST_F(TitleScreenTest, BothScreensDrawTheirElementsBottomToTop) {
    // The moon and clouds hang from the top-left corner of the safe area.
    e().screen.setSafeAreaInsets(44, 10, 0, 0);
    // layout() lists hidden children too, so both toggle images appear whatever the sound state.
    // They come last on both screens and are appended to each case.
    const std::vector<std::string> toggle = {"button images/soundOn.png (320, 920) 125 x 30",
                                             "button images/soundOff.png (320, 920) 133 x 30"};
    struct Case {
        const char* scene;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"mainMenu",
         {"image Backgrounds/MainMenu.png (320, 480) 640 x 1386", "image images/moonandclouds.png (151, 147.75) 282 x 207.5",
          "image images/MainMenuZubText.png (320, 380) 301 x 257", "image images/MainMenuBox.png (320, 885) 171 x 159",
          "button images/mainMenuPlayButton.png (320, 850) 100 x 50",
          "button images/creditsButton.png (610, 565) 40 x 40"}},
        {"credits",
         {"image Backgrounds/MainMenu.png (320, 480) 640 x 1386", "image images/moonandclouds.png (151, 147.75) 282 x 207.5",
          "image images/MainMenuZubText.png (320, 220) 301 x 257", "image images/creditsText.png (320, 470) 495 x 190",
          "image images/MainMenuBox.png (320, 885) 171 x 159",
          "button images/mainMenuPlayButton.png (320, 850) 100 x 50",
          "button images/closeButton.png (610, 565) 40 x 40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        std::vector<std::string> expected = c.lines;
        expected.insert(expected.end(), toggle.begin(), toggle.end());
        EXPECT_EQ(layout(titleScreen().view()), expected);
        for (const auto& b : {titleScreen().soundToggle().on, titleScreen().soundToggle().off})
            EXPECT_TRUE(b->isRound);
        // Play, the corner button and the two toggle buttons, the hidden one included. Other tests
        // rely on play being at index 0 and the corner button at index 1.
        EXPECT_EQ(titleScreen().buttons().size(), 4u);
    }
}

TEST_F(TitleScreenTest, PlayLeadsIntoLevelOneOnTheFirstRunAndToTheChapterSelectAfterwards) {
    struct Case {
        const char* scene;
        bool introShown;
        const char* destination;
        const char* chapterAfter;
    };
    // Only the main menu looks at whether the intro was shown; from the credits, play goes to the
    // chapter select in both cases.
    const Case cases[] = {
        {"mainMenu", false, "game", "M"},
        {"mainMenu", true, "menu", "S"},
        {"credits", false, "menu", "S"},
        {"credits", true, "menu", "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.introShown ? " after the intro" : " first run"));
        gameEntries.clear();
        // Both values are written again for each case, because play on a first run changes the
        // stored chapter.
        zub::databox().set("isIntroShown", c.introShown);
        // "S" differs from the "M" that a first run stores, so the check afterwards tells a
        // written chapter from one left alone.
        zub::databox().set("currentScene", "S");
        enter(c.scene);
        tap(titleScreen().buttons()[0]);
        frames(1);
        EXPECT_TRUE(e().scenes().isTransitioning()) << "a cross-fade";
        ms(333);
        EXPECT_EQ(current(), c.destination);
        EXPECT_EQ(zub::databox().getString("currentScene"), c.chapterAfter);
        if (std::string(c.destination) == "game") {
            EXPECT_EQ(gameEntries, (std::vector<GameEntry>{{1, 1, "M"}}));
        } else {
            EXPECT_TRUE(gameEntries.empty());
        }
    }
}

TEST_F(TitleScreenTest, PlayAndCornerButtonsClickBeforeTheyAct) {
    for (const char* screen : {"mainMenu", "credits"}) {
        for (int button : {0, 1}) {
            SCOPED_TRACE(std::string(screen) + " button " + std::to_string(button));
            enter(screen);
            // No frame runs between this count and the checks below, so the click must start
            // inside the touch while the scene change is still waiting.
            const int before = effectsPlaying();
            tap(titleScreen().buttons()[static_cast<std::size_t>(button)]);
            EXPECT_EQ(effectsPlaying(), before + 1);
            EXPECT_EQ(current(), screen) << "the scene changes at the next frame";
        }
    }
}

TEST_F(TitleScreenTest, CornerButtonsMoveBetweenTheTwinsAndTheToggleKeepsItsState) {
    enter("mainMenu");
    // The sound state has to outlive the screen: each corner button leads to another scene, which
    // must pick up the state when it is built and show the matching toggle.
    tap(visibleToggle());  // sound off
    tap(titleScreen().buttons()[1]);
    settle();
    ASSERT_EQ(current(), "credits");
    EXPECT_EQ(visibleToggle(), titleScreen().soundToggle().off);
    tap(visibleToggle());  // sound on again
    tap(titleScreen().buttons()[1]);
    settle();
    ASSERT_EQ(current(), "mainMenu");
    EXPECT_EQ(visibleToggle(), titleScreen().soundToggle().on);
}

TEST_F(TitleScreenTest, ToggleWritesTheStoreAtOnceAndStopsOrStartsTheMenuMusic) {
    for (const char* screen : {"mainMenu", "credits"}) {
        SCOPED_TRACE(screen);
        enter(screen);
        // The rest of the pass needs music that is already playing. The first pass ends with the
        // sound on again, so this also holds for the credits.
        ASSERT_EQ(zub::sounds().currentStream(), kMenuMusic);

        tap(visibleToggle());
        EXPECT_FALSE(zub::sounds().isSoundOn);
        // The value is checked in three places: the sound manager's flag, the store in memory and
        // the save file. No frame runs after the tap, so the file has to be written during the
        // touch.
        EXPECT_EQ(zub::databox().get("isSoundOn"), zub::StoreValue(false));
        EXPECT_EQ(savedSoundOn(), false);
        EXPECT_EQ(zub::sounds().currentStream(), "") << "every sound stopped";
        EXPECT_EQ(visibleToggle(), titleScreen().soundToggle().off);

        // Read while nothing plays, so it still names the channel used last. A new start goes to
        // another channel, which lets the check below tell it from music that simply went on.
        const int channelBefore = zub::sounds().currentChannel();
        tap(visibleToggle());
        EXPECT_TRUE(zub::sounds().isSoundOn);
        EXPECT_EQ(savedSoundOn(), true);
        EXPECT_EQ(zub::sounds().currentStream(), kMenuMusic);
        EXPECT_NE(zub::sounds().currentChannel(), channelBefore) << "started anew";
        EXPECT_EQ(visibleToggle(), titleScreen().soundToggle().on);
    }
}

TEST_F(TitleScreenTest, MenuMusicPlaysOnlyWhileSoundIsOnAndIsNeverRestarted) {
    // Sound off: neither twin starts any music.
    zub::sounds().isSoundOn = false;
    zub::databox().set("isSoundOn", false);
    for (const char* screen : {"mainMenu", "credits"}) {
        enter(screen);
        EXPECT_EQ(zub::sounds().currentStream(), "") << screen;
    }
    // Sound on: the music starts once and goes on across the twins and the chapter select.
    zub::sounds().isSoundOn = true;
    // Only the manager's flag was turned on again, while the stored value is still false; the
    // music starts here, so the screens go by the flag.
    enter("mainMenu");
    ASSERT_EQ(zub::sounds().currentStream(), kMenuMusic);
    // A restart would move the music to another channel, as the toggle test shows, so an unchanged
    // number means that the same playback went on.
    const int channel = zub::sounds().currentChannel();
    for (const char* screen : {"credits", "menu", "mainMenu"}) {
        enter(screen);
        EXPECT_EQ(zub::sounds().currentStream(), kMenuMusic) << screen;
        EXPECT_EQ(zub::sounds().currentChannel(), channel) << screen;
    }
}

TEST_F(TitleScreenTest, OnlyTheMainMenuMovesTheControllerSelectionToTheShownToggle) {
    for (const char* screen : {"mainMenu", "credits"}) {
        SCOPED_TRACE(screen);
        enter(screen);
        zub::Controller& c = zub::controller();
        // The selection needs an active device, so a keyboard is made up here before the buttons
        // are handed over; setVisualButtons then selects the first of them, play.
        c.activeDevice = std::make_shared<eng::InputDevice>(eng::InputDevice{"keyboard", "test keyboard"});
        c.setVisualButtons(titleScreen().buttons());
        ASSERT_EQ(c.activeVisualButton, titleScreen().buttons()[0]);
        const bool isMainMenu = std::string(screen) == "mainMenu";
        tap(visibleToggle());
        // The toggle that was tapped is now hidden and the other one shows. The main menu moves
        // the selection to the shown one, while the credits leave it on play.
        EXPECT_EQ(c.activeVisualButton, isMainMenu ? titleScreen().soundToggle().off : titleScreen().buttons()[0]);
        tap(visibleToggle());
        EXPECT_EQ(c.activeVisualButton, isMainMenu ? titleScreen().soundToggle().on : titleScreen().buttons()[0]);
        // Called without buttons, this empties the controller's list, so the next screen does not
        // begin with the buttons of this one.
        c.setVisualButtons();
    }
    // Without an active device the main menu selects nothing.
    enter("mainMenu");
    // The device has to go before the buttons are set; otherwise the first button would be
    // selected at once and the last check could not tell what the toggle did.
    zub::controller().activeDevice = nullptr;
    zub::controller().setVisualButtons(titleScreen().buttons());
    tap(visibleToggle());
    EXPECT_FALSE(zub::controller().activeVisualButton);
}

TEST_F(TitleScreenTest, TheTwinsRemoveTheSplashAndTheChapterSelectOnceShown) {
    // Turns off the manager's own removal, so that the scenes loaded below can disappear only
    // through the screen that is shown.
    e().scenes().recycleOnSceneChange = false;
    for (const char* screen : {"mainMenu", "credits"}) {
        SCOPED_TRACE(screen);
        // Loaded inside the loop because the main menu removes both scenes in the first pass, and
        // the credits need their own to remove.
        e().scenes().loadScene("SplashScreen");
        e().scenes().loadScene("menu");
        e().scenes().gotoScene(screen, {eng::Effect::CrossFade, 333, {}});
        // With 333 ms of cross-fade, two frames leave the transition running. Removal belongs
        // after it, so the old chapter select must still be there.
        frames(2);
        EXPECT_NE(e().scenes().getScene("menu"), nullptr) << "not before it has appeared";
        settle();
        EXPECT_EQ(e().scenes().getScene("SplashScreen"), nullptr);
        EXPECT_EQ(e().scenes().getScene("menu"), nullptr);
    }
}
