// The sound manager over a headless player: stream cross-fades between channels 1 and 2,
// the switches, unknown names, the load-once effect cache and stop.
#include "libs/sounds.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/context.h"
#include "audio/decoder.h"
#include "audio/player.h"
#include "audio_support.h"
#include "engine/engine_fixture.h"

namespace {

using namespace testing_support;
using zub::sounds;

// A resource root holding the fixtures under the names of the sound table: both tunes are
// the 6 s tone, "click" the short beep; the other files are absent.
std::filesystem::path soundRoot() {
    // The static lambda copies the files once per process, and later tests share the directory.
    // Overwriting lets the copy succeed over files already there.
    static const std::filesystem::path root = [] {
        auto dir = processTempDir("zub_sounds_test") / "assets";
        std::filesystem::create_directories(dir / "sounds");
        const std::pair<const char*, const char*> files[] = {
            {"tone_6s.mp3", "MenuMusic.mp3"}, {"tone_6s.mp3", "Background.mp3"},
            {"beep_22k_stereo.mp3", "Click.mp3"}};
        for (auto [from, to] : files)
            std::filesystem::copy_file(audioFixture(from), dir / "sounds" / to,
                                       std::filesystem::copy_options::overwrite_existing);
        return dir;
    }();
    return root;
}

// Each test gets a fresh player and context, so channel numbers, the cache and the current stream
// start anew, and a test can count on its first stream going to channel 2.
class SoundsTest : public EngineTest {
protected:
    // This body runs after the members are built but before a test first calls sounds(), so sound
    // files are looked up among the fixtures.
    SoundsTest() { e().files.resourceRoot = soundRoot(); }
    eng::audio::Mixer& mixer() { return player_.mixer(); }
    /// Lets the player's own time run (the device would pull this much).
    std::vector<float> listen(double ms) { return mixMs(mixer(), ms); }
    // Gives -1 when the channel has no stream, which keeps that case apart from a stream that has
    // decoded 0 frames.
    std::int64_t decodedOn(int channel) {
        auto stats = mixer().streamStats(channel);
        return stats ? stats->decodedFrames : -1;
    }
    std::vector<std::string> console() {
        std::vector<std::string> out;
        for (auto& l : e().console.lines()) out.push_back(l.text);
        return out;
    }

