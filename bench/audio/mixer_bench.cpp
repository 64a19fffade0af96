// Cost of one device callback's worth of mixing (1024 frames, 44.1 kHz stereo): two music
// streams decoding while they cross-fade, with and without a handful of effects, and a
// stream that has to be resampled on the way.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "audio/mixer.h"

namespace {

using eng::audio::Format;
using eng::audio::Mixer;
using eng::audio::Stream;

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(ZUB_SOURCE_DIR) / "tests" / "fixtures" / "audio" / name;
}

void BM_MixCrossFade(benchmark::State& state) {
    Mixer mixer(Format{44100, 2});
    mixer.reserveChannels(2);
    mixer.playStream(1, Stream::open(fixture("tone_6s.mp3"), mixer.format()), 1000);
    mixer.playStream(2, Stream::open(fixture("tone_6s.mp3"), mixer.format()), 1000);
    mixer.fadeOut(1, 1e9);  // keeps both channels in a fade for the whole run
    auto effect = eng::audio::loadEffect(fixture("beep_22k_stereo.mp3"), mixer.format());
    for (int i = 0; i < state.range(0); ++i) mixer.play(effect, {-1});
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixCrossFade)->Arg(0)->Arg(8);

void BM_MixResampledStream(benchmark::State& state) {
    Mixer mixer(Format{48000, 2});
    mixer.playStream(1, Stream::open(fixture("tone_6s.mp3"), mixer.format()));
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixResampledStream);

}  // namespace
