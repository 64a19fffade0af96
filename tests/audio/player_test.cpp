// The player: the run's one instance, headless or playing through SDL's device (the dummy
// driver here), and the files of the game's sound table.
#include "audio/player.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "audio_support.h"
#include "libs/sounds.h"

namespace {

using eng::audio::Format;
using eng::audio::Player;
using namespace testing_support;

// The first and last checks hold only while no other player is alive in the process, so a player
// leaked by an earlier test would show up here.
TEST(Player, TheNewestPlayerAliveIsTheRunsPlayer) {
    EXPECT_FALSE(eng::audio::hasPlayer());
    {
        Player outer({.format = Format{22050, 1}});
        EXPECT_EQ(&eng::audio::player(), &outer);
        EXPECT_FALSE(outer.hasDevice());
        EXPECT_EQ(outer.format(), (Format{22050, 1}));
        {
            Player inner;
            EXPECT_EQ(&eng::audio::player(), &inner);
        }
        // Destroying inner hands the role back to outer, so players behave as a stack and must end
        // in reverse order of their making.
        EXPECT_EQ(&eng::audio::player(), &outer);
    }
    EXPECT_FALSE(eng::audio::hasPlayer());
}

TEST(Player, PlaysThroughTheAudioDevice) {
    // Override priority lets the hint win over an SDL_AUDIODRIVER set in the environment. It must
    // be in place before the player opens its device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    {
        // The inner scope destroys the player, and with it the device, before the hint is reset.
        Player player({.openDevice = true});
        ASSERT_TRUE(player.hasDevice());
        EXPECT_GT(player.format().rate, 0);
        EXPECT_GT(player.format().channels, 0);
        // The device's thread mixes while this thread starts and stops sounds.
        auto effect = player.loadEffect(audioFixture("beep_22k_stereo.mp3"));
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->format, player.format());
        auto& mixer = player.mixer();
        ASSERT_TRUE(mixer.playStream(1, player.openStream(audioFixture("tone_6s.mp3")), 1000));
        // The stream holds channel 1, so the effects go to other channels while the volume calls
        // step the stream from 0 to 0.95.
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(mixer.play(effect));
            mixer.setVolume(1, 0.05f * i);
        }
        // The stop comes at once, while the 100 ms fade has hardly begun.
        mixer.fadeOut(1, 100);
        mixer.stopAll();
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(Player, EveryFileOfTheSoundTableIsShippedAndDecodes) {
    const Player player;
    const auto assets = std::filesystem::path(ZUB_SOURCE_DIR) / "assets";
    const std::set<std::string> music = {"menu_music", "background_music",
                                         "swamp_background_music"};
    for (const auto& [name, file] : zub::soundTable()) {
        SCOPED_TRACE(name);
        // Tunes are only opened as streams, while any name outside this set is decoded whole. A
        // new tune in the table belongs in the set too.
        if (music.count(name)) {
            EXPECT_TRUE(player.openStream(assets / file));
        } else {
            auto effect = player.loadEffect(assets / file);
            ASSERT_TRUE(effect);
            EXPECT_GT(effect->frames(), 0);
        }
    }
}

}  // namespace
