// Effect: a short sound decoded whole, once, and held in the device format, so playing it
// again costs no decoding. Effects are shared: any number of channels may play one at once.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "audio/format.h"

namespace eng::audio {

struct Effect {
    Format format;
    /// Interleaved samples, frames × format.channels.
    std::vector<float> samples;

    int frames() const { return static_cast<int>(samples.size()) / format.channels; }
};

/// Decodes a whole MP3 file and converts it to `device`. A file that cannot be opened or
/// decoded gives one line on standard error and null.
std::shared_ptr<const Effect> loadEffect(const std::filesystem::path& path, Format device);

}  // namespace eng::audio
