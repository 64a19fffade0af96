// Input mapper: SDL events into the engine's input queue.
//  - The left mouse button acts as one finger, touch 0 (began, moved while held, ended),
//    in content coordinates; mouse events that SDL makes up from touches are ignored.
//  - Each real finger gets its own touch id from 1 up (freed when it lifts).
//  - Keys give key events "down"/"up" from the keyboard device (repeats are dropped);
//    F11 and Alt+Enter toggle fullscreen instead.
//  - Game controllers (SDL's GameController API) give button keys, stick and trigger axes
//    normalised to -1..1, and the d-pad as the axes "hatX"/"hatY" (-1, 0 or 1), so the
//    d-pad moves the on-screen selection on every platform, the TV's included. Other
//    joysticks give "button1".. keys, "x"/"y"/"z"/"rotationZ" axes and hats as "hatX"/"hatY".
//  - Plugging and unplugging a device sends a device status event; controllers present
//    at start-up are announced the same way.
//  - A window resize queues the engine's resize with the new pixel size.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/device.h"
#include "core/input.h"

namespace eng::sdl {

struct SurfaceSize {
    int pointWidth = 0, pointHeight = 0;  ///< window size in points (mouse units)
    int pixelWidth = 0, pixelHeight = 0;  ///< drawable size in pixels
};

class InputMapper {
public:
    enum class Action { None, Quit, ToggleFullscreen };

    explicit InputMapper(std::function<SurfaceSize()> size);
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    /// Posts what an SDL event means to the engine; returns what the run loop must do.
    Action handle(const SDL_Event& e);
    /// The keyboard, one device for the whole run.
    const DevicePtr& keyboard() const { return keyboard_; }
    /// Posts the keyboard's "connected" status (once, at start-up).
    void announceKeyboard();
    /// Content coordinates of a point given in window points.
    Vec2 pointToContent(double px, double py) const;

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;  ///< only for joysticks that are not controllers
        DevicePtr device;
        int hatX = 0, hatY = 0;
        bool dpad[4] = {false, false, false, false};  ///< up, down, left, right
    };
    void touch(int phase, double x, double y, std::int64_t id);
    void key(const std::string& name, bool down, const DevicePtr& device);
    void axis(const std::string& type, double value, const DevicePtr& device);
    void addController(int deviceIndex);
    void addJoystick(int deviceIndex);
    void adopt(SDL_JoystickID id, Pad pad, const char* type, const char* name);
    void removePad(SDL_JoystickID id);
    void setHat(Pad& pad, int hx, int hy);
    std::int64_t fingerId(SDL_FingerID finger, bool allocate);

    std::function<SurfaceSize()> size_;
    std::optional<std::pair<int, int>> postedSize_;  ///< the pixel size of the last resize posted
    DevicePtr keyboard_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, std::int64_t> fingers_;
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace eng::sdl
