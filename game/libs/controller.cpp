/*
 * Turns key and axis events into a selection that moves among a list of buttons, and into presses
 * of the selected one. An event first settles which device is active; after that only this device,
 * or a key event without a device, is obeyed. Motion keys and motion axes meet in processMotion,
 * which asks selectNextVisualButton for a neighbour, and setSelectionEffect puts up and takes down
 * the pulse, the outline and its follower together. The list in use belongs to the panel pushed
 * last, or to the screen when no panel has one.
 */
#include "libs/controller.h"

#include <cmath>
#include <limits>

#include "base/context.h"
#include "core/engine.h"
#include "core/shapes.h"
#include "core/touch.h"

namespace zub {

namespace {

/// The touch id used for presses made by the controller, apart from every finger.
constexpr std::int64_t kControllerTouchId = -77;

bool isAdoptableByAxis(const std::string& type) {
    return type == "keyboard" || type == "joystick" || type == "gamepad" || type == "directionalPad";
}

}  // namespace

Controller::Controller() {
    // Both maps must be filled before activate runs, because it removes entries from the key map
    // on tvOS.
    axes = {{"x", {"motion", "x"}},        {"y", {"motion", "y"}},         {"hatX", {"motion", "x"}},
            {"hatY", {"motion", "y"}},     {"leftX", {"motion", "x"}},     {"leftY", {"motion", "y"}},
            {"z", {"rotation", "x"}},      {"rotationZ", {"rotation", "y"}}, {"rightX", {"rotation", "x"}},
            {"rightY", {"rotation", "y"}}};
    keys = {{"left", {"motion", "x", -1}}, {"right", {"motion", "x", 1}}, {"up", {"motion", "y", -1}},
            {"down", {"motion", "y", 1}}};
    for (const char* k : {"button1", "buttonA", "buttonX", "space", "enter", "numPadEnter"}) keys[k] = {"action", "", 0};
    for (const char* k : {"escape", "button2", "button9", "buttonB", "menu"}) keys[k] = {"pause", "", 0};
    // Loading the module activates it.
    activate();
}

Controller::~Controller() {
    // The listeners capture this object, so they have to be removed before it goes; once the
    // engine itself is gone there is nothing left to remove them from.
    if (!eng::hasEngine()) return;
    eng::Engine& e = eng::engine();
    if (keyListener_) e.key.remove(keyListener_);
    if (axisListener_) e.axis.remove(axisListener_);
    if (deviceListener_) e.inputDevice.remove(deviceListener_);
    e.tweens.cancel(pulse_);
    if (auto* o = outline_.get()) o->removeSelf();
}

void Controller::activate() {
    // A second call would register the listeners again, and each key press would then act twice.
    if (activated_) return;
    activated_ = true;
    eng::Engine& e = eng::engine();
    keyListener_ = e.key.add([this](const eng::KeyEvent& ev) {
        onKeyEvent(ev);
        return false;  // never consumes the event
    });
    axisListener_ = e.axis.add([this](const eng::AxisEvent& ev) { onAxisEvent(ev); });
    deviceListener_ = e.inputDevice.add([this](const eng::InputDeviceEvent& ev) { onDeviceEvent(ev); });
    // Without these entries an arrow key on tvOS still reaches onKey, with an empty kind, but
    // moves no selection; motion axes still do.
    if (e.device.platform == "tvOS")
        for (const char* k : {"left", "right", "up", "down"}) keys.erase(k);
}

Controller::ButtonRef Controller::firstVisible() const {
    for (const auto& b : visualButtons)
        if (b && b->isVisible) return b;
    return {};
}

void Controller::takeList(std::vector<ButtonRef> list) {
    // The old button must lose its pulse and outline before its list is replaced. A new button is
    // selected here only when a device is active, so a list shown before any device is adopted
    // starts without an outline.
    deselectVisualButton();
    visualButtons = std::move(list);
    if (!visualButtons.empty() && isActive())
        if (auto b = firstVisible()) selectVisualButton(b);
}

void Controller::takeTopList() { takeList(panels_.empty() ? screenList_ : panels_.back().buttons); }

void Controller::setVisualButtons(std::vector<ButtonRef> list) {
    panels_.clear();
    // This copy is what takeTopList returns to after the last panel closes; the argument itself is
    // moved away on the next line.
    screenList_ = list;
    takeList(std::move(list));
}

namespace {

bool isGone(const std::weak_ptr<eng::DisplayObject>& panel) {
    const auto p = panel.lock();
    // A panel taken off the display can still be kept alive by another reference, so both
    // conditions count as gone.
    return !p || p->isRemoved();
}

}  // namespace

void Controller::pushVisualButtons(std::vector<ButtonRef> list, const eng::DisplayObject& panel) {
    // Removing the panel's own earlier entry first means that a panel pushing twice has one list,
    // which moves to the top.
    std::erase_if(panels_, [&](const PanelList& l) { return isGone(l.panel) || l.panel.lock().get() == &panel; });
    // The panel must already be owned by a shared pointer, or shared_from_this fails.
    panels_.push_back({std::const_pointer_cast<eng::DisplayObject>(panel.shared_from_this()), std::move(list)});
    takeTopList();
}

void Controller::popVisualButtons(const eng::DisplayObject& panel) {
    const std::size_t before = panels_.size();
    std::erase_if(panels_, [&](const PanelList& l) { return isGone(l.panel) || l.panel.lock().get() == &panel; });
    // Taking a list resets the selection to its first visible button, so this is skipped when
    // nothing was removed; closing a panel that never pushed leaves the selection where it is.
    if (panels_.size() != before) takeTopList();
}

void Controller::dropGonePanels() {
    const std::size_t before = panels_.size();
    std::erase_if(panels_, [](const PanelList& l) { return isGone(l.panel); });
    if (panels_.size() != before) takeTopList();
}

void Controller::selectVisualButton(const ButtonRef& button) {
    // Deselecting comes first, so an empty reference or a button outside the current list leaves
    // nothing selected.
    deselectVisualButton();
    if (!button) return;
    for (const auto& b : visualButtons) {
        if (b == button) {
            activeVisualButton = b;
            setSelectionEffect(b, true);
            return;
        }
    }
}

void Controller::selectVisualButton(int position) {
    deselectVisualButton();
    // Position 1 is index 0; 0, negative numbers and positions past the end leave nothing
    // selected.
    if (position < 1 || position > static_cast<int>(visualButtons.size())) return;
    const ButtonRef b = visualButtons[static_cast<std::size_t>(position - 1)];
    if (!b) return;
    activeVisualButton = b;
    setSelectionEffect(b, true);
}

void Controller::deselectVisualButton() {
    // The outline and pulse are tested as well, so they are cleared even when the reference to
    // their button is already empty.
    if (activeVisualButton || outline_ || pulse_) setSelectionEffect(activeVisualButton, false);
    activeVisualButton.reset();
}

// Distance along the axis of motion counts before the straight line. From (100, 100) going right,
// a button at (150, 400) wins over one at (200, 100), because 50 is less than 100; between (200,
// 100) and (200, 300) the axis distances tie and the first wins with 100 against about 224.
void Controller::selectNextVisualButton(const std::string& axisName, int direction) {
    eng::Button* cur = activeVisualButton.get();
    if (!cur) return;
    const double x0 = cur->x, y0 = cur->y;
    const double c0 = axisName == "x" ? x0 : y0;
    double bestAxis = std::numeric_limits<double>::infinity();
    double bestDist = std::numeric_limits<double>::infinity();
    ButtonRef best;
    // Nearest row or column first (exact equality), then the straight-line distance;
    // ties keep the earlier button in the list.
    for (const auto& ref : visualButtons) {
        eng::Button* b = ref.get();
        if (!b || !b->isVisible) continue;
        const double c = axisName == "x" ? b->x : b->y;
        // The strict comparison leaves out the current button and those level with it on this
        // axis.
        if (direction > 0 ? !(c > c0) : !(c < c0)) continue;
        const double axisDist = std::abs(c - c0);
        const double dist = std::hypot(b->x - x0, b->y - y0);
        if (axisDist < bestAxis || (axisDist == bestAxis && dist < bestDist)) {
            bestAxis = axisDist;
            bestDist = dist;
            best = ref;
        }
    }
    // With no button further in that direction the selection stays; it does not wrap round.
    if (best) selectVisualButton(best);
}

void Controller::checkActiveDevice(const eng::DevicePtr& device) {
    // The first suitable device keeps control until it disconnects; others are ignored meanwhile.
    if (!device || activeDevice || !isAdoptableByAxis(device->type)) return;
    activeDevice = device;
    if (!visualButtons.empty() && !activeVisualButton)
        if (auto b = firstVisible()) selectVisualButton(b);
}

void Controller::processMotion(const std::string& axisName, double value) {
    // Only a full deflection of exactly 1 or -1 moves the selection. A stick at 0.8 moves nothing,
    // but the hook below still receives the value.
    if (!visualButtons.empty() && activeVisualButton && std::abs(value) == 1.0)
        selectNextVisualButton(axisName, value > 0 ? 1 : -1);
    if (onMotion) onMotion(axisName, value);
}

void Controller::processRotation(const std::string& axisName, double value) {
    if (onRotation) onRotation(axisName, value);
}

void Controller::setSelectionEffect(const ButtonRef& button, bool isOn) {
    eng::Engine& e = eng::engine();
    // Switching off works with an empty button too: the tween, follower and outline are held by
    // this object and go regardless.
    if (!isOn) {
        e.tweens.cancel(pulse_);
        pulse_ = {};
        if (follower_) eachframe().remove(follower_);
        follower_.reset();
        if (auto* o = outline_.get()) o->removeSelf();
        outline_.reset();
        if (eng::Button* b = button.get()) b->setScale(1);
        return;
    }
    eng::Button* b = button.get();
    if (!b) return;
    // The pulse has to start from normal size, whatever scale the button was left with.
    b->setScale(1);
    eng::TweenDef pulse;
    pulse.to.xScale = 1.05;
    pulse.to.yScale = 1.05;
    pulse.time = 1000;
    pulse.iterations = 0;
    pulse.easing = eng::Easing::ContinuousLoop;
    pulse_ = e.tweens.to(button, pulse);

    eng::Group* parent = b->parent();
    // A button outside any group pulses without an outline, since the outline needs a group to sit
    // in.
    if (!parent) return;
    const eng::Color pale{0.5f, 1.0f, 0.5f, 0.2f};
    std::shared_ptr<eng::DisplayObject> shape;
    if (b->isRound) {
        auto c = std::make_shared<eng::Circle>(1.2 * b->width() / 2);
        // The outline is a fifth larger than the button: a width of 80 gives a radius of 1.2 * 80
        // / 2 = 48.
        c->fill = eng::Paint::solid(pale);
        shape = c;
    } else {
        auto r = std::make_shared<eng::Rect>(1.2 * b->width(), 1.2 * b->height());
        r->cornerRadius = 10;
        r->fill = eng::Paint::solid(pale);
        shape = r;
    }
    shape->setPosition(b->x, b->y);
    parent->insert(parent->indexOf(b), shape);  // directly beneath the button
    outline_ = shape;
    // The outline takes the button's place every frame until it is removed.
    eng::Ref<eng::DisplayObject> outline = outline_;
    ButtonRef target = button;
    // The function holds references of its own instead of this object, and checks both on each
    // frame because either may have gone.
    follower_ = eachframe().add([outline, target] {
        eng::DisplayObject* o = outline.get();
        eng::Button* t = target.get();
        if (o && t) o->setPosition(t->x, t->y);
    });
}

void Controller::onKeyEvent(const eng::KeyEvent& ev) {
    // A key event adopts its device whatever its type, without selecting anything.
    if (ev.device && !activeDevice) activeDevice = ev.device;
    // Releases are ignored, so one press acts once. An event that names no device passes.
    if (ev.phase != "down" || (ev.device && ev.device != activeDevice)) return;
    auto it = keys.find(ev.keyName);
    std::optional<std::string> kind;
    if (it != keys.end()) {
        // A copy stays valid if the press or a hook changes the public key map.
        const KeyInfo info = it->second;
        kind = info.kind;
        if (info.kind == "action") {
            if (eng::Button* b = activeVisualButton.get(); b && b->parent()) eng::deliverPress(*b, kControllerTouchId);
        } else if (info.kind == "motion") {
            // The key that makes the first selection also moves it: with two buttons side by side
            // and none selected, "right" selects the first and goes straight on to the second.
            if (!visualButtons.empty() && !activeVisualButton)
                if (auto b = firstVisible()) selectVisualButton(b);
            processMotion(info.axis, info.direction);
        }
    }
    // Keys of kind "pause" do nothing but reach this hook; an unmapped key arrives with an empty
    // kind.
    if (onKey) onKey(ev.keyName, kind);
}

void Controller::onAxisEvent(const eng::AxisEvent& ev) {
    auto it = axes.find(ev.axisType);
    // Adoption comes before the check below, so the event that adopts a device is also acted on.
    checkActiveDevice(ev.device);
    if (!ev.device || ev.device != activeDevice || it == axes.end()) return;
    if (it->second.kind == "motion")
        processMotion(it->second.axis, ev.normalizedValue);
    else
        processRotation(it->second.axis, ev.normalizedValue);
}

void Controller::onDeviceEvent(const eng::InputDeviceEvent& ev) {
    if (ev.device && ev.device == activeDevice && ev.connectionState == "disconnected") {
        // With no active device, the next one to send an event can take over; the button list
        // stays in place for it.
        activeDevice.reset();
        deselectVisualButton();
    }
}

Controller& controller() { return shared<Controller>(); }

Controller* loadedController() {
    if (!hasContext() || !context().has<Controller>()) return nullptr;
    return &controller();
}

}  // namespace zub
