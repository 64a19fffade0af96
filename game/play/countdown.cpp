#include "play/countdown.h"

#include <cmath>
#include <cstdio>

#include "core/engine.h"
#include "base/context.h"
#include "libs/eachframe.h"

namespace zub {

std::string formatClock(double seconds) {
    // Infinity means no clock and gives an empty text; casting it to int would be undefined.
    if (!std::isfinite(seconds)) return "";
    char buf[16];
    // The cast drops the fraction, so 9.7 shows as "09".
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(seconds));
    return buf;
}

Countdown::~Countdown() { cancel(); }

void Countdown::start(int seconds, eng::OwnerId owner, eng::Ref<eng::Group> anchor) {
    eng::Engine& e = eng::engine();
    secondsLeft = seconds;
    removeClock();
    // Above every scene view, at the place the scene's view gives (570, 40), so overscan
    // and a sliding transition move it with the scene.
    anchor_ = std::move(anchor);
    clockText = eng::newText(&e.root(), formatClock(secondsLeft), 0, 0, eng::TextStyle{"bold", kFontSize},
                             eng::Color{1, 1, 1, 1});
    textAt_.set(clockText.get());
    anchorAt_.set(anchor_.get());
    rootAt_.set(&e.root());
    place();
    if (!follow_) follow_ = eachframe().add([this] { place(); });
    if (countDownTimer) e.timers.cancel(countDownTimer);
    countDownTimer = {};
    // Iterations of 0 would mean "forever": a clock started at 0 gets no timer at all.
    if (seconds > 0)
        countDownTimer = e.timers.performWithDelay(1000, [this](const eng::TimerEvent&) { tick(); }, seconds, owner);
}

void Countdown::place() {
    eng::Text* t = textAt_.get();
    eng::Group* a = anchorAt_.get();
    eng::Group* root = rootAt_.get();
    if (!t || !a || !root) return;
    const eng::Vec2 at = place_.at(*a, *root);
    t->setPosition(at.x, at.y);
}

void Countdown::tick() {
    // Started at 3, the timer's three ticks leave 2, 1 and 0.
    secondsLeft -= 1;
    if (eng::Text* t = clockText.get()) t->setText(formatClock(secondsLeft));
}

void Countdown::pause() {
    if (countDownTimer && eng::hasEngine()) eng::engine().timers.pause(countDownTimer);
}

void Countdown::resume() {
    if (countDownTimer && eng::hasEngine()) eng::engine().timers.resume(countDownTimer);
}

void Countdown::cancel() {
    if (countDownTimer && eng::hasEngine()) eng::engine().timers.cancel(countDownTimer);
    countDownTimer = {};
    removeClock();
}

void Countdown::removeClock() {
    if (eng::Text* t = clockText.get()) t->removeSelf();
    clockText.reset();
    textAt_.set(nullptr);
    if (follow_ && hasContext()) eachframe().remove(follow_);
    follow_.reset();
}

void Countdown::setClockOpacity(double alpha) { clockText->alpha = alpha; }

bool Countdown::isRunning() const {
    return countDownTimer && eng::hasEngine() && eng::engine().timers.isActive(countDownTimer) &&
           !eng::engine().timers.isPaused(countDownTimer);
}

}  // namespace zub
