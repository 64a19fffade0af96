// screen_buttons: hands a menu screen's buttons to the controller (keyboard, gamepad and
// TV-remote navigation) when the screen has appeared, and takes them back when it goes,
// so the keys never drive the buttons of a screen that is no longer shown.
#pragma once

#include <vector>

#include "core/button.h"

namespace zub {

/// Registers the buttons that can be pressed (hidden and disabled ones are left out,
/// except that buttons sharing a place, like a sound toggle pair, keep their order).
void registerScreenButtons(const std::vector<eng::Ref<eng::Button>>& buttons);
/// Clears the controller's list when the screen goes.
void releaseScreenButtons();

}  // namespace zub
