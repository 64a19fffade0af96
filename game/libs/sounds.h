// sounds: the game's one sound module. Scenes and panels play effects and music by a short
// sound name ("click", "menu_music"), never by file. Music streams loop on the two reserved
// channels 1 and 2 with a one-second cross-fade; effects play from a load-once cache on the
// other channels. `isSoundOn` gates effects, `isMusicOn` gates streams.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng::audio {
class Player;
struct Effect;
}  // namespace eng::audio

namespace zub {

/// The sound table: sound name → file under the resource root ("sounds/…mp3").
const std::map<std::string, std::string>& soundTable();

/// Options handed unchanged to the audio player (no caller passes any at present).
struct PlayOptions {
    int loops = 0;
};

class Sounds {
public:
    /// Takes the run's audio player (eng::audio::player()) and reserves channels 1 and 2.
    /// @warning The player must outlive the context that holds this module: make it first.
    Sounds();
    ~Sounds();

    bool isSoundOn = true;
    bool isMusicOn = true;

    /// Starts a music stream; the same stream already playing goes on unless `force`.
    void playStream(const std::string& name, bool force = false);
    /// Plays an effect; returns the channel, or nothing when it was not played.
    std::optional<int> play(const std::string& name, const PlayOptions& options = {});
    /// Decodes the effects of these names now, if they are not cached yet, so that their
    /// first play costs no decoding (a scene calls it for every effect it can play).
    void preload(const std::vector<std::string>& names);
    /// Stops all audio and forgets the current stream.
    void stop();

    /// The file of the current stream ("" when none) and its channel (for tests and tools).
    const std::string& currentStream() const { return currentStream_; }
    int currentChannel() const { return currentChannel_; }
    /// Whether the effect of `name` has been loaded (tests); a file that failed to load
    /// is remembered too, so it is not read again.
    bool isCached(const std::string& name) const { return cache_.count(name) != 0; }
    std::size_t cacheSize() const { return cache_.size(); }
    /// How many times an effect of `name` has been handed to the mixer (tests).
    int playCount(const std::string& name) const {
        auto it = plays_.find(name);
        return it == plays_.end() ? 0 : it->second;
    }

private:
    /// The cached effect of a sound name, decoded on first use.
    std::shared_ptr<const eng::audio::Effect> effect(const std::string& name, const std::string& file);
    /// The file of a sound name, or nothing (after printing the console line).
    const std::string* lookup(const std::string& name) const;

    /// The run's audio player; a headless one of this module's own when none exists.
    std::unique_ptr<eng::audio::Player> ownPlayer_;
    eng::audio::Player* player_;
    std::map<std::string, std::shared_ptr<const eng::audio::Effect>> cache_;
    std::map<std::string, int> plays_;
    std::string currentStream_;
    int currentChannel_ = 1;
    int otherChannel_ = 2;
};

Sounds& sounds();

}  // namespace zub
