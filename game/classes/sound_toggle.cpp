#include "classes/sound_toggle.h"

#include "classes/panel.h"
#include "libs/databox.h"
#include "libs/sounds.h"

namespace zub {

void SoundToggle::make(eng::Group* parent, std::optional<int> levelId) {
    levelId_ = levelId;
    on = newPanelButton(parent, "images/SoundOnButton.png", 66, 124, [this] {
        sounds().isSoundOn = false;
        refresh();
        sounds().stop();
    });
    off = newPanelButton(parent, "images/SoundOffButton.png", 66, 124, [this] {
        sounds().isSoundOn = true;
        refresh();
        sounds().playStream(levelId_ ? "background_music" : "menu_music");
    });
    refresh();
}

void SoundToggle::refresh() {
    const bool isOn = sounds().isSoundOn;
    databox().set("isSoundOn", isOn);
    on->isVisible = isOn;
    off->isVisible = !isOn;
}

}  // namespace zub
