// menu_sound_toggle: the sound switch of the main menu and the credits screen. Two buttons
// at one place, "images/soundOn.png" and "images/soundOff.png", of which exactly the one
// matching the store's "isSoundOn" is visible. Pressing it flips the sound manager's
// switch, writes the store at once, and stops all sound or starts the menu music.
#pragma once

#include <functional>

#include "core/button.h"

namespace zub {

class MenuSoundToggle {
public:
    /// Called with the button that a press has just made visible.
    using ShownHook = std::function<void(const eng::Ref<eng::Button>&)>;

    /// Builds both buttons in `parent` centred at (x, y) and refreshes them.
    MenuSoundToggle(eng::Group& parent, double x, double y, ShownHook onShown = {});
    MenuSoundToggle(const MenuSoundToggle&) = delete;
    MenuSoundToggle& operator=(const MenuSoundToggle&) = delete;

    /// Copies the sound manager's switch into the store and shows the matching button.
    void refresh();

    eng::Ref<eng::Button> onButton() const { return on_; }
    eng::Ref<eng::Button> offButton() const { return off_; }

private:
    void press(bool soundOn);

    eng::Ref<eng::Button> on_, off_;
    ShownHook onShown_;
};

}  // namespace zub
