// Input scripts: timed input for the headless driver (and the window) on the engine's
// virtual clock, so a scripted run is the same every time. A script is a text file of
// commands, one a line (docs/headless.md gives the format):
//   wait MS | at MS | touch PHASE X Y [ID] | tap X Y [ID] | drag X1 Y1 X2 Y2 MS [ID]
//   key down|up NAME [DEVICE] | press NAME [DEVICE] | axis TYPE VALUE [DEVICE]
//   device connected|disconnected DEVICE | resize W H | quit
// "tap", "press" and "drag" take time (their release comes a frame after the last touch
// or the press) and move the script's clock to their end, like "wait".
// Events due at a time are posted to the engine's queue before the frame that starts at
// or after it, in script order.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/touch.h"

namespace eng::sdl {

struct ScriptEvent {
    enum class Kind { Touch, Key, Axis, Device, Resize };
    Kind kind = Kind::Touch;
    double timeMs = 0;
    TouchEvent touch;        ///< Touch
    std::string name;        ///< Key: key name; Axis: axis type
    std::string state;       ///< Key: "down"/"up"; Device: "connected"/"disconnected"
    double value = 0;        ///< Axis
    std::string deviceType;  ///< Key, Axis, Device: "keyboard", "gamepad", "joystick", "directionalPad"
    int width = 0, height = 0;  ///< Resize: the new window size (headless: picture size) in pixels
};

/// The longest drag a script may ask for; its events are made when the script is read.
constexpr double kLongestDragMs = 60000;
/// The largest window a script may ask for, in pixels per side.
constexpr int kLargestWindowSide = 8192;

struct Script {
    std::vector<ScriptEvent> events;  ///< in time order (stable for equal times)
    std::optional<double> quitMs;
    /// The time of the last event or of "quit".
    double endMs() const;
};

/// Parses a script; on a bad line returns nothing and says which line and why in `error`.
std::optional<Script> parseScript(const std::string& text, std::string& error);

class ScriptPlayer {
public:
    /// Resizes the window (or the headless picture) to a size in pixels.
    using ResizeHandler = std::function<void(int width, int height)>;
    /// `keyboard` is the run's keyboard; other device types get one virtual device each.
    /// A "resize" goes to `onResize`; without one, the engine is told the new size.
    ScriptPlayer(Script script, DevicePtr keyboard, ResizeHandler onResize = {});
    /// Posts every event due at `nowMs` (the time at the start of the coming frame).
    void postDue(double nowMs);
    bool finished() const { return next_ >= script_.events.size(); }
    const Script& script() const { return script_; }

private:
    DevicePtr deviceFor(const std::string& type);
    Script script_;
    std::size_t next_ = 0;
    std::map<std::string, DevicePtr> devices_;
    ResizeHandler onResize_;
};

}  // namespace eng::sdl
