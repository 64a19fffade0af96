// title_screen: the layout that the main menu and the credits screen share. Both show the
// main-menu background, the moon and clouds in the top-left corner of the safe area, the
// title, and the box with the play button and the sound toggle, plus a small button at the
// right edge (credits on one, close on the other). When either has appeared it removes
// the splash and the chapter select, and starts the menu music while sound is on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/game_scene.h"
#include "classes/sound_toggle.h"
#include "core/button.h"

namespace zub {

class TitleScreen : public GameScene {
public:
    void didShow(const eng::SceneParams&) override;
    void willHide() override;

    /// The screen's buttons in drawing order (play, corner button, sound on, sound off).
    std::vector<eng::Ref<eng::Button>> buttons() const;
    const SoundToggle& soundToggle() const { return toggle_; }

protected:
    /// Background, moon and clouds, and the title centred at (320, titleY).
    void buildBackdrop(double titleY);
    /// The box, the play button, the corner button at (610, 565) and the sound toggle.
    void buildBox(std::function<void()> onPlay, const std::string& cornerFile, std::function<void()> onCorner,
                  SoundToggleDef::ShownHook onToggleShown = {});

private:
    eng::Ref<eng::Button> play_, corner_;
    SoundToggle toggle_;
};

}  // namespace zub
