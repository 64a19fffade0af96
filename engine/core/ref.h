// Ref: a weak handle to an engine object that can tell when the object is gone.
//
// Objects of the display tree are owned by their parent. Code that keeps hold of an
// object across frames (timers, tweens, physics callbacks, scene fields) keeps a Ref.
// A Ref to a removed or destroyed object is empty: get() returns nullptr, and `->`
// reaches a detached stand-in ("tombstone") so that using a gone object is a safe no-op.
#pragma once

#include <memory>

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(const std::shared_ptr<U>& p) : weak_(p), object_(p.get()) {}
    template <class U>
    Ref(const Ref<U>& other) : weak_(other.weak()), object_(other.get()) {}

    /// The object, or nullptr when it has been removed or destroyed. The pointer kept
    /// beside the weak reference is used only while the object exists (one thread), so
    /// reading a Ref costs a load, not a lock and release of the object's count.
    T* get() const {
        if (!object_ || weak_.expired()) return nullptr;
        return object_->isRemoved() ? nullptr : object_;
    }
    /// The object, or a detached stand-in on which every operation is harmless.
    T* operator->() const {
        if (T* p = get()) return p;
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

    static T& tombstone() {
        static T* stone = [] {
            auto* t = new T();
            t->markTombstone();
            return t;
        }();
        return *stone;
    }

private:
    std::weak_ptr<T> weak_;
    T* object_ = nullptr;
};

}  // namespace eng
