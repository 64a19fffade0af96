// EndLevelWatch: the check the play scenes run every 500 ms while they play. It declares
// a loss when Zub rests with no jump marker or no time left, sends a Zub that lies still
// away from any perch back to its launch point, and resumes the countdown once the panel
// that halted the level has let it go (the resume handshake). What it sees is one
// WatchSight; what it decides is one WatchVerdict, which the scene carries out; the rooms'
// differences come from their RoomRules.
#pragma once

#include <functional>

#include "core/timers.h"
#include "play/room_rules.h"

namespace zub {

/// What the watch looks at, at one check.
struct WatchSight {
    bool launched = false;           ///< Zub touched or launched since it last perched
    bool levelOver = false;
    bool noMarkers = false;          ///< no jump marker left
    bool noTime = false;             ///< the clock reads 0
    bool zubLiesStill = false;       ///< Zub has an active body that does not move
    bool sendBackPending = false;
    bool waitingForResume = false;
    bool resumeAsked = false;        ///< the store's "isResume" is true
};

/// What the watch decides: at most one of loss and send back, and the resume.
struct WatchVerdict {
    bool loss = false;
    bool sendBack = false;
    bool resume = false;
    bool operator==(const WatchVerdict&) const = default;
};

WatchVerdict judge(const RoomRules& rules, const WatchSight& sight);

class EndLevelWatch {
public:
    static constexpr double kPeriodMs = 500;
    static constexpr double kSendBackMs = 800;  ///< a still Zub goes back this long after it was seen
    static constexpr double kStillSpeed = 0.1;  ///< content units per second

    /// Runs `check` every 500 ms, as a repeating timer of `owner`.
    void start(eng::OwnerId owner, std::function<void()> check);
    void cancel();
    /// The repeating timer (empty before the start and after the cancel).
    eng::TimerHandle timer() const { return timer_; }

private:
    eng::TimerHandle timer_;
};

}  // namespace zub
