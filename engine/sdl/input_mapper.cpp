/*
 * Translates SDL events into posts on the engine's input queue and hands back the few that the run
 * loop must act on itself. Each event goes through handle, which turns pointer positions into
 * content coordinates and passes names and values to small posting helpers. What is held down
 * stays remembered between calls (the mouse button, finger ids, d-pad and hat positions), so that
 * releases and moves pair with their presses. Pads are opened when SDL announces them, found by
 * joystick instance id afterwards, and closed on removal or with the mapper.
 */
#include "sdl/input_mapper.h"

#include "core/engine.h"
#include "sdl/key_names.h"

namespace eng::sdl {

namespace {
// These values index the phase table in touch, so both must keep the same order.
enum { kBegan, kMoved, kEnded, kCancelled };
// Slots of Pad::dpad, in the order its field comment gives.
enum { kUp, kDown, kLeft, kRight };
}  // namespace

// The size callback is kept and asked again for each conversion, so positions follow a resized
// window without the mapper being told.
InputMapper::InputMapper(std::function<SurfaceSize()> size) : size_(std::move(size)) {
    keyboard_ = std::make_shared<InputDevice>();
    keyboard_->type = "keyboard";
    keyboard_->descriptor = "Keyboard";
}

// The mapper owns the handles it opened. No "disconnected" status is posted for pads still plugged
// in at this point.
InputMapper::~InputMapper() {
    for (auto& [id, pad] : pads_) {
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        if (pad.joystick) SDL_JoystickClose(pad.joystick);
    }
}

void InputMapper::announceKeyboard() { engine().postDevice(InputDeviceEvent{keyboard_, "connected"}); }

// Scales window points to pixels, then lets a temporary Screen of the current pixel size undo the
// letterbox. In a window 800 points and 1600 pixels wide, kx is 2, so x = 100 becomes pixel 200
// first. A zero point size gives factor 1 instead of a division by zero.
Vec2 InputMapper::pointToContent(double px, double py) const {
    const SurfaceSize s = size_();
    Screen screen;
    screen.setPixelSize(s.pixelWidth, s.pixelHeight);
    // High-DPI windows report the mouse in points; the letterbox is laid out in pixels.
    const double kx = s.pointWidth > 0 ? static_cast<double>(s.pixelWidth) / s.pointWidth : 1;
    const double ky = s.pointHeight > 0 ? static_cast<double>(s.pixelHeight) / s.pointHeight : 1;
    return screen.pixelToContent(px * kx, py * ky);
}

// The phase is used as an unchecked table index and must be one of the four touch constants.
void InputMapper::touch(int phase, double x, double y, std::int64_t id) {
    static const Phase phases[] = {Phase::Began, Phase::Moved, Phase::Ended, Phase::Cancelled};
    TouchEvent t;
    t.phase = phases[phase];
    t.x = x;
    t.y = y;
    t.id = id;
    engine().postTouch(t);
}

// An empty name posts nothing, so a name lookup's result can be passed in directly.
void InputMapper::key(const std::string& name, bool down, const DevicePtr& device) {
    if (name.empty()) return;
    engine().postKey(KeyEvent{name, down ? "down" : "up", device});
}

void InputMapper::axis(const std::string& type, double value, const DevicePtr& device) {
    if (type.empty()) return;
    engine().postAxis(AxisEvent{type, value, device});
}

// Gives a new finger the lowest id not in use: with 1 and 3 held, the next finger gets 2. Without
// allocate, an unknown finger yields -1, which makes handle drop a move or lift whose press was
// not seen.
std::int64_t InputMapper::fingerId(SDL_FingerID finger, bool allocate) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    std::set<std::int64_t> used;
    for (auto& [f, id] : fingers_) used.insert(id);
    std::int64_t id = 1;
    while (used.count(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void InputMapper::addController(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    Pad pad;
    pad.controller = c;
    // SDL's added events carry a device index, while later events name the pad by instance id, so
    // the pad is filed under the latter.
    adopt(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)), std::move(pad), "gamepad",
          SDL_GameControllerName(c));
}

void InputMapper::addJoystick(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex)) return;  // the controller path takes it
    SDL_Joystick* j = SDL_JoystickOpen(deviceIndex);
    if (!j) return;
    Pad pad;
    pad.joystick = j;
    adopt(SDL_JoystickInstanceID(j), std::move(pad), "joystick", SDL_JoystickName(j));
}

