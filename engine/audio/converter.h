// Converter: changes interleaved float audio from one rate and channel count to another
// (SDL's audio stream: band-limited resampling and channel mixing). Audio goes in and
// comes out in pieces of any size; the converter keeps only what it has not yet handed out
// plus its filter history, so a stream can be fed through it without end.
#pragma once

#include <SDL_audio.h>

#include "audio/format.h"

namespace eng::audio {

class Converter {
public:
    Converter(Format from, Format to);
    ~Converter();
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// False when SDL could not make the conversion (reported on standard error).
    bool ok() const { return stream_ != nullptr; }
    /// Adds `frames` input frames.
    void put(const float* in, int frames);
    /// Marks the end of the input: the frames held back for filtering come out, and the
    /// output ends at exactly the input's length in the new rate.
    void finish();
    /// Takes up to `frames` converted frames; returns how many it wrote.
    int get(float* out, int frames);
    /// Converted frames ready to be taken.
    int available() const;

private:
    Format from_, to_;
    SDL_AudioStream* stream_ = nullptr;
    long long putFrames_ = 0, takenFrames_ = 0;
    long long endFrames_ = -1;  // the output's length once finished
    int remainingAfterFinish(int frames) const;
};

}  // namespace eng::audio
