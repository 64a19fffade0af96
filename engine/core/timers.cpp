#include "core/timers.h"

#include <algorithm>
#include <numeric>

namespace eng {

TimerHandle Timers::performWithDelay(double delayMs, Callback fn, int iterations, OwnerId owner) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.active = true;
    s.paused = false;
    s.delay = std::max(0.0, delayMs);
    s.dueAt = now_ + s.delay;
    s.iterations = iterations;
    s.count = 0;
    s.owner = owner;
    s.seq = ++seq_;
    s.fn = std::move(fn);
    ++active_;
    return TimerHandle{index + 1, s.generation};
}

Timers::Slot* Timers::find(TimerHandle h) {
    if (h.index == 0 || h.index > slots_.size()) return nullptr;
    Slot& s = slots_[h.index - 1];
    if (!s.active || s.generation != h.generation) return nullptr;
    return &s;
}

const Timers::Slot* Timers::find(TimerHandle h) const {
    return const_cast<Timers*>(this)->find(h);
}

void Timers::release(std::uint32_t index) {
    Slot& s = slots_[index];
    if (!s.active) return;
    s.active = false;
    ++s.generation;
    --active_;
    // The callback may be running right now; its storage is reused only after the walk.
    if (depth_ > 0) {
        pendingFree_.push_back(index);
    } else {
        s.fn = nullptr;
        free_.push_back(index);
    }
}

bool Timers::cancel(TimerHandle h) {
    if (!find(h)) return false;
    release(h.index - 1);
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
    return true;
}

bool Timers::isActive(TimerHandle h) const { return find(h) != nullptr; }

bool Timers::isPaused(TimerHandle h) const {
    const Slot* s = find(h);
    return s && s->paused;
}

void Timers::cancelOwner(OwnerId owner) {
    if (owner == 0) return;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].active && slots_[i].owner == owner) release(i);
    }
}

void Timers::update(double nowMs) {
    now_ = nowMs;
    dueIndex_.clear();
    constexpr double kEpsilon = 1e-6;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.active && !s.paused && s.dueAt <= nowMs + kEpsilon) dueIndex_.push_back(i);
    }
    if (dueIndex_.empty()) return;
    std::sort(dueIndex_.begin(), dueIndex_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Slot& x = slots_[a];
        const Slot& y = slots_[b];
        if (x.dueAt != y.dueAt) return x.dueAt < y.dueAt;
        return x.seq < y.seq;
    });
    ++depth_;
    // Copy the list: callbacks may start timers, which must wait for the next frame.
    const std::size_t n = dueIndex_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t i = dueIndex_[k];
        Slot& s = slots_[i];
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
        if (last && find(h)) release(i);
    }
    --depth_;
    if (depth_ == 0) {
        for (std::uint32_t i : pendingFree_) {
            slots_[i].fn = nullptr;
            free_.push_back(i);
        }
        pendingFree_.clear();
    }
}

}  // namespace eng
