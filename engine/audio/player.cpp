/*
 * Joins a mixer to an optional device and keeps the newest player in a global pointer, each player
 * remembering the one it replaced.
 */
#include "audio/player.h"

#include <cstdlib>

#include "audio/device.h"
#include "core/console.h"

namespace eng::audio {
namespace {

Player* g_player = nullptr;

}  // namespace

Player::Player(PlayerConfig config) {
    Format format = config.format;
    if (config.openDevice) {
        device_ = Device::open(config.format);
        // The device may settle on another format than the one asked for, and the mixer must match
        // it.
        if (device_) format = device_->format();
    }
    mixer_ = std::make_unique<Mixer>(format, config.channels);
    // Comes last because playback may pull from the mixer at once.
    if (device_) device_->start(*mixer_);
    previous_ = g_player;
    g_player = this;
}

Player::~Player() {
    device_.reset();
    if (g_player == this) g_player = previous_;
}

std::shared_ptr<const Effect> Player::loadEffect(const std::filesystem::path& path) const {
    return eng::audio::loadEffect(path, format());
}

std::shared_ptr<Stream> Player::openStream(const std::filesystem::path& path) const {
    return Stream::open(path, format());
}

Player& player() {
    if (!g_player) {
        diag("audio: no audio player exists");
        std::abort();
    }
    return *g_player;
}

bool hasPlayer() { return g_player != nullptr; }

}  // namespace eng::audio
