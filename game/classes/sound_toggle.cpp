/*
 * Keeps a pair of buttons in step with the sound manager's switch. A press writes the switch,
 * refresh copies it to the store and shows one button, then the hook runs and the audio starts or
 * stops. Each button shows the present state, so pressing it asks for the opposite one.
 */
#include "classes/sound_toggle.h"

#include "classes/click_button.h"
#include "libs/databox.h"
#include "libs/sounds.h"

namespace zub {

SoundToggleDef panelSoundToggle(std::optional<int> levelId) {
    SoundToggleDef def;
    def.onFile = "images/SoundOnButton.png";
    def.offFile = "images/SoundOffButton.png";
    def.onWidth = def.offWidth = 66;
    def.height = 124;
    // Only the presence of a level counts, so a level id of 0 still selects the level music.
    def.music = levelId ? "background_music" : "menu_music";
    return def;
}

SoundToggleDef titleSoundToggle(double x, double y, SoundToggleDef::ShownHook onShown) {
    SoundToggleDef def;
    def.onFile = "images/soundOn.png";
    def.offFile = "images/soundOff.png";
    def.onWidth = 125;
    def.offWidth = 133;
    def.height = 30;
    def.x = x;
    def.y = y;
    def.music = "menu_music";
    def.onShown = std::move(onShown);
    return def;
}

void SoundToggle::make(eng::Group* parent, SoundToggleDef def) {
    def_ = std::move(def);
    on = newClickButton(parent, roundButtonDef(def_.onFile, def_.onWidth, def_.height), def_.x, def_.y,
                        [this] { press(false); });
    off = newClickButton(parent, roundButtonDef(def_.offFile, def_.offWidth, def_.height), def_.x, def_.y,
                         [this] { press(true); });
    refresh();
}

// Needs both buttons, so make must have run first.
void SoundToggle::refresh() {
    const bool isOn = sounds().isSoundOn;
    databox().set("isSoundOn", isOn);
    on->isVisible = isOn;
    off->isVisible = !isOn;
}

void SoundToggle::press(bool soundOn) {
    // Must precede refresh, which reads the switch back from the manager.
    sounds().isSoundOn = soundOn;
    refresh();
    if (def_.onShown) def_.onShown(soundOn ? on : off);
    if (soundOn) sounds().playStream(def_.music);
    else sounds().stop();
}

}  // namespace zub
