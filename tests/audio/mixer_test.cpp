// The mixer: channel choice around reserved channels, repeats, volume, summing and
// clipping, and fades measured on the mixed samples.
#include "audio/mixer.h"

#include <gtest/gtest.h>

#include "audio_support.h"

namespace {

using eng::audio::Effect;
using eng::audio::Format;
using eng::audio::Mixer;
using namespace testing_support;

// At 1000 frames a second, frames and milliseconds are the same numbers.
constexpr Format kMs{1000, 1};

std::shared_ptr<const Effect> constant(float value, int frames, Format f = kMs) {
    auto e = std::make_shared<Effect>();
    e->format = f;
    e->samples.assign(static_cast<size_t>(frames * f.channels), value);
    return e;
}

std::vector<float> pull(Mixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames * m.format().channels));
    m.mix(out.data(), frames);
    return out;
}

TEST(Mixer, EffectsTakeTheFirstFreeUnreservedChannel) {
    Mixer m(kMs, 4);
    m.reserveChannels(2);
    const auto e = constant(0.1f, 100);
    EXPECT_EQ(m.play(e), 3);
    EXPECT_EQ(m.play(e), 4);
    EXPECT_EQ(m.play(e), std::nullopt);  // all unreserved channels busy
    EXPECT_FALSE(m.isPlaying(1));
    EXPECT_FALSE(m.isPlaying(2));
    pull(m, 100);
    EXPECT_FALSE(m.isPlaying(3));
    EXPECT_EQ(m.play(e), 3);
    // Nothing to play, or audio in another format, takes no channel.
    EXPECT_EQ(m.play(nullptr), std::nullopt);
    EXPECT_EQ(m.play(constant(0.1f, 100, Format{44100, 2})), std::nullopt);
    // Channel numbers outside 1 … count are ignored.
    m.setVolume(0, 0.3f);
    m.setVolume(5, 0.3f);
    EXPECT_EQ(m.volume(5), 0.0f);
    EXPECT_FALSE(m.isPlaying(0));
}

TEST(Mixer, AnEffectRepeatsAsAsked) {
    const std::pair<int, int> cases[] = {{0, 100}, {1, 200}, {3, 400}};
    for (auto [loops, heard] : cases) {
        SCOPED_TRACE(loops);
        Mixer m(kMs);
        ASSERT_EQ(m.play(constant(0.25f, 100), {loops}), 1);
        const auto out = pull(m, 1000);
        EXPECT_EQ(std::count(out.begin(), out.end(), 0.25f), heard);
        EXPECT_FALSE(m.isPlaying(1));
    }
    Mixer m(kMs);
    m.play(constant(0.25f, 100), {-1});
    pull(m, 10000);
    EXPECT_TRUE(m.isPlaying(1));
}

TEST(Mixer, ChannelsAreScaledByTheirVolumeSummedAndClipped) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> plays;  // sample value, channel volume
        float heard;
    };
    const Case cases[] = {
        {"full volume", {{0.4f, 1.0f}}, 0.4f},
        {"half volume", {{0.4f, 0.5f}}, 0.2f},
        {"silent", {{0.4f, 0.0f}}, 0.0f},
        {"two summed", {{0.4f, 1.0f}, {0.2f, 0.5f}}, 0.5f},
        {"clipped above", {{0.8f, 1.0f}, {0.8f, 1.0f}}, 1.0f},
        {"clipped below", {{-0.7f, 1.0f}, {-0.7f, 1.0f}}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer m(Format{1000, 2});
        int channel = 1;
        for (auto [value, volume] : c.plays) {
            m.setVolume(channel, volume);  // the volume is the channel's, kept across plays
            EXPECT_EQ(m.play(constant(value, 50, m.format())), channel++);
        }
        const auto out = pull(m, 10);
        for (float s : out) EXPECT_FLOAT_EQ(s, c.heard);
    }
}

TEST(Mixer, AFadeOutBringsTheMixedSignalToSilenceOverItsDuration) {
    // A real stream at full level, faded out over one second, measured in 100 ms blocks.
    Mixer m(Format{44100, 2});
    ASSERT_TRUE(m.playStream(1, eng::audio::Stream::open(audioFixture("tone_6s.mp3"), m.format())));
    const double full = rms(mixMs(m, 500));
    EXPECT_NEAR(full, sineRms(0.5), 0.03);
    m.fadeOut(1, 1000);
    const auto levels = blockRms(mixMs(m, 1200), m.format(), 100);
    ASSERT_EQ(levels.size(), 12u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        // A linear fall: the block's level is that of the gain at its middle.
        EXPECT_NEAR(levels[k], full * (1.0 - (k + 0.5) / 10.0), 0.02);
        if (k > 0) {
            EXPECT_LT(levels[k], levels[k - 1]);
        }
    }
    EXPECT_EQ(levels[10], 0.0);
    EXPECT_EQ(levels[11], 0.0);
    EXPECT_FALSE(m.isPlaying(1));
}

TEST(Mixer, FadesStartFromWhereTheGainStands) {
    Mixer m(kMs);
    // A fade on an idle channel does nothing, and leaves nothing behind for what plays next.
    m.fadeOut(1, 500);
    m.play(constant(0.5f, 10000));
    EXPECT_FLOAT_EQ(pull(m, 600).back(), 0.5f);
    // A fade-out of no length stops at once.
    m.fadeOut(1, 0);
    EXPECT_FALSE(m.isPlaying(1));

    // A stream fades in from silence; a fade-out begun half-way falls from half the level.
    Mixer t(Format{44100, 1});
    auto tone = eng::audio::Stream::open(audioFixture("tone_6s.mp3"), t.format());
    ASSERT_TRUE(t.playStream(1, tone, 1000));
    const auto in = blockRms(mixMs(t, 500), t.format(), 100);
    for (size_t k = 1; k < in.size(); ++k) EXPECT_GT(in[k], in[k - 1]);
    EXPECT_LT(in.front(), 0.1 * sineRms(0.5));
    t.fadeOut(1, 500);
    const auto out = blockRms(mixMs(t, 600), t.format(), 100);
    EXPECT_NEAR(out[0], 0.45 * sineRms(0.5), 0.03);
    EXPECT_EQ(out[5], 0.0);
}

TEST(Mixer, StopAllSilencesEveryChannel) {
    Mixer m(kMs, 8);
    for (int i = 0; i < 8; ++i) m.play(constant(0.1f, 1000));
    m.stopAll();
    for (int c = 1; c <= 8; ++c) EXPECT_FALSE(m.isPlaying(c));
    for (float s : pull(m, 10)) EXPECT_EQ(s, 0.0f);
}

}  // namespace
