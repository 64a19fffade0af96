// Audio format: the sample rate and channel count of interleaved 32-bit float audio. The
// mixer, its channels and every loaded effect or open stream share the device's format;
// decoded files are converted to it once, on the way in.
#pragma once

namespace eng::audio {

struct Format {
    int rate = 44100;
    int channels = 2;

    bool operator==(const Format&) const = default;
};

}  // namespace eng::audio
