#include "play/countdown.h"

#include <cmath>
#include <cstdio>

#include "core/engine.h"

namespace zub {

std::string formatClock(double seconds) {
    if (!std::isfinite(seconds)) return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(seconds));
    return buf;
}

Countdown::~Countdown() { cancel(); }

void Countdown::start(int seconds, eng::OwnerId owner) {
    eng::Engine& e = eng::engine();
    secondsLeft = seconds;
    removeClock();
    // Above every scene view, at the place the scene group gives (570, 40), so overscan
    // moves it with the scenes.
    eng::Group& root = e.root();
    const eng::Vec2 at = root.contentToLocal(e.scenes().stage().localToContent(kX, kY).x,
                                             e.scenes().stage().localToContent(kX, kY).y);
    clockText = eng::newText(&root, formatClock(secondsLeft), at.x, at.y, eng::TextStyle{"bold", kFontSize},
                             eng::Color{1, 1, 1, 1});
    if (countDownTimer) e.timers.cancel(countDownTimer);
    countDownTimer = {};
    // Iterations of 0 would mean "forever": a clock started at 0 gets no timer at all.
    if (seconds > 0)
        countDownTimer = e.timers.performWithDelay(1000, [this](const eng::TimerEvent&) { tick(); }, seconds, owner);
}

void Countdown::tick() {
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
}

void Countdown::setClockOpacity(double alpha) { clockText->alpha = alpha; }

bool Countdown::isRunning() const {
    return countDownTimer && eng::hasEngine() && eng::engine().timers.isActive(countDownTimer) &&
           !eng::engine().timers.isPaused(countDownTimer);
}

}  // namespace zub
