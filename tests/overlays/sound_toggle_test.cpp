// The sound toggle of the popup and the pause sidebar: the switch, the store key, the
// button shown, and the music that Sound off starts again.
#include "classes/sound_toggle.h"

#include <gtest/gtest.h>

#include <ostream>

#include "classes/end_level_popup.h"
#include "classes/sidebar.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;

// Which panel carries the toggle, the level it is shown for, empty when there is none, and the
// music expected once sound is switched on again.
struct ToggleCase {
    const char* name;
    bool sidebar;
    std::optional<int> level;
    const char* music;
};
/// Printed by its name in test listings, not as a dump of its bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

// The expected music follows from whether there is a level, not from the panel: both panels give
// the same file for the same situation.
const ToggleCase kToggles[] = {
    {"popupInALevel", false, 7, "sounds/Background.mp3"},
    {"popupWithoutLevel", false, {}, "sounds/MenuMusic.mp3"},
    {"sidebarInALevel", true, 3, "sounds/Background.mp3"},
    {"sidebarWithoutLevel", true, {}, "sounds/MenuMusic.mp3"},
};

class SoundToggleTest : public OverlayTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SoundToggleTest, TurnsEffectsOffAndOnAndRestartsTheMusic) {
    const ToggleCase& c = GetParam();
    zub::databox().set("currentScene", "S");  // the level music is the same in every chapter
    zub::Sounds& sounds = zub::sounds();
    // Something has to be playing, or the empty stream name after the first tap would not show
    // that the music was stopped.
    sounds.playStream("swamp_background_music");
    // Points into the panel made below, whose handle ends with its block. The pointer is good only
    // as long as the view keeps that panel alive.
    zub::SoundToggle* toggle = nullptr;
    if (c.sidebar) {
        auto bar = zub::newSidebar({.g = view(), .levelId = c.level});
        bar->show();
        toggle = &bar->sound;
    } else {
        auto popup = zub::newEndLevelPopup({.g = view(), .levelId = c.level});
        popup->show({false, {}, 0, {}});
        toggle = &popup->sound;
    }
    // Waits for the sidebar's slide, so that the taps below hit the buttons where they come to
    // rest.
    ms(300);
    ASSERT_TRUE(toggle->on->isVisible);
    EXPECT_EQ(toggle->on->def().defaultFile, "images/SoundOnButton.png");
    EXPECT_EQ(toggle->off->def().defaultFile, "images/SoundOffButton.png");
    for (const auto& b : {toggle->on, toggle->off}) {
        EXPECT_EQ(b->def().width, 66);
        EXPECT_EQ(b->def().height, 124);
        EXPECT_EQ(b->x, toggle->on->x) << "both stand in one place";
        EXPECT_EQ(b->y, toggle->on->y);
    }

    tap(toggle->on);
    EXPECT_FALSE(sounds.isSoundOn);
    // The fallback is true, so a false result must have been stored and can't come from a missing
    // key.
    EXPECT_FALSE(zub::databox().getBool("isSoundOn", true));
    EXPECT_FALSE(toggle->on->isVisible);
    EXPECT_TRUE(toggle->off->isVisible);
    EXPECT_EQ(sounds.currentStream(), "") << "all audio stopped, the music included";

    // The other button now stands in the same place, so this is a second tap on the same spot with
    // the opposite effect.
    tap(toggle->off);
    EXPECT_TRUE(sounds.isSoundOn);
    EXPECT_TRUE(zub::databox().getBool("isSoundOn"));
    EXPECT_TRUE(toggle->on->isVisible);
    EXPECT_FALSE(toggle->off->isVisible);
    EXPECT_EQ(sounds.currentStream(), c.music);
}

INSTANTIATE_TEST_SUITE_P(Panels, SoundToggleTest, ::testing::ValuesIn(kToggles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlayTest, SoundOffLeavesTheMusicToTheMusicSwitch) {
    zub::Sounds& sounds = zub::sounds();
    // Both switches are set before the popup is made, so it comes up with Sound off as the button
    // to press.
    sounds.isSoundOn = false;
    sounds.isMusicOn = false;
    auto popup = zub::newEndLevelPopup({.g = view(), .levelId = 4});
    popup->show({false, {}, 0, {}});
    ms(300);
    tap(popup->sound.off);
    EXPECT_TRUE(sounds.isSoundOn);
    // Effects are on again, yet no stream was started, because the music has its own switch and
    // that is still off.
    EXPECT_EQ(sounds.currentStream(), "");
    EXPECT_FALSE((sounds.playCount("click") > 0)) << "the click came while the switch was still off";
}

}  // namespace
