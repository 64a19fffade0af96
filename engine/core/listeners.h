// Listeners: an ordered list of callbacks that may be added to and removed from while
// the list is being walked. Removed entries are never called again; entries added during
// a walk are first called on the next walk. Walking allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>

namespace eng {

using ListenerId = std::uint64_t;

template <class... Args>
class Listeners {
public:
    /// Adds a callback; it may return void or bool ("handled"). Returns its id.
    template <class F>
    ListenerId add(F&& f) {
        Entry e;
        e.id = nextId_++;
        if constexpr (std::is_void_v<std::invoke_result_t<F, Args...>>) {
            e.fn = [g = std::forward<F>(f)](Args... a) mutable { g(a...); return false; };
        } else {
            e.fn = std::forward<F>(f);
        }
        entries_.push_back(std::move(e));
        ++alive_;
        return entries_.back().id;
    }

    /// Removes a callback; safe during a walk. Unknown ids are ignored.
    void remove(ListenerId id) {
        for (auto& e : entries_) {
            if (e.id == id && e.alive) {
                e.alive = false;
                --alive_;
                ++dead_;
                break;
            }
        }
        compact();
    }

    void clear() {
        for (auto& e : entries_) e.alive = false;
        dead_ += alive_;
        alive_ = 0;
        compact();
    }

    /// Calls every live callback in order; returns true when any reported "handled".
    bool emit(Args... args) {
        // (A list with no live callback has nothing to drop either: removals compact the
        // list at once unless a walk runs, and that walk compacts it when it ends.)
        return alive_ != 0 && walk(args...);
    }

    std::size_t size() const { return alive_; }
    bool empty() const { return alive_ == 0; }

private:
    bool walk(Args... args) {
        ++depth_;
        bool handled = false;
        const std::size_t n = alive_ + dead_;  // entries_.size(), without the deque's arithmetic
        auto it = entries_.begin();
        for (std::size_t i = 0; i < n; ++i, ++it) {
            if (!it->alive) continue;
            // std::deque keeps elements in place on push_back, so the callback stays valid
            // even when it adds listeners; removal only marks until the walk ends. An add
            // may move the deque's map, so the walk then finds its place again.
            const ListenerId added = nextId_;
            if (it->fn(args...)) handled = true;
            if (nextId_ != added) it = entries_.begin() + static_cast<std::ptrdiff_t>(i);
        }
        --depth_;
        compact();
        return handled;
    }

    struct Entry {
        ListenerId id = 0;
        std::function<bool(Args...)> fn;
        bool alive = true;
    };
    /// Drops removed entries once no walk is running; nothing to do while none was removed.
    void compact() {
        if (depth_ > 0 || dead_ == 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
        dead_ = 0;
    }

    std::deque<Entry> entries_;
    ListenerId nextId_ = 1;
    std::size_t alive_ = 0;
    std::size_t dead_ = 0;  ///< removed entries still in the deque
    int depth_ = 0;
};

}  // namespace eng
