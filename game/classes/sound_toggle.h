// sound_toggle: the pair of Sound on / Sound off buttons of the end-of-level popup and the
// pause sidebar, standing in one place. Refreshing copies the sound manager's switch into
// the store key "isSoundOn" and shows the button for it. Sound on turns effects off and
// stops all audio; Sound off turns them on and starts the music again (the level music
// inside a level, the menu music for a panel made without a level number).
#pragma once

#include <optional>
#include <vector>

#include "core/button.h"

namespace zub {

class SoundToggle {
public:
    /// Makes both buttons in `parent` and refreshes.
    void make(eng::Group* parent, std::optional<int> levelId);
    /// Copies the sound switch to the store and shows the matching button, never both.
    void refresh();

    eng::Ref<eng::Button> on, off;

private:
    std::optional<int> levelId_;
};

}  // namespace zub
