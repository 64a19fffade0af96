#include "audio/converter.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/console.h"

namespace eng::audio {

Converter::Converter(Format from, Format to) : from_(from), to_(to) {
    stream_ = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(from.channels), from.rate,
                                 AUDIO_F32SYS, static_cast<Uint8>(to.channels), to.rate);
    if (!stream_)
        diag("audio: cannot convert " + std::to_string(from.rate) + " Hz × " +
             std::to_string(from.channels) + " to " + std::to_string(to.rate) + " Hz × " +
             std::to_string(to.channels) + ": " + SDL_GetError());
}

Converter::~Converter() {
    if (stream_) SDL_FreeAudioStream(stream_);
}

void Converter::put(const float* in, int frames) {
    if (!stream_ || frames <= 0 || endFrames_ >= 0) return;
    SDL_AudioStreamPut(stream_, in, frames * from_.channels * static_cast<int>(sizeof(float)));
    putFrames_ += frames;
}

void Converter::finish() {
    if (!stream_ || endFrames_ >= 0) return;
    // SDL's resampler keeps back up to 512 input frames (more when the rate goes down)
    // for its filter, and its own flush does not release them when the input came in
    // large pieces. Silence pushed after the end releases them; the output is then cut to
    // the input's exact length.
    const int padding = 512 * std::max(1, from_.rate / std::max(1, to_.rate) + 1) + 64;
    std::vector<float> silence(static_cast<size_t>(padding * from_.channels), 0.0f);
    SDL_AudioStreamPut(stream_, silence.data(), static_cast<int>(silence.size() * sizeof(float)));
    SDL_AudioStreamFlush(stream_);
    endFrames_ = (putFrames_ * to_.rate + from_.rate / 2) / from_.rate;
}

int Converter::remainingAfterFinish(int frames) const {
    if (endFrames_ < 0) return frames;
    return static_cast<int>(std::min<long long>(frames, std::max(0LL, endFrames_ - takenFrames_)));
}

int Converter::get(float* out, int frames) {
    frames = remainingAfterFinish(frames);
    if (!stream_ || frames <= 0) return 0;
    const int frameBytes = to_.channels * static_cast<int>(sizeof(float));
    const int got = SDL_AudioStreamGet(stream_, out, frames * frameBytes);
    const int taken = got > 0 ? got / frameBytes : 0;
    takenFrames_ += taken;
    return taken;
}

int Converter::available() const {
    if (!stream_) return 0;
    return remainingAfterFinish(SDL_AudioStreamAvailable(stream_) /
                                (to_.channels * static_cast<int>(sizeof(float))));
}

}  // namespace eng::audio
