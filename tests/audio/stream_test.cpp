// Streams: decoded a piece at a time while they play, looping end to start without a gap,
// converted to the device format on the way.
#include "audio/stream.h"

#include <gtest/gtest.h>

#include "audio_support.h"

namespace {

using eng::audio::Format;
using eng::audio::Mixer;
using eng::audio::Stream;
using namespace testing_support;

constexpr int kToneFrames = 6 * 44100;

TEST(Stream, ALongStreamIsNeverDecodedWhole) {
    Mixer mixer(Format{44100, 2});
    ASSERT_TRUE(mixer.playStream(1, Stream::open(audioFixture("tone_6s.mp3"), mixer.format())));
    std::vector<float> block(1024 * 2);
    std::int64_t mixed = 0;
    while (mixed < 3 * 44100) {
        mixer.mix(block.data(), 1024);
        mixed += 1024;
        const auto stats = mixer.streamStats(1);
        ASSERT_TRUE(stats);
        // What waits to be mixed stays under a tenth of a second, and decoding keeps
        // pace with mixing instead of running ahead.
        ASSERT_LE(stats->bufferedFrames, 4096);
        ASSERT_LE(stats->decodedFrames, mixed + 4096);
    }
    EXPECT_LT(mixer.streamStats(1)->decodedFrames, kToneFrames / 2 + 4096);
}

TEST(Stream, LoopsEndToStartWithoutAGapOrAStep) {
    Mixer mixer(Format{44100, 2});
    ASSERT_TRUE(mixer.playStream(1, Stream::open(audioFixture("tone_6s.mp3"), mixer.format())));
    const auto out = mixMs(mixer, 13000);
    EXPECT_EQ(mixer.streamStats(1)->loops, 2);
    // Every 10 ms of the 13 s holds the tone at its full level: no silent gap at a seam.
    const auto levels = blockRms(out, mixer.format(), 10);
    EXPECT_GT(*std::min_element(levels.begin(), levels.end()), 0.3);
    // And no click: no sample moves further from the one before than the sine itself does.
    float step = 0;
    for (size_t i = 2; i < out.size(); i += 2) step = std::max(step, std::abs(out[i] - out[i - 2]));
    EXPECT_LT(step, 0.045f);
}

TEST(Stream, IsConvertedToTheDeviceFormatAsItPlays) {
    // 0.3 s at 22.05 kHz stereo, played in 48 kHz mono: one second holds three loops and
    // a bit, at the tone's own level.
    Mixer mixer(Format{48000, 1});
    auto beep = Stream::open(audioFixture("beep_22k_stereo.mp3"), mixer.format());
    ASSERT_TRUE(mixer.playStream(1, beep));
    const auto out = mixMs(mixer, 1000);
    EXPECT_EQ(out.size(), 48000u);
    EXPECT_EQ(mixer.streamStats(1)->loops, 3);
    EXPECT_NEAR(rms(out), sineRms(0.5), 0.03);
}

}  // namespace
