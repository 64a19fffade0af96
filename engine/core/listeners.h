// Listeners: an ordered list of callbacks that may be added to and removed from while
// the list is being walked. Removed entries are never called again; entries added during
// a walk are first called on the next walk. Walking allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

using ListenerId = std::uint64_t;

template <class... Args>
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() {
        for (Entry& e : entries_) e.destroy(e.callable);
    }

    /// Adds a callback; it may return void or bool ("handled"). Returns its id.
    template <class F>
    ListenerId add(F&& f) {
        using G = std::decay_t<F>;
        Entry e;
        e.id = nextId_++;
        // The callable lives on its own, so it stays in place while the list grows under
        // a walk that is running it; the entry keeps the one call that runs it.
        e.callable = new G(std::forward<F>(f));
        e.call = [](void* g, Args... a) -> bool {
            if constexpr (std::is_void_v<std::invoke_result_t<G&, Args...>>) {
                (*static_cast<G*>(g))(a...);
                return false;
            } else {
                return (*static_cast<G*>(g))(a...);
            }
        };
        e.destroy = [](void* g) { delete static_cast<G*>(g); };
        entries_.push_back(e);
        ++alive_;
        return e.id;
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
        // The entries there were when the walk began. A callback may add entries, which
        // may move the list: each entry is read by its place, after the call before it.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Entry& e = entries_[i];
            if (e.alive && e.call(e.callable, args...)) handled = true;
        }
        --depth_;
        compact();
        return handled;
    }

    struct Entry {
        bool (*call)(void*, Args...) = nullptr;
        void* callable = nullptr;
        void (*destroy)(void*) = nullptr;
        ListenerId id = 0;
        bool alive = true;
    };
    /// Drops removed entries once no walk is running; nothing to do while none was removed.
    void compact() {
        if (depth_ == 0 && dead_ != 0) dropRemoved();
    }
    [[gnu::noinline]] void dropRemoved() {
        // The list is whole again before any removed callable goes: its destructor may
        // reach this list (remove or add a listener).
        std::vector<Entry> gone;
        gone.reserve(dead_);
        std::size_t kept = 0;
        for (const Entry& e : entries_) {
            if (e.alive) entries_[kept++] = e;
            else gone.push_back(e);
        }
        entries_.resize(kept);
        dead_ = 0;
        for (const Entry& e : gone) e.destroy(e.callable);
    }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
    std::size_t alive_ = 0;
    std::size_t dead_ = 0;  ///< removed entries still in the list
    int depth_ = 0;
};

}  // namespace eng
