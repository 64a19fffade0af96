/*
 * Keeps the sound manager's switch, the stored "isSoundOn" and two stacked buttons in step. A
 * press changes the manager first, and refresh() carries that value to the store and the buttons.
 */
#include "classes/menu_sound_toggle.h"

#include "classes/menu_navigation.h"
#include "libs/databox.h"
#include "libs/sounds.h"

namespace zub {

namespace {
eng::ButtonDef toggleDef(const char* file, double width) {
    eng::ButtonDef def;
    def.defaultFile = file;
    def.width = width;
    def.height = 30;
    def.isRound = true;
    return def;
}
}  // namespace

// Both click handlers capture this, so the toggle must outlive presses of its buttons. The first
// refresh() does not call onShown.
MenuSoundToggle::MenuSoundToggle(eng::Group& parent, double x, double y, ShownHook onShown)
    : onShown_(std::move(onShown)) {
    // The click is played before the switch flips: heard when turning sound off, not when
    // turning it on.
    on_ = newClickButton(&parent, toggleDef("images/soundOn.png", 125), x, y, [this] { press(false); });
    off_ = newClickButton(&parent, toggleDef("images/soundOff.png", 133), x, y, [this] { press(true); });
    refresh();
}

void MenuSoundToggle::refresh() {
    databox().set("isSoundOn", sounds().isSoundOn);
    on_->isVisible = false;
    off_->isVisible = false;
    if (databox().getBool("isSoundOn")) on_->isVisible = true;
    else off_->isVisible = true;
}

// The switch must be set before refresh(), which copies it from the manager; a value written only
// to the store would be overwritten.
void MenuSoundToggle::press(bool soundOn) {
    sounds().isSoundOn = soundOn;
    refresh();
    if (onShown_) onShown_(soundOn ? on_ : off_);
    if (soundOn) sounds().playStream("menu_music");
    else sounds().stop();
}

}  // namespace zub
