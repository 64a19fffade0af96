/*
 * Opens an SDL output device and lets SDL's audio thread pull sound from a mixer. open leaves the
 * device paused; start hands over the mixer and unpauses, after which callback asks it to fill
 * each buffer. The device keeps only a pointer, so the mixer must outlive playback.
 */
#include "audio/device.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "audio/mixer.h"
#include "core/console.h"

namespace eng::audio {

std::unique_ptr<Device> Device::open(Format wanted) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        diag(std::string("audio: no audio output: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = wanted.rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(wanted.channels);
    want.samples = 1024;  // about 23 ms at 44.1 kHz
    want.callback = &Device::callback;
    std::unique_ptr<Device> device(new Device());
    want.userdata = device.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) {
        diag(std::string("audio: cannot open the audio device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->id_ = id;
    // The rate and channel count may differ from those asked for, so the obtained values are kept.
    // The sample format may not change, so callback can rely on floats.
    device->format_ = Format{have.freq, have.channels};
    return device;
}

Device::~Device() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Device::start(Mixer& mixer) {
    // Set under the device's lock so the audio thread never sees it half set.
    SDL_LockAudioDevice(id_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(id_);
    SDL_PauseAudioDevice(id_, 0);
}

void Device::callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<Device*>(userdata);
    if (!self || !self->mixer_) {
        std::memset(stream, 0, static_cast<size_t>(len));
        return;
    }
    // A stereo buffer of 8192 bytes is 8192 / (2 × 4) = 1024 frames.
    const int frames = len / (self->format_.channels * static_cast<int>(sizeof(float)));
    self->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace eng::audio