// Takes over the open handle in the pad: it is either stored in pads_ or closed again here. SDL
// may have no name for a device, in which case the type serves as descriptor.
void InputMapper::adopt(SDL_JoystickID id, Pad pad, const char* type, const char* name) {
    if (pads_.count(id)) {
        // Already open: SDL announces controllers present at start-up a second time. The
        // extra open only raised SDL's reference count.
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        if (pad.joystick) SDL_JoystickClose(pad.joystick);
        return;
    }
    pad.device = std::make_shared<InputDevice>();
    pad.device->type = type;
    pad.device->descriptor = name ? name : type;
    pad.device->instanceId = id;
    engine().postDevice(InputDeviceEvent{pad.device, "connected"});
    // The pad is moved only after the status is posted, since the move empties its device pointer.
    pads_.emplace(id, std::move(pad));
}

// An unknown id is ignored, so a second removal message for the same pad does nothing. The device
// is marked as gone before the status is posted, and the handle is closed last.
void InputMapper::removePad(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    it->second.device->connected = false;
    engine().postDevice(InputDeviceEvent{it->second.device, "disconnected"});
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    if (it->second.joystick) SDL_JoystickClose(it->second.joystick);
    pads_.erase(it);
}

// Posts just the direction that changed: going from up to up-right sends hatX = 1 and no new hatY.
// D-pad buttons and joystick hats both end here.
void InputMapper::setHat(Pad& pad, int hx, int hy) {
    if (hx != pad.hatX) axis("hatX", hx, pad.device);
    if (hy != pad.hatY) axis("hatY", hy, pad.device);
    pad.hatX = hx;
    pad.hatY = hy;
}

