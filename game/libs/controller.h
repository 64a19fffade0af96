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

    /// Takes a new list (none: empty) and forgets the panels' lists.
    void setVisualButtons(std::vector<ButtonRef> list = {});
    /// A panel that opens over a screen registers its buttons here, under itself; the list
    /// beneath comes back when the panel pops them (it closes) or when the panel is gone
    /// (its scene was left with the panel open). A panel that pushes again replaces its
    /// own earlier list.
    void pushVisualButtons(std::vector<ButtonRef> list, const eng::DisplayObject& panel);
    void popVisualButtons(const eng::DisplayObject& panel);
    /// Drops the lists of panels that are no longer in the display tree.
    void dropGonePanels();
    /// How many panels have a list here (for tests).
    std::size_t panelListCount() const { return panels_.size(); }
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
    /// Shows the list of the topmost panel, or the screen's own list when no panel has one.
    void takeTopList();

    /// A panel's buttons, under the panel that pushed them (weak: the panel may go first).
    struct PanelList {
        std::weak_ptr<eng::DisplayObject> panel;
        std::vector<ButtonRef> buttons;
    };
    std::vector<ButtonRef> screenList_;   ///< the list given by setVisualButtons
    std::vector<PanelList> panels_;       ///< the panels' lists, the topmost last
    bool activated_ = false;
    eng::ListenerId keyListener_ = 0, axisListener_ = 0, deviceListener_ = 0;
    eng::TweenHandle pulse_;
    eng::Ref<eng::DisplayObject> outline_;
    std::shared_ptr<FrameListener> follower_;
};

Controller& controller();
/// The controller when it has been loaded in the running context, else nullptr (panels that
/// go during shut-down must not load it again).
Controller* loadedController();

}  // namespace zub
