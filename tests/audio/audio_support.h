// Helpers for the audio tests: fixture paths, pulling mixed audio in device-sized blocks,
// loudness of a block, and files that are not MP3.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/mixer.h"

namespace testing_support {

inline std::filesystem::path audioFixture(const std::string& name) {
    return std::filesystem::path(ZUB_TEST_DIR) / "fixtures" / "audio" / name;
}

/// Mixes `ms` of audio the way the device callback would, in blocks of 1024 frames.
inline std::vector<float> mixMs(eng::audio::Mixer& mixer, double ms) {
    const eng::audio::Format f = mixer.format();
    const int frames = static_cast<int>(std::lround(ms * f.rate / 1000.0));
    std::vector<float> out(static_cast<size_t>(frames * f.channels));
    for (int at = 0; at < frames; at += 1024)
        mixer.mix(out.data() + static_cast<size_t>(at * f.channels), std::min(1024, frames - at));
    return out;
}

/// Root mean square of samples [begin, end) (all of them by default).
inline double rms(const std::vector<float>& s, size_t begin = 0, size_t end = SIZE_MAX) {
    end = std::min(end, s.size());
    if (end <= begin) return 0;
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(end - begin));
}

/// RMS of consecutive blocks of `blockMs` each.
inline std::vector<double> blockRms(const std::vector<float>& s, eng::audio::Format f,
                                    double blockMs) {
    const size_t frames = static_cast<size_t>(std::lround(blockMs * f.rate / 1000.0));
    const size_t block = frames * size_t(f.channels);
    std::vector<double> out;
    for (size_t at = 0; at + block <= s.size(); at += block) out.push_back(rms(s, at, at + block));
    return out;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// RMS of a sine at amplitude `a`.
inline double sineRms(double a) { return a / std::sqrt(2.0); }

}  // namespace testing_support