InputMapper::Action InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return Action::Quit;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Only a new drawable size is a resize (the game lays its screens out again
                // on each): a browser's window reports the size it was made at once more.
                const SurfaceSize s = size_();
                // Compares with the last size posted, or with the engine's screen before the first
                // post. A posted resize waits in the queue, so the screen can lag behind: going to
                // a new size and back within one pump would otherwise lose the second change.
                const std::pair<int, int> last =
                    postedSize_ ? *postedSize_ : std::pair{engine().screen.pixelWidth(), engine().screen.pixelHeight()};
                if (std::pair{s.pixelWidth, s.pixelHeight} != last) {
                    postedSize_ = std::pair{s.pixelWidth, s.pixelHeight};
                    engine().postResize(s.pixelWidth, s.pixelHeight);
                }
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                // Losing focus cancels the held touch, as the release may go to another window.
                // Clearing the flag first means a late button-up is dropped as no change.
                mouseDown_ = false;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                const Vec2 c = pointToContent(mx, my);
                touch(kCancelled, c.x, c.y, 0);
            }
            return Action::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return Action::None;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Drops a press while already held and a release with no press, so touch 0 keeps
            // strictly alternating between down and up.
            if (down == mouseDown_) return Action::None;
            mouseDown_ = down;
            const Vec2 c = pointToContent(e.button.x, e.button.y);
            touch(down ? kBegan : kEnded, c.x, c.y, 0);
            return Action::None;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                const Vec2 c = pointToContent(e.motion.x, e.motion.y);
                touch(kMoved, c.x, c.y, 0);
            }
            return Action::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL can also make up touches from the mouse; the mouse cases handle those already,
            // and taking both would give one click two fingers.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return Action::None;
            // A finger gets its id on the press; moves and lifts must find an existing one.
            const std::int64_t id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return Action::None;
            const SurfaceSize s = size_();
            // Finger positions are fractions of the window.
            const Vec2 c = pointToContent(e.tfinger.x * s.pointWidth, e.tfinger.y * s.pointHeight);
            const int phase = e.type == SDL_FINGERDOWN ? kBegan : e.type == SDL_FINGERUP ? kEnded : kMoved;
            touch(phase, c.x, c.y, id);
            // The id is freed after the lift has been posted with it, ready for the next finger.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return Action::None;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            // Tested before the general repeat filter; a held shortcut toggles once, because its
            // repeats return None.
            if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt))
                return e.type == SDL_KEYDOWN && !e.key.repeat ? Action::ToggleFullscreen : Action::None;
            if (e.key.repeat) return Action::None;
            key(keyName(k), e.type == SDL_KEYDOWN, keyboard_);
            return Action::None;
        }
        // The added event's "which" is a device index, the removed event's an instance id, as
        // addController and removePad expect.
        case SDL_CONTROLLERDEVICEADDED: addController(e.cdevice.which); return Action::None;
        case SDL_CONTROLLERDEVICEREMOVED: removePad(e.cdevice.which); return Action::None;
        case SDL_JOYDEVICEADDED: addJoystick(e.jdevice.which); return Action::None;
        case SDL_JOYDEVICEREMOVED:
            // SDL reports a controller's removal as a joystick removal too; pads opened as
            // controllers are left to the controller event.
            if (auto it = pads_.find(e.jdevice.which); it != pads_.end() && it->second.joystick)
                removePad(e.jdevice.which);
            return Action::None;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto it = pads_.find(e.cbutton.which);
            // SDL sends joystick events for controllers as well. Checking which handle the pad
            // holds, here and in the joystick cases, keeps one press from being posted twice.
            if (it == pads_.end() || !it->second.controller) return Action::None;
            Pad& pad = it->second;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            int slot = -1;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_UP: slot = kUp; break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: slot = kDown; break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: slot = kLeft; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: slot = kRight; break;
                default: break;
            }
            if (slot >= 0) {
                // D-pad buttons arrive one at a time, so their states are kept and combined. Left
                // and right together give hatX = 0; letting go of left then gives 1. Up counts as
                // -1 and down as 1.
                pad.dpad[slot] = down;
                setHat(pad, int(pad.dpad[kRight]) - int(pad.dpad[kLeft]), int(pad.dpad[kDown]) - int(pad.dpad[kUp]));
            } else {
                key(controllerButtonName(e.cbutton.button), down, pad.device);
            }
            return Action::None;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto it = pads_.find(e.caxis.which);
            if (it == pads_.end() || !it->second.controller) return Action::None;
            axis(controllerAxisName(e.caxis.axis), normalizeAxis(e.caxis.value), it->second.device);
            return Action::None;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            auto it = pads_.find(e.jbutton.which);
            if (it == pads_.end() || !it->second.joystick) return Action::None;
            // SDL counts buttons from 0, the engine's names from 1: button 0 is "button1".
            key("button" + std::to_string(e.jbutton.button + 1), e.type == SDL_JOYBUTTONDOWN, it->second.device);
            return Action::None;
        }
        case SDL_JOYAXISMOTION: {
            auto it = pads_.find(e.jaxis.which);
            if (it == pads_.end() || !it->second.joystick) return Action::None;
            axis(joystickAxisName(e.jaxis.axis), normalizeAxis(e.jaxis.value), it->second.device);
            return Action::None;
        }
        case SDL_JOYHATMOTION: {
            auto it = pads_.find(e.jhat.which);
            // Just the first hat is used, since a pad keeps a single hat position.
            if (it == pads_.end() || !it->second.joystick || e.jhat.hat != 0) return Action::None;
            const Uint8 v = e.jhat.value;
            // The hat value is a set of direction bits: right and up together give hatX = 1 and
            // hatY = -1, centred gives 0 and 0.
            setHat(it->second, int((v & SDL_HAT_RIGHT) != 0) - int((v & SDL_HAT_LEFT) != 0),
                   int((v & SDL_HAT_DOWN) != 0) - int((v & SDL_HAT_UP) != 0));
            return Action::None;
        }
        default: return Action::None;
    }
}

}  // namespace eng::sdl
