// Mixer: a fixed set of numbered channels (1 … count) summed into one output. A channel
// plays either a loaded effect (once, or repeated) or a stream (looping without end), with
// its own volume and an optional fade. Reserved channels (1 … n) are never picked for
// effects; streams are always played on a channel the caller names.
//
// mix() is the one pull point: the device's callback calls it from SDL's audio thread and
// tests call it directly, so what is heard is exactly what tests measure. Every public call
// takes the mixer's lock; streams are decoded inside mix(), a piece at a time. Fades run in
// the mixer's own time, counted in output frames.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "audio/effect.h"
#include "audio/format.h"
#include "audio/stream.h"

namespace eng::audio {

struct EffectOptions {
    /// Extra repeats after the first play; -1 repeats without end.
    int loops = 0;
};

class Mixer {
public:
    static constexpr int kDefaultChannels = 32;

    explicit Mixer(Format format, int channels = kDefaultChannels);

    Format format() const { return format_; }
    int channelCount() const { return static_cast<int>(channels_.size()); }

    /// Reserves channels 1 … count for callers that name their channel (music).
    void reserveChannels(int count);
    int reservedChannels() const;

    /// Plays an effect on the first free unreserved channel; returns that channel, or
    /// nothing when the effect is null or every unreserved channel is busy.
    std::optional<int> play(std::shared_ptr<const Effect> effect, EffectOptions options = {});
    /// Plays a stream on `channel`, looping without end, its gain rising from 0 to 1 over
    /// `fadeInMs`. Whatever the channel played before stops. False for a bad channel or a
    /// null stream.
    bool playStream(int channel, std::shared_ptr<Stream> stream, double fadeInMs = 0);
    /// Fades what plays on `channel` to silence over `ms`; it stops when the fade ends.
    /// An idle channel is left as it is.
    void fadeOut(int channel, double ms);
    /// The channel's volume (0 … 1), kept across what it plays.
    void setVolume(int channel, float volume);
    float volume(int channel) const;
    void stop(int channel);
    void stopAll();
    bool isPlaying(int channel) const;
    /// The stream on `channel`, if one plays there.
    std::optional<StreamStats> streamStats(int channel) const;

    /// Writes `frames` mixed frames (frames × format().channels floats), clipped to ±1.
    void mix(float* out, int frames);

private:
    struct Fade {
        float from = 1, to = 1;
        long done = 0, total = 0;
        bool stopAtEnd = false;
        bool active() const { return done < total; }
    };
    struct Channel {
        float volume = 1;
        std::shared_ptr<const Effect> effect;
        long position = 0;  // next frame of the effect
        int loopsLeft = 0;
        std::shared_ptr<Stream> stream;
        float gain = 1;     // the fade's gain where it stands
        Fade fade;
        bool playing() const { return effect || stream; }
        void clear();
    };

    Channel* channel(int number);
    const Channel* channel(int number) const;
    long framesFor(double ms) const;
    /// Writes up to `frames` frames of the channel's source into scratch_; returns how many.
    int render(Channel& c, int frames);
    void addScaled(Channel& c, float* out, int frames);
    /// Whether the channel's effect or stream has nothing more to give.
    static bool finished(const Channel& c);

    Format format_;
    std::vector<Channel> channels_;
    int reserved_ = 0;
    std::vector<float> scratch_;
    mutable std::mutex mutex_;
};

}  // namespace eng::audio
