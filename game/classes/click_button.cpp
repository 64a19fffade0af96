/*
 * Builds button definitions and wraps the release handler so that a click sounds before the
 * caller's action, replacing any onRelease already in the definition.
 */
#include "classes/click_button.h"

#include "libs/sounds.h"

namespace zub {

eng::Ref<eng::Button> newClickButton(eng::Group* parent, eng::ButtonDef def, double x, double y,
                                     std::function<void()> action) {
    def.onRelease = [action = std::move(action)](eng::Button&) {
        sounds().play("click");
        // Calling an empty std::function throws, so a button without an action only clicks.
        if (action) action();
    };
    return eng::newButton(parent, std::move(def), x, y);
}

eng::ButtonDef roundButtonDef(const std::string& file, double w, double h) {
    eng::ButtonDef def;
    def.defaultFile = file;
    def.width = w;
    def.height = h;
    def.isRound = true;
    return def;
}

}  // namespace zub
