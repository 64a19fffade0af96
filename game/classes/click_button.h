// click_button: the game's push button that plays "click" before its action runs, used by
// the menu screens, the overlay panels and both sound toggles. The click goes through the
// sound manager while the sound switch still has the state the press found, so a press
// that turns sound off is heard and one that turns it on is not.
#pragma once

#include <functional>
#include <string>

#include "core/button.h"

namespace zub {

/// A push button made from `def` at (x, y) whose release plays "click", then runs `action`
/// (when there is one).
eng::Ref<eng::Button> newClickButton(eng::Group* parent, eng::ButtonDef def, double x, double y,
                                     std::function<void()> action);

/// The definition of a button drawn with one image at w x h and flagged round, so the
/// controller outlines its selection with a circle.
eng::ButtonDef roundButtonDef(const std::string& file, double w, double h);

}  // namespace zub
