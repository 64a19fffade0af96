// Input scripts: timed input for the headless driver (and the window) on the engine's
// virtual clock, so a scripted run is the same every time. A script is a text file of
// commands, one a line (docs/headless.md gives the format):
//   wait MS | at MS | touch PHASE X Y [ID] | tap X Y [ID] | drag X1 Y1 X2 Y2 MS [ID]
//   key down|up NAME [DEVICE] | press NAME [DEVICE] | axis TYPE VALUE [DEVICE]
//   device connected|disconnected DEVICE | quit
// "tap", "press" and "drag" take time (their release comes a frame after the last touch
// or the press) and move the script's clock to their end, like "wait".
// Events due at a time are posted to the engine's queue before the frame that starts at
// or after it, in script order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/touch.h"

namespace eng::sdl {

struct ScriptEvent {
    enum class Kind { Touch, Key, Axis, Device };
    Kind kind = Kind::Touch;
    double timeMs = 0;
    TouchEvent touch;        ///< Touch
    std::string name;        ///< Key: key name; Axis: axis type
    std::string state;       ///< Key: "down"/"up"; Device: "connected"/"disconnected"
    double value = 0;        ///< Axis
    std::string deviceType;  ///< Key, Axis, Device: "keyboard", "gamepad", "joystick", "directionalPad"
};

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
    /// `keyboard` is the run's keyboard; other device types get one virtual device each.
    ScriptPlayer(Script script, DevicePtr keyboard);
    /// Posts every event due at `nowMs` (the time at the start of the coming frame).
    void postDue(double nowMs);
    bool finished() const { return next_ >= script_.events.size(); }
    const Script& script() const { return script_; }

private:
    DevicePtr deviceFor(const std::string& type);
    Script script_;
    std::size_t next_ = 0;
    std::map<std::string, DevicePtr> devices_;
};

}  // namespace eng::sdl
