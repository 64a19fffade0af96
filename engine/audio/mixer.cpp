/*
 * Sums the playing channels into one output, block by block: render() puts a channel's source into
 * the shared scratch buffer and addScaled() adds it to the output with gain and volume applied.
 * Public calls that touch channels lock the mutex first; the private helpers rely on that and must
 * not lock it themselves, since it is not recursive. A channel is free exactly when it holds
 * neither an effect nor a stream, and clear() brings it to that state.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::audio {
namespace {

constexpr int kBlockFrames = 1024;  // mix() works in blocks of this size

}  // namespace

// Volume stays, as it belongs to the channel. Gain must go back to 1, or an effect played after an
// interrupted fade would stay quiet.
void Mixer::Channel::clear() {
    effect.reset();
    stream.reset();
    position = 0;
    loopsLeft = 0;
    gain = 1;
    fade = {};
}

Mixer::Mixer(Format format, int channels)
    : format_(format),
      channels_(static_cast<size_t>(std::max(channels, 1))),
      scratch_(static_cast<size_t>(kBlockFrames * format.channels)) {}

Mixer::Channel* Mixer::channel(int number) {
    if (number < 1 || number > channelCount()) return nullptr;
    return &channels_[static_cast<size_t>(number - 1)];
}

const Mixer::Channel* Mixer::channel(int number) const {
    return const_cast<Mixer*>(this)->channel(number);
}

// At 44100 Hz, 250 ms gives 11025 frames. Zero, negative and very short times give 0, which
// callers take as no fade.
long Mixer::framesFor(double ms) const {
    return ms > 0 ? std::lround(ms * format_.rate / 1000.0) : 0;
}

void Mixer::reserveChannels(int count) {
    std::lock_guard lock(mutex_);
    reserved_ = std::clamp(count, 0, channelCount());
}

int Mixer::reservedChannels() const {
    std::lock_guard lock(mutex_);
    return reserved_;
}

std::optional<int> Mixer::play(std::shared_ptr<const Effect> effect, EffectOptions options) {
    if (!effect || effect->format != format_) return std::nullopt;
    std::lock_guard lock(mutex_);
    // Numbers start at 1, so with two channels reserved the search begins at 3; with all reserved
    // it finds none.
    for (int n = reserved_ + 1; n <= channelCount(); ++n) {
        Channel& c = *channel(n);
        if (c.playing()) continue;
        c.clear();
        c.effect = std::move(effect);
        c.loopsLeft = options.loops;
        return n;
    }
    return std::nullopt;
}

bool Mixer::playStream(int number, std::shared_ptr<Stream> stream, double fadeInMs) {
    if (!stream) return false;
    std::lock_guard lock(mutex_);
    Channel* c = channel(number);
    if (!c) return false;
    c->clear();
    c->stream = std::move(stream);
    if (long total = framesFor(fadeInMs)) {
        c->gain = 0;
        c->fade = {0, 1, 0, total, false};
    }
    return true;
}

void Mixer::fadeOut(int number, double ms) {
    std::lock_guard lock(mutex_);
    Channel* c = channel(number);
    if (!c || !c->playing()) return;
    const long total = framesFor(ms);
    if (total == 0) {
        c->clear();
        return;
    }
    // Starts from the present gain, so fading out halfway through a fade-in falls from 0.5 instead
    // of jumping to 1 first.
    c->fade = {c->gain, 0, 0, total, true};
}

void Mixer::setVolume(int number, float volume) {
    std::lock_guard lock(mutex_);
    if (Channel* c = channel(number)) c->volume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::volume(int number) const {
    std::lock_guard lock(mutex_);
    const Channel* c = channel(number);
    return c ? c->volume : 0.0f;
}

void Mixer::stop(int number) {
    std::lock_guard lock(mutex_);
    if (Channel* c = channel(number)) c->clear();
}

void Mixer::stopAll() {
    std::lock_guard lock(mutex_);
    for (Channel& c : channels_) c.clear();
}

bool Mixer::isPlaying(int number) const {
    std::lock_guard lock(mutex_);
    const Channel* c = channel(number);
    return c && c->playing();
}

std::optional<StreamStats> Mixer::streamStats(int number) const {
    std::lock_guard lock(mutex_);
    const Channel* c = channel(number);
    if (!c || !c->stream) return std::nullopt;
    return c->stream->stats();
}

// The channel must have a source, and frames must not exceed kBlockFrames, which is all scratch_
// can hold.
int Mixer::render(Channel& c, int frames) {
    if (c.stream) return c.stream->pull(scratch_.data(), frames);
    const Effect& e = *c.effect;
    const int total = e.frames();
    int written = 0;
    // The test on total keeps an empty effect with endless repeats from spinning here forever.
    while (written < frames && total > 0) {
        if (c.position >= total) {
            if (c.loopsLeft == 0) break;
            // With loops at 2 the effect sounds three times; -1 is never counted down, so it
            // repeats until stopped.
            if (c.loopsLeft > 0) --c.loopsLeft;
            c.position = 0;
        }
        const int n = std::min<int>(frames - written, total - static_cast<int>(c.position));
        std::memcpy(scratch_.data() + static_cast<size_t>(written * format_.channels),
                    e.samples.data() + static_cast<size_t>(c.position * format_.channels),
                    sizeof(float) * static_cast<size_t>(n * format_.channels));
        written += n;
        c.position += n;
    }
    return written;
}

// Catches a source that ends exactly on a block boundary: a 1024-frame effect fills its block, so
// the short count in mix() would not free the channel until the next block.
bool Mixer::finished(const Channel& c) {
    if (c.stream) return c.stream->ended();
    return c.effect && c.loopsLeft == 0 && c.position >= c.effect->frames();
}

void Mixer::addScaled(Channel& c, float* out, int frames) {
    const int channels = format_.channels;
    const float* in = scratch_.data();
    for (int f = 0; f < frames; ++f) {
        if (c.fade.active()) {
            // Counting before computing makes the last frame land on the target: a fade from 0 to
            // 1 over 4 frames gives 0.25, 0.5, 0.75, 1.
            ++c.fade.done;
            const float t = static_cast<float>(c.fade.done) / static_cast<float>(c.fade.total);
            c.gain = c.fade.from + (c.fade.to - c.fade.from) * t;
        }
        const float g = c.gain * c.volume;
        for (int k = 0; k < channels; ++k) out[f * channels + k] += in[f * channels + k] * g;
        if (c.fade.stopAtEnd && !c.fade.active()) {
            c.clear();
            // clear() has put the gain back to 1, so carrying on would play the rest of the block
            // at full level.
            return;
        }
    }
}

void Mixer::mix(float* out, int frames) {
    const int channels = format_.channels;
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    std::lock_guard lock(mutex_);
    for (int start = 0; start < frames; start += kBlockFrames) {
        const int block = std::min(kBlockFrames, frames - start);
        float* dst = out + static_cast<size_t>(start) * static_cast<size_t>(channels);
        for (Channel& c : channels_) {
            if (!c.playing()) continue;
            const int got = render(c, block);
            addScaled(c, dst, got);
            if (got < block || finished(c)) c.clear();
        }
    }
    // Clipping waits until every channel is summed, so loud channels that partly cancel each other
    // are not distorted.
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng::audio
