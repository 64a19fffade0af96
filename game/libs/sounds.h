// sounds: the game's one sound module. Scenes and panels play effects and music by a short
// sound name ("click", "menu_music"), never by file. Music streams loop on the two reserved
// channels 1 and 2 with a one-second cross-fade; effects play from a load-once cache on the
// other channels. `isSoundOn` gates effects, `isMusicOn` gates streams.
#pragma once

#include <optional>
#include <string>

namespace zub {

/// Options handed unchanged to the audio player (no caller passes any at present).
struct PlayOptions {
    int loops = 0;
};

class Sounds {
public:
    Sounds();
    ~Sounds();

    bool isSoundOn = true;
    bool isMusicOn = true;

    /// Starts a music stream; the same stream already playing goes on unless `force`.
    void playStream(const std::string& name, bool force = false);
    /// Plays an effect; returns the channel, or nothing when it was not played.
    std::optional<int> play(const std::string& name, const PlayOptions& options = {});
    /// Stops all audio and forgets the current stream.
    void stop();

    /// The file of the current stream ("" when none) and its channel (for tests and tools).
    const std::string& currentStream() const { return currentStream_; }
    int currentChannel() const { return currentChannel_; }

private:
    std::string currentStream_;
    int currentChannel_ = 1;
    int otherChannel_ = 2;
};

Sounds& sounds();

}  // namespace zub
