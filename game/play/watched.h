// Watched: a plain pointer to a display object that turns null once the object is removed
// or destroyed (a GoneWatch on it is told), for the few objects the play scene's per-frame
// follow-ups reach every frame: reading one is a load, where a Ref asks the object's
// control block and its removed flag each time. It is null in exactly the cases a Ref to
// the same object reads as gone; it is kept beside that Ref, which stays the owner's handle.
#pragma once

#include "core/display.h"

namespace zub {

template <class T>
class Watched final : eng::GoneWatch {
public:
    Watched() = default;
    explicit Watched(T* object) { set(object); }
    Watched(const Watched& other) : Watched(other.object_) {}
    Watched& operator=(const Watched& other) {
        set(other.object_);
        return *this;
    }
    ~Watched() = default;

    /// Watches `object` (none for null or an object already removed).
    void set(T* object) {
        if (object && !object->isRemoved()) {
            watch(*object);
            object_ = object;
        } else {
            stop();
            object_ = nullptr;
        }
    }
    /// The object, or null once it is removed or destroyed.
    T* get() const { return object_; }

private:
    void gone() override { object_ = nullptr; }
    T* object_ = nullptr;
};

}  // namespace zub
