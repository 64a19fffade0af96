// controller: lets a keyboard, a game controller or a TV remote drive the on-screen push
// buttons. A screen hands it an ordered list of buttons; it keeps one selected (pulsing,
// with a pale outline), moves the selection to the nearest button in the direction of a
// key or a full stick/pad motion, and presses the selected button on an action key as a
// finger would. One shared module, activated when first loaded, listening to the engine's
// key, axis and input-device events for the whole run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/button.h"
#include "core/input.h"
#include "core/listeners.h"
#include "core/tweens.h"
#include "libs/eachframe.h"

namespace zub {

class Controller {
public:
    using ButtonRef = eng::Ref<eng::Button>;

    struct AxisInfo {
        std::string kind;  ///< "motion" or "rotation"
        std::string axis;  ///< "x" or "y"
    };
    struct KeyInfo {
        std::string kind;  ///< "motion", "action" or "pause"
        std::string axis;  ///< motion keys only
        int direction = 0;
    };

    Controller();
    ~Controller();

    std::vector<ButtonRef> visualButtons;
    ButtonRef activeVisualButton;
    eng::DevicePtr activeDevice;
    std::map<std::string, AxisInfo> axes;
    std::map<std::string, KeyInfo> keys;

    /// Optional hooks; no screen of the game sets them.
    std::function<void(const std::string& keyName, const std::optional<std::string>& kind)> onKey;
    std::function<void(const std::string& axisName, double value)> onMotion;
    std::function<void(const std::string& axisName, double value)> onRotation;

    /// Takes a new list (none: empty) and forgets the lists saved by pushVisualButtons.
    void setVisualButtons(std::vector<ButtonRef> list = {});
    /// A panel that opens over a screen registers its buttons here; the list it replaces
    /// comes back with popVisualButtons when the panel closes.
    void pushVisualButtons(std::vector<ButtonRef> list);
    void popVisualButtons();
    void selectVisualButton(const ButtonRef& button);
    /// Selects by position in the list, counted from 1.
    void selectVisualButton(int position);
    void deselectVisualButton();
    void selectNextVisualButton(const std::string& axisName, int direction);
    bool isActive() const { return activeDevice != nullptr; }
    void checkActiveDevice(const eng::DevicePtr& device);
    void processMotion(const std::string& axisName, double value);
    void processRotation(const std::string& axisName, double value);
    void setSelectionEffect(const ButtonRef& button, bool isOn);
    /// Registers the handlers with the engine and adjusts the key map for "tvOS".
    void activate();

    void onKeyEvent(const eng::KeyEvent& e);
    void onAxisEvent(const eng::AxisEvent& e);
    void onDeviceEvent(const eng::InputDeviceEvent& e);

    /// The selection outline now shown, if any (for tests).
    eng::Ref<eng::DisplayObject> selectionOutline() const { return outline_; }

private:
    ButtonRef firstVisible() const;

    void takeList(std::vector<ButtonRef> list);

    std::vector<std::vector<ButtonRef>> saved_;
    bool activated_ = false;
    eng::ListenerId keyListener_ = 0, axisListener_ = 0, deviceListener_ = 0;
    eng::TweenHandle pulse_;
    eng::Ref<eng::DisplayObject> outline_;
    std::shared_ptr<FrameListener> follower_;
};

Controller& controller();

}  // namespace zub
