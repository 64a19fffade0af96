// sound_toggle: the sound switch as two round push buttons in one place, of which only the
// one matching the switch shows (Sound on while effects are on, Sound off while they are
// off). Refreshing copies the sound manager's switch into the store key "isSoundOn" and
// shows the matching button. Sound on turns the switch off and stops all audio, the music
// included; Sound off turns it on and starts the toggle's music stream, which then sounds
// only if the music switch allows. Both play "click" first.
//
// The toggles differ only in looks, place, music and one hook, given as a SoundToggleDef:
// the panels' pair (end-of-level popup, pause sidebar) and the title screens' pair (main
// menu, credits).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/button.h"

namespace zub {

struct SoundToggleDef {
    using ShownHook = std::function<void(const eng::Ref<eng::Button>&)>;

    std::string onFile, offFile;
    double onWidth = 0, offWidth = 0, height = 0;
    /// Where both buttons stand (a panel's button row moves them afterwards).
    double x = 0, y = 0;
    /// The stream that Sound off starts.
    std::string music;
    /// Called after a press's refresh with the button it has just made visible, before the
    /// audio is stopped or the music started.
    ShownHook onShown;
};

/// The panels' pair: "images/SoundOnButton.png" and "images/SoundOffButton.png", 66 x 124.
/// Sound off starts the level music, or the menu music for a panel made without a level.
SoundToggleDef panelSoundToggle(std::optional<int> levelId);

/// The title screens' pair centred at (x, y): "images/soundOn.png" 125 x 30 and
/// "images/soundOff.png" 133 x 30. Sound off starts the menu music.
SoundToggleDef titleSoundToggle(double x, double y, SoundToggleDef::ShownHook onShown = {});

class SoundToggle {
public:
    SoundToggle() = default;
    /// The buttons' actions refer to this toggle, so it stays where it was made.
    SoundToggle(const SoundToggle&) = delete;
    SoundToggle& operator=(const SoundToggle&) = delete;

    /// Makes both buttons in `parent` and refreshes.
    /// @warning The toggle must outlive the buttons (keep it beside the group they live in).
    void make(eng::Group* parent, SoundToggleDef def);
    /// Copies the sound switch to the store and shows the matching button, never both.
    void refresh();

    eng::Ref<eng::Button> on, off;

private:
    void press(bool soundOn);

    SoundToggleDef def_;
};

}  // namespace zub
