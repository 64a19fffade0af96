// Key names: SDL's keyboard keys and game-controller buttons and axes under the names the
// game's key, axis and navigation handlers use ("left", "enter", "numPadEnter", "back",
// "buttonA", "menu", "leftX", ...). Unknown keys get SDL's own name in lower case.
#pragma once

#include <SDL.h>

#include <string>

namespace eng::sdl {

/// The name of a keyboard key; empty for a key without a name.
std::string keyName(SDL_Keycode key);
/// The name of a game-controller button; empty for the d-pad (it moves the "hatX"/"hatY" axes).
std::string controllerButtonName(Uint8 button);
/// The name of a game-controller axis ("leftX", ..., "leftTrigger"); empty when unknown.
std::string controllerAxisName(Uint8 axis);
/// The name of axis `index` of a plain joystick: "x", "y", "z", "rotationZ", then "axis5" ...
std::string joystickAxisName(int index);
/// An SDL axis reading (-32768..32767) scaled to -1..1.
double normalizeAxis(Sint16 value);

}  // namespace eng::sdl
