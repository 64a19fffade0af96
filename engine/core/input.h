// Input events other than touch: keys, axes (sticks, triggers, d-pads) and input-device
// status (connected, disconnected), each naming the device it came from.
#pragma once

#include <memory>
#include <string>

namespace eng {

/// A keyboard, gamepad, joystick or remote. Devices are compared by identity.
struct InputDevice {
    std::string type;        ///< "keyboard", "gamepad", "joystick", "directionalPad", ...
    std::string descriptor;  ///< a human-readable name
    int instanceId = -1;
    bool connected = true;
};
using DevicePtr = std::shared_ptr<InputDevice>;

struct KeyEvent {
    std::string keyName;  ///< "left", "right", "up", "down", "space", "enter", "escape", "back", "buttonA", ...
    std::string phase;    ///< "down" or "up"
    DevicePtr device;     ///< may be empty
};

struct AxisEvent {
    std::string axisType;        ///< "x", "y", "leftX", "leftY", "rightX", "rightY", "hatX", "hatY", ...
    double normalizedValue = 0;  ///< -1 .. 1
    DevicePtr device;
};

struct InputDeviceEvent {
    DevicePtr device;
    std::string connectionState;  ///< "connected" or "disconnected"
};

}  // namespace eng