    // Declared before context_ so that it is built first and destroyed last: the context never
    // outlives the player.
    eng::audio::Player player_;
    zub::Context context_;
};

TEST_F(SoundsTest, ReservesTheTwoMusicChannels) {
    // The bare call is the point: the channels must be reserved before anything is played, or an
    // effect could take one of them.
    sounds();
    EXPECT_EQ(mixer().reservedChannels(), 2);
}

TEST_F(SoundsTest, SuccessiveStreamsAlternateBetweenChannelsTwoAndOne) {
    const std::pair<const char*, int> steps[] = {
        {"menu_music", 2}, {"background_music", 1}, {"menu_music", 2}, {"background_music", 1}};
    for (auto [name, channel] : steps) {
        SCOPED_TRACE(name);
        sounds().playStream(name);
        EXPECT_EQ(sounds().currentChannel(), channel);
        EXPECT_EQ(sounds().currentStream(), zub::soundTable().at(name));
        EXPECT_TRUE(mixer().isPlaying(channel));
        // This is the channel's own volume setting, separate from the gain of the fade, so it can
        // be checked before any audio is mixed.
        EXPECT_FLOAT_EQ(mixer().volume(channel), 0.5f);
        listen(1500);
        // The previous tune has faded out and ended with its fade.
        EXPECT_FALSE(mixer().isPlaying(3 - channel));
    }
    EXPECT_TRUE(console().empty());
}

TEST_F(SoundsTest, TheSameStreamAgainGoesOnWithoutARestart) {
    sounds().playStream("menu_music");
    listen(2000);
    const auto decoded = decodedOn(2);
    // Makes sure that a restart would show: a newly opened stream has decoded fewer than 4096
    // frames.
    ASSERT_GT(decoded, 44100);
    sounds().playStream("menu_music");
    EXPECT_EQ(sounds().currentChannel(), 2);
    EXPECT_FALSE(mixer().isPlaying(1));
    // Checked before more audio is mixed, so an equal count means that the same stream is still in
    // place.
    EXPECT_EQ(decodedOn(2), decoded);
    // No fade either: the level stays that of the full tune at half volume.
    EXPECT_NEAR(rms(listen(500)), 0.5 * sineRms(0.5), 0.03);
}

TEST_F(SoundsTest, ForceRestartsTheStreamFromItsStartOnTheOtherChannel) {
    sounds().playStream("menu_music");
    listen(2000);
    sounds().playStream("menu_music", true);
    EXPECT_EQ(sounds().currentChannel(), 1);
    EXPECT_LT(decodedOn(1), 4096);  // a new stream, at its beginning
    // 500 ms falls inside the cross-fade, and the 600 ms pulled below bring the total to 1100 ms,
    // past its end.
    listen(500);
    // Both tunes are heard during the cross-fade, then only the new one.
    EXPECT_TRUE(mixer().isPlaying(1));
    EXPECT_TRUE(mixer().isPlaying(2));
    listen(600);
    EXPECT_FALSE(mixer().isPlaying(2));
    EXPECT_TRUE(mixer().isPlaying(1));
}

TEST_F(SoundsTest, StopSilencesEverythingAndTheSameStreamThenStartsAgain) {
    sounds().playStream("menu_music");
    auto click = sounds().play("click");
    ASSERT_TRUE(click);
    sounds().stop();
    // Clearing the name matters: otherwise the unforced call below would count as the same stream
    // going on, and nothing would be heard.
    EXPECT_EQ(sounds().currentStream(), "");
    for (int c = 1; c <= mixer().channelCount(); ++c) EXPECT_FALSE(mixer().isPlaying(c));
    EXPECT_EQ(rms(listen(100)), 0.0);

    // The channel roles are kept: the stream comes back on the other channel.
    sounds().playStream("menu_music");
    EXPECT_EQ(sounds().currentChannel(), 1);
    EXPECT_TRUE(mixer().isPlaying(1));
    // The 1.5 s measured include the fade-in, so the bound lies below the 0.177 of the tune at its
    // steady level.
    EXPECT_GT(rms(listen(1500)), 0.1);
}

TEST_F(SoundsTest, WithASwitchOffNothingIsPrintedLoadedOrPlayed) {
    struct Case {
        const char* what;
        bool sound, music;
        std::function<void()> call;
    };
    // The unknown names show that the switch is looked at before the table: with it off, not even
    // the console line for a missing name appears.
    const Case cases[] = {
        {"stream, music off", true, false, [] { sounds().playStream("menu_music"); }},
        {"unknown stream, music off", true, false, [] { sounds().playStream("no_such"); }},
        {"effect, sound off", false, true, [] { EXPECT_FALSE(sounds().play("click")); }},
        {"unknown effect, sound off", false, true, [] { EXPECT_FALSE(sounds().play("no_such")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds().isSoundOn = c.sound;
        sounds().isMusicOn = c.music;
        // The counter runs on for the whole process, so only its change during a call means
        // anything.
        const auto opened = eng::audio::decoderOpenCount();
        c.call();
        EXPECT_EQ(eng::audio::decoderOpenCount(), opened);
        EXPECT_EQ(sounds().cacheSize(), 0u);
        EXPECT_EQ(sounds().currentStream(), "");
        EXPECT_TRUE(console().empty());
        for (int ch = 1; ch <= mixer().channelCount(); ++ch) EXPECT_FALSE(mixer().isPlaying(ch));
    }
    // Turned back on, the same calls play.
    sounds().isSoundOn = sounds().isMusicOn = true;
    // Channel 2 shows that the refused stream calls did not use up a turn of the alternation, and
    // channel 3 is the first one not reserved for music.
    sounds().playStream("menu_music");
    EXPECT_TRUE(mixer().isPlaying(2));
    EXPECT_EQ(sounds().play("click"), 3);
}

TEST_F(SoundsTest, AnUnknownNamePrintsOneLineAndChangesNothing) {
    // A tune that is already playing gives the failed calls something to disturb.
    sounds().playStream("menu_music");
    sounds().playStream("no_such_tune");
    EXPECT_FALSE(sounds().play("no_such_effect"));
    EXPECT_EQ(console(), (std::vector<std::string>{"sounds: no such sound: no_such_tune",
                                                    "sounds: no such sound: no_such_effect"}));
    // The current stream is kept as the file path from the table, not as the name passed in.
    EXPECT_EQ(sounds().currentStream(), "sounds/MenuMusic.mp3");
    EXPECT_EQ(sounds().currentChannel(), 2);
    EXPECT_FALSE(mixer().isPlaying(1));
}

TEST_F(SoundsTest, EffectsLoadOnceAndPlayOnTheFirstFreeUnreservedChannel) {
    const auto opened = eng::audio::decoderOpenCount();
    EXPECT_EQ(sounds().play("click"), 3);
    EXPECT_EQ(sounds().play("click"), 4);  // the first is still playing
    // Two plays cost one decoder: the second takes its samples from the cache.
    EXPECT_EQ(eng::audio::decoderOpenCount(), opened + 1);
    EXPECT_TRUE(sounds().isCached("click"));
    // The beep lasts 0.3 s, so 500 ms outlasts both plays and frees channels 3 and 4.
    listen(500);  // both have ended
    EXPECT_EQ(sounds().play("click"), 3);
    EXPECT_EQ(eng::audio::decoderOpenCount(), opened + 1);
}

TEST_F(SoundsTest, AMissingEffectFileIsReportedOnceAndNeverPlays) {
    testing::internal::CaptureStderr();
    // "goat" is in the table but has no file in the fixture root, so the report comes on stderr
    // instead of the console. Both calls run under one capture, so the single line proves that the
    // failure is remembered.
    EXPECT_FALSE(sounds().play("goat"));
    EXPECT_FALSE(sounds().play("goat"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Goat.mp3"), std::string::npos) << err;
    EXPECT_TRUE(console().empty());
}

// A plain TEST, since the fixture would bring a player along. The engine is built by hand, and the
// first sound played has to create the player.
TEST(SoundsWithoutAPlayer, MixesOnAPlayerOfItsOwn) {
    eng::EngineConfig config;
    config.resourceRoot = soundRoot();
    config.echoConsole = false;
    eng::Engine engine(config);
    zub::Context context;
    EXPECT_FALSE(eng::audio::hasPlayer());
    EXPECT_EQ(sounds().play("click"), 3);
    EXPECT_TRUE(eng::audio::hasPlayer());
    EXPECT_TRUE(eng::audio::player().mixer().isPlaying(3));
}

}  // namespace
