// Effects: decoded whole, gapless, converted to the device format. Effects and streams
// refuse a bad file with one diagnostic line.
#include "audio/effect.h"

#include <gtest/gtest.h>

#include <functional>

#include "audio/decoder.h"
#include "audio/stream.h"
#include "audio_support.h"
#include "engine/engine_fixture.h"

namespace {

using eng::audio::Format;
using eng::audio::loadEffect;
using namespace testing_support;

TEST(Effect, GaplessDecodingKeepsTheExactLengthOfTheSource) {
    // 6 s at 44.1 kHz: without gapless decoding the encoder's delay and padding would add
    // more than a thousand frames of silence.
    auto e = loadEffect(audioFixture("tone_6s.mp3"), Format{44100, 2});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->frames(), 6 * 44100);
    // The mono source is heard on both sides alike, at its own loudness.
    for (int f = 0; f < e->frames(); f += 997) EXPECT_EQ(e->samples[2 * f], e->samples[2 * f + 1]);
    EXPECT_NEAR(rms(e->samples, 44100, 5 * 44100 * 2), sineRms(0.5), 0.03);
}

TEST(Effect, ConvertsRateAndChannelsToTheDevice) {
    struct Case {
        Format device;
    };
    const Case cases[] = {{{44100, 2}}, {{48000, 2}}, {{22050, 1}}, {{44100, 1}}};
    const int sourceFrames = 6615;  // 0.3 s at 22.05 kHz
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.device.rate) + " Hz x " + std::to_string(c.device.channels));
        auto e = loadEffect(audioFixture("beep_22k_stereo.mp3"), c.device);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->format, c.device);
        const double expected = sourceFrames * double(c.device.rate) / 22050.0;
        EXPECT_NEAR(e->frames(), expected, 1);
        // Away from the ends, the tone keeps its loudness through the conversion.
        const size_t ch = size_t(c.device.channels), n = size_t(e->frames());
        EXPECT_NEAR(rms(e->samples, n / 5 * ch, n * 4 / 5 * ch), sineRms(0.5), 0.03);
    }
}

TEST(Loading, AFileThatCannotBeDecodedGivesOneLineAndNothing) {
    const auto dir = testing_support::processTempDir("zub_audio_effect_test");
    std::filesystem::create_directories(dir);
    writeFile(dir / "text.mp3", std::string(4000, 'x'));
    writeFile(dir / "empty.mp3", "");
    const std::filesystem::path cases[] = {dir / "missing.mp3", dir / "text.mp3",
                                           dir / "empty.mp3"};
    const std::pair<const char*, std::function<bool(const std::filesystem::path&)>> loaders[] = {
        {"effect", [](auto& p) { return loadEffect(p, Format{}) != nullptr; }},
        {"stream", [](auto& p) { return eng::audio::Stream::open(p, Format{}) != nullptr; }},
    };
    for (const auto& [kind, load] : loaders) {
        for (const auto& path : cases) {
            SCOPED_TRACE(std::string(kind) + " " + path.string());
            const auto opened = eng::audio::decoderOpenCount();
            testing::internal::CaptureStderr();
            const bool loaded = load(path);
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_FALSE(loaded);
            EXPECT_EQ(eng::audio::decoderOpenCount(), opened + 1);
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(path.string()), std::string::npos) << err;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
