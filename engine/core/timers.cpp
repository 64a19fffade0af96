#include "core/timers.h"

#include <algorithm>
#include <numeric>

namespace eng {

TimerHandle Timers::performWithDelay(double delayMs, Callback fn, int iterations, OwnerId owner) {
    const std::uint32_t index = pool_.acquire();
    // Room for every slot to be due at once, made now while the pool grows, so that the
    // frame in which more timers fall due together than ever before does not allocate.
    if (dueIndex_.capacity() < pool_.size()) dueIndex_.reserve(std::max<std::size_t>(pool_.size(), 2 * dueIndex_.capacity()));
    Slot& s = pool_[index];
    if (index == slots_.size()) slots_.push_back(&s);  // the pool keeps its slots in place
    s.paused = false;
    s.delay = std::max(0.0, delayMs);
    s.dueAt = now_ + s.delay;
    s.iterations = iterations;
    s.count = 0;
    s.owner = owner;
    s.seq = ++seq_;
    s.fn = std::move(fn);
    noteDue(s.dueAt);
    return TimerHandle{index + 1, s.generation};
}

bool Timers::cancel(TimerHandle h) {
    if (!find(h)) return false;
    pool_.release(h.index - 1);
    return true;
}

bool Timers::pause(TimerHandle h) {
    Slot* s = find(h);
    if (!s || s->paused) return false;
    s->paused = true;
    s->remaining = std::max(0.0, s->dueAt - now_);
    return true;
}

bool Timers::resume(TimerHandle h) {
    Slot* s = find(h);
    if (!s || !s->paused) return false;
    s->paused = false;
    s->dueAt = now_ + s->remaining;
    noteDue(s->dueAt);
    return true;
}

bool Timers::isActive(TimerHandle h) const { return find(h) != nullptr; }

bool Timers::isPaused(TimerHandle h) const {
    const Slot* s = find(h);
    return s && s->paused;
}

void Timers::cancelOwner(OwnerId owner) {
    if (owner == 0) return;
    for (std::uint32_t i = 0; i < pool_.size(); ++i) {
        if (pool_[i].active && pool_[i].owner == owner) pool_.release(i);
    }
}

void Timers::fire(double nowMs) {
    dueIndex_.clear();
    const auto slots = static_cast<std::uint32_t>(slots_.size());
    for (std::uint32_t i = 0; i < slots; ++i) {
        const Slot& s = *slots_[i];
        if (s.active && !s.paused && s.dueAt <= nowMs + kEpsilon) dueIndex_.push_back(i);
    }
    if (dueIndex_.empty()) {
        refreshEarliestDue();
        return;
    }
    std::sort(dueIndex_.begin(), dueIndex_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Slot& x = *slots_[a];
        const Slot& y = *slots_[b];
        if (x.dueAt != y.dueAt) return x.dueAt < y.dueAt;
        return x.seq < y.seq;
    });
    pool_.beginWalk();
    // Copy the list: callbacks may start timers, which must wait for the next frame.
    const std::size_t n = dueIndex_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t i = dueIndex_[k];
        Slot& s = *slots_[i];
        // An earlier callback of this frame may have cancelled or paused it.
        if (!s.active || s.paused || s.dueAt > nowMs + kEpsilon) continue;
        ++s.count;
        const TimerHandle h{i + 1, s.generation};
        const bool last = s.iterations > 0 && s.count >= s.iterations;
        if (!last) {
            s.dueAt += s.delay;
            if (s.dueAt <= nowMs + kEpsilon) s.dueAt = nowMs + std::max(s.delay, kEpsilon * 10);
        }
        TimerEvent ev{h, s.count};
        s.fn(ev);
        // The slot stays addressable: std::deque does not move elements on push_back.
        if (last && find(h)) pool_.release(i);
    }
    pool_.endWalk();
    refreshEarliestDue();
}

void Timers::refreshEarliestDue() {
    earliestDue_ = std::numeric_limits<double>::infinity();
    for (const Slot* s : slots_)
        if (s->active && !s->paused) noteDue(s->dueAt);
}

}  // namespace eng
