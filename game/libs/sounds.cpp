/*
 * Turns short sound names into files through lookup, which prints a console line and ends the
 * request when a name is unknown. A stream request swaps the two music channels so that one fades
 * out while the other fades in. An effect is decoded once into the cache and handed to the mixer
 * from there. The current file and the two channel numbers carry the music state from one call to
 * the next.
 */
#include "libs/sounds.h"

#include <utility>

#include "base/context.h"
#include "audio/player.h"
#include "core/engine.h"

namespace zub {
namespace {

constexpr double kCrossFadeMs = 1000;
constexpr float kMusicVolume = 0.5f;

std::optional<std::filesystem::path> resource(const std::string& file) {
    return eng::engine().files.resolveResource(file);
}

}  // namespace

const std::map<std::string, std::string>& soundTable() {
    static const std::map<std::string, std::string> table = {
        {"menu_music", "sounds/MenuMusic.mp3"},
        {"background_music", "sounds/Background.mp3"},
        {"swamp_background_music", "sounds/SwampBackground.mp3"},
        {"click", "sounds/Click.mp3"},
        {"first_launch", "sounds/FirstLaunch.mp3"},
        {"launch", "sounds/Launch.mp3"},
        {"green_orb", "sounds/GreenOrb.mp3"},
        {"yellow_orb", "sounds/YellowOrb.mp3"},
        {"leaves", "sounds/Leaves.mp3"},
        {"goat", "sounds/Goat.mp3"},
        {"bounce", "sounds/Bounce.mp3"},
        {"red_ring", "sounds/RedRing.mp3"},
        {"pause", "sounds/Pause.mp3"},
        {"award", "sounds/Award.mp3"},
        {"win", "sounds/Win.mp3"},
        {"fail", "sounds/Fail.mp3"},
        {"sendBack", "sounds/sendBack.mp3"},
    };
    return table;
}

Sounds::Sounds() {
    // A player of this module's own has to exist before player() is asked for one on the next
    // line.
    if (!eng::audio::hasPlayer()) ownPlayer_ = std::make_unique<eng::audio::Player>();
    player_ = &eng::audio::player();
    // Music lives on channels 1 and 2; effects go anywhere else.
    player_->mixer().reserveChannels(2);
}

// Defined here, where Player is a complete type, because the header only forward-declares it and
// the unique_ptr must be able to delete it.
Sounds::~Sounds() = default;

const std::string* Sounds::lookup(const std::string& name) const {
    auto it = soundTable().find(name);
    if (it == soundTable().end()) {
        eng::print("sounds: no such sound: " + name);
        return nullptr;
    }
    return &it->second;
}

void Sounds::playStream(const std::string& name, bool force) {
    if (!isMusicOn) return;
    const std::string* file = lookup(name);
    if (!file) return;
    // Compares files, not names; going on here keeps a scene change from restarting music that
    // both scenes share.
    if (*file == currentStream_ && !force) return;

    auto& mixer = player_->mixer();
    // Fade first, then swap: on the first call channel 1 fades out and the stream starts on 2, on
    // the next call 2 fades out and 1 takes over.
    mixer.fadeOut(currentChannel_, kCrossFadeMs);
    std::swap(currentChannel_, otherChannel_);
    mixer.setVolume(currentChannel_, kMusicVolume);
    if (auto path = resource(*file))
        mixer.playStream(currentChannel_, player_->openStream(*path), kCrossFadeMs);
    currentStream_ = *file;
}

std::optional<int> Sounds::play(const std::string& name, const PlayOptions& options) {
    if (!isSoundOn) return std::nullopt;
    const std::string* file = lookup(name);
    if (!file) return std::nullopt;

    ++plays_[name];
    return player_->mixer().play(effect(name, *file), eng::audio::EffectOptions{options.loops});
}

std::shared_ptr<const eng::audio::Effect> Sounds::effect(const std::string& name, const std::string& file) {
    auto cached = cache_.find(name);
    if (cached == cache_.end()) {
        std::shared_ptr<const eng::audio::Effect> decoded;
        // A path that does not resolve leaves a null entry in the cache, so later calls do not
        // look for the file again.
        if (auto path = resource(file)) decoded = player_->loadEffect(*path);
        cached = cache_.emplace(name, std::move(decoded)).first;
    }
    return cached->second;
}

// Ignores isSoundOn, so effects are ready if sound is switched on later; unknown names are
// skipped.
void Sounds::preload(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (const std::string* file = lookup(name)) effect(name, *file);
}

void Sounds::stop() {
    // Without this, asking for the same stream again would return early as if it were still
    // playing.
    currentStream_.clear();
    player_->mixer().stopAll();
}

Sounds& sounds() { return shared<Sounds>(); }

}  // namespace zub
