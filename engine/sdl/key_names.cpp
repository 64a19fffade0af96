/*
 * Turns SDL codes into the text names that input handlers use, and raw axis readings into
 * fractions. The functions share no state and need no call order. Keyboard keys missing from the
 * table in keyName fall back to SDL's own name, unknown controller buttons and axes give an empty
 * string, and joystick axes past the fourth get a numbered name.
 */
#include "sdl/key_names.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace eng::sdl {

std::string keyName(SDL_Keycode key) {
    // Built on the first call, then reused. It is searched before asking SDL because SDL's words
    // differ: SDLK_RETURN would come out as "return", not "enter". Both Return codes share one
    // name, while keypad Enter keeps its own.
    static const std::unordered_map<SDL_Keycode, std::string> names = {
        {SDLK_LEFT, "left"},         {SDLK_RIGHT, "right"},        {SDLK_UP, "up"},
        {SDLK_DOWN, "down"},         {SDLK_SPACE, "space"},        {SDLK_RETURN, "enter"},
        {SDLK_RETURN2, "enter"},     {SDLK_KP_ENTER, "numPadEnter"}, {SDLK_ESCAPE, "escape"},
        {SDLK_AC_BACK, "back"},      {SDLK_TAB, "tab"},            {SDLK_BACKSPACE, "deleteBack"},
        {SDLK_DELETE, "deleteForward"}, {SDLK_INSERT, "insert"},   {SDLK_HOME, "home"},
        {SDLK_END, "end"},           {SDLK_PAGEUP, "pageUp"},      {SDLK_PAGEDOWN, "pageDown"},
        {SDLK_LSHIFT, "leftShift"},  {SDLK_RSHIFT, "rightShift"},  {SDLK_LCTRL, "leftCtrl"},
        {SDLK_RCTRL, "rightCtrl"},   {SDLK_LALT, "leftAlt"},       {SDLK_RALT, "rightAlt"},
        {SDLK_MENU, "menu"},         {SDLK_KP_0, "numPad0"},       {SDLK_KP_1, "numPad1"},
        {SDLK_KP_2, "numPad2"},      {SDLK_KP_3, "numPad3"},       {SDLK_KP_4, "numPad4"},
        {SDLK_KP_5, "numPad5"},      {SDLK_KP_6, "numPad6"},       {SDLK_KP_7, "numPad7"},
        {SDLK_KP_8, "numPad8"},      {SDLK_KP_9, "numPad9"},
    };
    if (auto it = names.find(key); it != names.end()) return it->second;
    std::string name = SDL_GetKeyName(key);
    // tolower is undefined for negative values other than EOF, so the lambda takes unsigned char
    // to keep bytes above 127 in range.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string controllerButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonA";
        case SDL_CONTROLLER_BUTTON_B: return "buttonB";
        case SDL_CONTROLLER_BUTTON_X: return "buttonX";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonY";
        // The keyboard's SDLK_MENU has this name too, so the name alone does not tell the two
        // apart.
        case SDL_CONTROLLER_BUTTON_START: return "menu";
        case SDL_CONTROLLER_BUTTON_BACK: return "buttonSelect";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "buttonMode";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulderButton1";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulderButton1";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftJoystickButton";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightJoystickButton";
        case SDL_CONTROLLER_BUTTON_MISC1: return "buttonMisc";
        default: return "";
    }
}

std::string controllerAxisName(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return "leftX";
        case SDL_CONTROLLER_AXIS_LEFTY: return "leftY";
        case SDL_CONTROLLER_AXIS_RIGHTX: return "rightX";
        case SDL_CONTROLLER_AXIS_RIGHTY: return "rightY";
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "leftTrigger";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "rightTrigger";
        default: return "";
    }
}

std::string joystickAxisName(int index) {
    static const char* first[] = {"x", "y", "z", "rotationZ"};
    if (index >= 0 && index < 4) return first[index];
    return "axis" + std::to_string(index + 1);
}

// 32767 gives exactly 1, but -32768 gives about -1.00003, which max raises to -1.
double normalizeAxis(Sint16 value) { return std::max(-1.0, value / 32767.0); }

}  // namespace eng::sdl
