// SlotPool: storage for timers and tweens addressed by handles with a generation, so a
// stale handle never reaches a slot that has been reused. Slots stay in place while the
// pool grows (a callback running from a slot may start new entries), and a slot released
// during a walk is reused only after the walk has ended.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace eng {

/// A handle into a SlotPool: the slot's index + 1 and its generation; zero is no handle.
/// The tag keeps the handles of different pools (timers, tweens) apart as types.
template <class Tag>
struct SlotHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const SlotHandle&) const = default;
};

template <class Slot>
class SlotPool {
public:
    /// A free slot, marked active; returns its index.
    std::uint32_t acquire() {
        std::uint32_t i;
        if (!free_.empty()) {
            i = free_.back();
            free_.pop_back();
        } else {
            i = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[i].active = true;
        ++active_;
        return i;
    }
    /// The active slot a handle (index + 1, generation) names, or nullptr.
    Slot* find(std::uint32_t index1, std::uint32_t generation) {
        if (index1 == 0 || index1 > slots_.size()) return nullptr;
        Slot& s = slots_[index1 - 1];
        return s.active && s.generation == generation ? &s : nullptr;
    }
    const Slot* find(std::uint32_t index1, std::uint32_t generation) const {
        return const_cast<SlotPool*>(this)->find(index1, generation);
    }
    void release(std::uint32_t i) {
        Slot& s = slots_[i];
        if (!s.active) return;
        s.active = false;
        ++s.generation;
        --active_;
        if (walking_ > 0) {
            pendingFree_.push_back(i);
        } else {
            s.clear();
            free_.push_back(i);
        }
    }
    void beginWalk() { ++walking_; }
    void endWalk() {
        if (--walking_ > 0) return;
        for (std::uint32_t i : pendingFree_) {
            slots_[i].clear();
            free_.push_back(i);
        }
        pendingFree_.clear();
    }
    std::uint32_t size() const { return static_cast<std::uint32_t>(slots_.size()); }
    Slot& operator[](std::uint32_t i) { return slots_[i]; }
    const Slot& operator[](std::uint32_t i) const { return slots_[i]; }
    std::size_t activeCount() const { return active_; }

private:
    std::deque<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> pendingFree_;
    std::size_t active_ = 0;
    int walking_ = 0;
};

}  // namespace eng
