/*
 * Turns key, axis and frame events into touches on the objects of the showing level. Directions
 * and stick values are only recorded when their events arrive; onFrame turns them into movement,
 * so the aim moves by frame and not by event. A drag runs through beginAim, moveAim and endAim
 * under one touch id. New actions look up their scene through activeTarget, while a running drag
 * depends on the touch focus instead.
 */
#include "libs/pad_play.h"

#include <algorithm>
#include <cmath>

#include "base/context.h"
#include "core/engine.h"

namespace zub {

namespace {

bool isGrabKey(const std::string& k) {
    return k == "space" || k == "enter" || k == "numPadEnter" || k == "buttonA" || k == "button1";
}
bool isPauseKey(const std::string& k) { return k == "escape" || k == "menu" || k == "button9"; }
// Gives the orb's position counted from 0, or -1 for a key that taps none.
int orbKey(const std::string& k) {
    if (k == "1" || k == "buttonX") return 0;
    if (k == "2" || k == "buttonY") return 1;
    if (k == "3" || k == "rightShoulderButton1") return 2;
    return -1;
}

/// The scene the pad play acts on. It lives apart from the pad play itself, so a scene can
/// hand itself over in a run (or a test) that has no pad play.
struct PadStage {
    // Not owned: a scene has to call hide before it is destroyed, or this pointer dangles.
    PadTarget* target = nullptr;
};

}  // namespace

void PadPlay::show(PadTarget& target) { shared<PadStage>().target = &target; }

void PadPlay::hide(const PadTarget& target) {
    if (!hasContext()) return;
    PadStage& stage = shared<PadStage>();
    if (stage.target == &target) stage.target = nullptr;
}

PadPlay::PadPlay() {
    eng::Engine& e = eng::engine();
    keyListener_ = e.key.add([this](const eng::KeyEvent& ev) { onKey(ev); });
    axisListener_ = e.axis.add([this](const eng::AxisEvent& ev) { onAxis(ev); });
    frameListener_ = e.enterFrame.add([this] { onFrame(); });
}

// The listeners capture this, so they must not outlive it; when the engine has gone first there is
// nothing to remove them from.
PadPlay::~PadPlay() {
    if (!eng::hasEngine()) return;
    eng::Engine& e = eng::engine();
    e.key.remove(keyListener_);
    e.axis.remove(axisListener_);
    e.enterFrame.remove(frameListener_);
}

PadTarget* PadPlay::activeTarget() const {
    if (eng::engine().scenes().isTransitioning()) return nullptr;
    PadTarget* target = shared<PadStage>().target;
    return target && target->acceptsPad() ? target : nullptr;
}

void PadPlay::onKey(const eng::KeyEvent& ev) {
    const bool down = ev.phase == "down";
    int* held = ev.keyName == "left" ? &left_ : ev.keyName == "right" ? &right_ : ev.keyName == "up" ? &up_
              : ev.keyName == "down" ? &down_ : nullptr;
    // Recorded ahead of the returns below, so a direction pressed or released while no scene
    // accepts keys is still right when aiming starts.
    if (held) *held = down ? 1 : 0;

    // Tested before activeTarget, so a drag ends even if the scene has stopped accepting keys.
    // Only the key that began it counts: with space held, releasing enter does nothing.
    if (aiming_ && !down && ev.keyName == grabKey_) {
        endAim();
        return;
    }
    if (!down || aiming_) return;
    PadTarget* target = activeTarget();
    if (!target) return;
    if (isGrabKey(ev.keyName)) {
        grabKey_ = ev.keyName;
        beginAim(*target);
    } else if (isPauseKey(ev.keyName)) {
        pressPause(*target);
    } else if (int i = orbKey(ev.keyName); i >= 0) {
        tapOrb(*target, static_cast<std::size_t>(i));
    }
}

void PadPlay::onAxis(const eng::AxisEvent& ev) {
    // A small dead zone keeps a resting stick from drifting the aim.
    const double v = std::abs(ev.normalizedValue) < 0.2 ? 0 : ev.normalizedValue;
    if (ev.axisType == "leftX" || ev.axisType == "x") stickX_ = v;
    if (ev.axisType == "leftY" || ev.axisType == "y") stickY_ = v;
    // The hat shares the arrow keys' flags and so moves at kKeySpeed; a centred hat also clears a
    // held arrow.
    if (ev.axisType == "hatX") {
        left_ = v < 0 ? 1 : 0;
        right_ = v > 0 ? 1 : 0;
    }
    if (ev.axisType == "hatY") {
        up_ = v < 0 ? 1 : 0;
        down_ = v > 0 ? 1 : 0;
    }
}

void PadPlay::beginAim(PadTarget& target) {
    eng::DisplayObject* z = target.padZub();
    if (!z || !z->touchListener || !z->parent()) return;  // Zub is in flight: no grab
    const eng::Vec2 at = z->parent()->localToContent(z->x, z->y);
    aiming_ = true;
    aim_ = {at.x, at.y - kStartAbove};
    eng::TouchSystem& touch = eng::engine().touch;
    // The finger goes down on Zub itself, whatever lies above it on screen.
    touch.setFocus(z, kTouchId);
    touch.dispatch(eng::TouchEvent{eng::Phase::Began, at.x, at.y, at.x, at.y, kTouchId, nullptr});
    // Sends a first move at once, so a release without steering still pulls to the point above
    // Zub.
    moveAim();
}

void PadPlay::moveAim() {
    eng::TouchSystem& touch = eng::engine().touch;
    if (!touch.focus(kTouchId)) {
        aiming_ = false;  // Zub is gone (the level ended): nothing left to aim
        return;
    }
    const eng::Screen& s = eng::engine().screen;
    // Clamping the stored point means that pushing against an edge builds up no distance to undo.
    // With an origin of -40 and a width of 400, x stays within -40 to 360.
    aim_.x = std::clamp(aim_.x, s.origin().x, s.origin().x + s.visibleWidth());
    aim_.y = std::clamp(aim_.y, s.origin().y, s.origin().y + s.visibleHeight());
    touch.dispatch(eng::TouchEvent{eng::Phase::Moved, aim_.x, aim_.y, 0, 0, kTouchId, nullptr});
}

void PadPlay::endAim() {
    aiming_ = false;
    eng::engine().touch.dispatch(eng::TouchEvent{eng::Phase::Ended, aim_.x, aim_.y, 0, 0, kTouchId, nullptr});
}

void PadPlay::onFrame() {
    if (!aiming_) return;
    // Opposite keys cancel, while keys and stick add up: right held at full right stick gives 9 +
    // 14 = 23 units a frame.
    const double dx = (right_ - left_) * kKeySpeed + stickX_ * kStickSpeed;
    const double dy = (down_ - up_) * kKeySpeed + stickY_ * kStickSpeed;
    if (dx == 0 && dy == 0) return;
    aim_.x += dx;
    aim_.y += dy;
    moveAim();
}

void PadPlay::tapOrb(PadTarget& target, std::size_t index) {
    // The orbs still in the box, in their order on screen from left to right.
    std::vector<eng::DisplayObject*> shown;
    for (eng::DisplayObject* o : target.padOrbs())
        if (o && o->isOnScreen() && o->touchListener) shown.push_back(o);
    // The index counts only the orbs left after filtering: with x at 40, 10 and 25, key 2 taps the
    // one at 25, and once the orb at 10 is gone it taps the one at 40.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x < b->x; });
    if (index < shown.size()) eng::deliverPress(*shown[index], kTouchId);
}

// Can share kTouchId with the drag because onKey starts no press while aiming.
void PadPlay::pressPause(PadTarget& target) {
    if (eng::Button* b = target.padPauseButton(); b && b->isOnScreen()) eng::deliverPress(*b, kTouchId);
}

PadPlay& padPlay() { return shared<PadPlay>(); }

}  // namespace zub
