// Timers: one-shot and repeating callbacks on the engine clock.
//
// A timer fires when its period has elapsed on the virtual clock, at most once per frame.
// Pausing keeps the part of the period still to run; resuming continues from there.
// Every timer may belong to an owner (a scene); cancelling the owner ends its timers
// without calling them. Cancelling or adding timers from inside a callback is safe.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "core/clock.h"
#include "core/slot_pool.h"

namespace eng {

/// Handle to a timer: index and generation, so a stale handle never reaches a reused slot.
using TimerHandle = SlotHandle<struct TimerTag>;

struct TimerEvent {
    TimerHandle source;
    int count = 0;  ///< how many times this timer has fired, this call included
};

class Timers {
public:
    using Callback = std::function<void(const TimerEvent&)>;

    /// Calls `fn` after `delayMs`, `iterations` times (0 or less: forever).
    TimerHandle performWithDelay(double delayMs, Callback fn, int iterations = 1, OwnerId owner = 0);
    bool cancel(TimerHandle h);
    bool pause(TimerHandle h);
    bool resume(TimerHandle h);
    bool isActive(TimerHandle h) const;
    bool isPaused(TimerHandle h) const;
    /// Ends every timer of an owner without calling it.
    void cancelOwner(OwnerId owner);
    std::size_t activeCount() const { return pool_.activeCount(); }

    /// Sets the time used for new timers (the engine keeps it equal to its clock).
    void setNow(double nowMs) { now_ = nowMs; }
    /// Fires every timer that is due at `nowMs`, in order of due time then creation.
    void update(double nowMs) {
        now_ = nowMs;
        if (earliestDue_ <= nowMs + kEpsilon) fire(nowMs);  // most frames: nothing is due yet
    }

private:
    struct Slot {
        std::uint32_t generation = 1;
        bool active = false;
        bool paused = false;
        double delay = 0;
        double dueAt = 0;
        double remaining = 0;  // while paused
        int iterations = 1;
        int count = 0;
        OwnerId owner = 0;
        std::uint64_t seq = 0;
        Callback fn;
        void clear() { fn = nullptr; }
    };
    Slot* find(TimerHandle h) { return pool_.find(h.index, h.generation); }
    const Slot* find(TimerHandle h) const { return pool_.find(h.index, h.generation); }

    /// Times within this of each other count as the same.
    static constexpr double kEpsilon = 1e-6;
    void fire(double nowMs);
    void refreshEarliestDue();
    /// A new due time: the earliest bound comes down to it if it is earlier.
    void noteDue(double dueAt) {
        if (dueAt < earliestDue_) earliestDue_ = dueAt;
    }

    SlotPool<Slot> pool_;
    std::vector<Slot*> slots_;  ///< slot i's place, so the scans do no deque arithmetic
    std::vector<std::uint32_t> dueIndex_;
    std::uint64_t seq_ = 0;
    double now_ = 0;
    /// No running timer is due before this time, so a frame before it has nothing to do.
    /// Kept at or below the earliest due time: lowered as timers start or resume, worked
    /// out again after the frames in which timers fire.
    double earliestDue_ = std::numeric_limits<double>::infinity();
};

}  // namespace eng
