// Watched: a plain pointer to a display object that turns null once the object is removed
// or destroyed (a GoneWatch on it is told), for objects reached every frame (a tween's
// target, the level a frame listener runs, the play scene's follow-ups): reading one is a
// load, where a Ref asks the object's control block and its removed flag each time. It is
// null in exactly the cases a Ref to the same object reads as gone; where an owner keeps a
// Ref as its handle, the Watched sits beside it.
#pragma once

#include "core/display.h"

namespace eng {

template <class T>
class Watched final : GoneWatch {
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

}  // namespace eng
