// Countdown: the level clock. `secondsLeft` drops by one every second for as many ticks as
// the clock was started with, and `clockText` shows it with two digits ("42" ... "09" ...
// "00"). The text is drawn above the scene views, so it stays in sight over the pause
// panel. Pausing keeps the part of the running second; the sky room, which has no clock,
// keeps `secondsLeft` at positive infinity and never starts one. The text keeps to its
// place in the scene's view every frame, so it travels with its plank when a transition
// slides the scene in (the place is worked out again only in the frames the view moves).
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "core/clock.h"
#include "core/image.h"
#include "core/timers.h"
#include "play/kept_point.h"
#include "core/watched.h"

namespace zub {

class FrameListener;

/// Whole seconds with at least two digits: 9 -> "09", 42 -> "42".
std::string formatClock(double seconds);

class Countdown {
public:
    static constexpr double kX = 570, kY = 40;
    static constexpr double kFontSize = 30;

    ~Countdown();

    double secondsLeft = std::numeric_limits<double>::infinity();
    eng::Ref<eng::Text> clockText;
    eng::TimerHandle countDownTimer;

    /// Shows the clock at `seconds` and starts the countdown: one tick a second,
    /// `seconds` ticks in all (none for 0). The timer belongs to `owner`; the text stands
    /// at (kX, kY) of `anchor` (the scene's view).
    void start(int seconds, eng::OwnerId owner, eng::Ref<eng::Group> anchor);
    void pause();
    void resume();
    /// Cancels the countdown and removes the clock text, those present.
    void cancel();
    void removeClock();
    void setClockOpacity(double alpha);
    bool isRunning() const;

private:
    void tick();
    void place();

    eng::Ref<eng::Group> anchor_;
    /// The text, the anchor and the root the text stands in, read every frame.
    eng::Watched<eng::Text> textAt_;
    eng::Watched<eng::Group> anchorAt_, rootAt_;
    /// The clock's place in the root, worked out again only when the anchor's way up moves.
    KeptPoint place_{kX, kY};
    std::shared_ptr<FrameListener> follow_;
};

}  // namespace zub
