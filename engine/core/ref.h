// Ref: a weak handle to an engine object that can tell when the object is gone.
//
// Objects of the display tree are owned by their parent. Code that keeps hold of an
// object across frames (timers, tweens, physics callbacks, scene fields) keeps a Ref.
// A Ref to a removed or destroyed object is empty: get() returns nullptr. Reaching a gone
// object through `->` or `*` is a mistake of the caller (check `get()` or the Ref itself
// first): builds with assertions (debug, sanitizers) stop there with a message; builds
// without them hand out a detached stand-in ("tombstone"), reset to a fresh object at
// every hand-out, so a write through one gone Ref is never read back through another.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#ifndef NDEBUG
#define ENG_REF_CHECKS 1
#else
#define ENG_REF_CHECKS 0
#endif

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A Ref holds a weak reference only together with a pointer to its object: one made
    // from nothing, or from a Ref that is gone, holds neither.
    template <class U>
    Ref(const std::shared_ptr<U>& p) {
        if (p) {
            weak_ = p;
            object_ = p.get();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) {
        if (U* o = other.get()) {
            weak_ = other.weak();
            object_ = o;
        }
    }

    /// The object, or nullptr when it has been removed or destroyed. The pointer kept
    /// beside the weak reference is used only while the object exists (one thread), so
    /// reading a Ref costs a load, not a lock and release of the object's count; a weak
    /// reference that has not expired always comes with the pointer, so only it is asked.
    T* get() const {
        if (weak_.expired()) return nullptr;
        return object_->isRemoved() ? nullptr : object_;
    }
    /// The object. A gone object is a caller's mistake: with assertions the run stops;
    /// without them a freshly reset stand-in takes the operation harmlessly.
    T* operator->() const {
        if (T* p = get()) return p;
        if constexpr (ENG_REF_CHECKS) goneObjectReached();
        return &tombstone();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() {
        weak_.reset();
        object_ = nullptr;
    }

    /// Same object (both empty counts as the same).
    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    const std::weak_ptr<T>& weak() const { return weak_; }

    /// A Ref to the same object as a derived type; empty when the type does not match.
    template <class U>
    Ref<U> as() const { return Ref<U>(std::dynamic_pointer_cast<U>(weak_.lock())); }

    /// The stand-in, reset to a fresh detached object (its state from any earlier use is
    /// gone). It lives to the end of the run.
    static T& tombstone() {
        static T* stone = new T();
        stone->~T();
        T* fresh = new (stone) T();
        fresh->markTombstone();
        return *fresh;
    }

private:
    [[noreturn]] static void goneObjectReached() {
        std::fprintf(stderr, "Ref<%s>: a gone object was reached through -> or *; check the Ref first\n",
                     typeid(T).name());
        std::abort();
    }

    std::weak_ptr<T> weak_;
    T* object_ = nullptr;
};

}  // namespace eng
