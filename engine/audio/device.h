// Device: SDL2's audio output. Opens the default playback device for 32-bit float audio,
// accepting the rate and channel count the device prefers, and pulls the mixer from SDL's
// audio thread. The mixer must outlive the device.
#pragma once

#include <SDL_audio.h>

#include <memory>

#include "audio/format.h"

namespace eng::audio {

class Mixer;

class Device {
public:
    /// Opens the device, asking for `wanted`; null (with one line on standard error) when
    /// there is no audio. The device starts paused: start() connects the mixer.
    static std::unique_ptr<Device> open(Format wanted);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The format the device really plays.
    Format format() const { return format_; }
    /// Starts playback from `mixer`, which must be in format().
    void start(Mixer& mixer);

private:
    Device() = default;
    static void callback(void* userdata, Uint8* stream, int len);

    SDL_AudioDeviceID id_ = 0;
    Format format_;
    Mixer* mixer_ = nullptr;
};

}  // namespace eng::audio
