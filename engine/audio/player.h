// Player: the run's one audio player, the mixer plus (in the game) the device it plays
// through. Whoever starts the game makes it before the game's modules; tests make a
// headless one, which mixes the same way but sends its output nowhere, so the mixed
// samples are read with mixer().mix(). player() reaches the newest one alive.
#pragma once

#include <filesystem>
#include <memory>

#include "audio/effect.h"
#include "audio/format.h"
#include "audio/mixer.h"
#include "audio/stream.h"

namespace eng::audio {

class Device;

struct PlayerConfig {
    /// Play through SDL's audio device; without one (or when it cannot be opened) the
    /// player is headless.
    bool openDevice = false;
    /// The format asked of the device, and the format of a headless player.
    Format format;
    int channels = Mixer::kDefaultChannels;
};

class Player {
public:
    explicit Player(PlayerConfig config = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    Mixer& mixer() { return *mixer_; }
    Format format() const { return mixer_->format(); }
    bool hasDevice() const { return device_ != nullptr; }

    /// Decodes a whole file into an effect in the player's format (null on failure).
    std::shared_ptr<const Effect> loadEffect(const std::filesystem::path& path) const;
    /// Opens a file as a stream in the player's format (null on failure).
    std::shared_ptr<Stream> openStream(const std::filesystem::path& path) const;

private:
    // The device goes first on destruction: its thread must stop before the mixer goes.
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Device> device_;
    Player* previous_ = nullptr;
};

/// The newest player alive. Aborts with a message when none exists.
Player& player();
bool hasPlayer();

}  // namespace eng::audio
