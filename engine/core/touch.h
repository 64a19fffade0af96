// Touch dispatch: hit testing from the top-most object down, touch focus per touch id,
// and the four phases. A listener that reports an event handled stops it; an object that
// holds the focus of a touch receives all its later phases wherever the finger goes.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>
#include <string>

#include "core/display.h"

namespace eng {

enum class Phase { Began, Moved, Ended, Cancelled };
const char* phaseName(Phase p);

struct TouchEvent {
    Phase phase = Phase::Began;
    double x = 0, y = 0;            ///< content coordinates
    double xStart = 0, yStart = 0;  ///< where this touch began
    std::int64_t id = 0;            ///< one id per finger; the mouse is touch 0
    DisplayObject* target = nullptr;  ///< the object the event is delivered to
};

class TouchSystem {
public:
    /// Delivers an event: to the object holding this touch's focus, otherwise by hit test.
    /// Returns true when some object handled it.
    bool dispatch(TouchEvent e);
    /// Gives all later events of touch `id` to `obj` (nullptr releases the focus).
    void setFocus(DisplayObject* obj, std::int64_t id = 0);
    DisplayObject* focus(std::int64_t id = 0) const;
    /// Convenience for tests and drivers: a touch at a point through all given phases.
    void tap(double x, double y, std::int64_t id = 0);

private:
    /// A group's transform to content coordinates, made only when something in the walk
    /// needs it: most groups hold nothing that takes touches, and are passed over without
    /// making their transforms (from the parent's, as drawing makes them).
    struct LazyTransform {
        LazyTransform* parent = nullptr;
        const DisplayObject* object = nullptr;
        Affine made;
        bool ready = false;
        const Affine& get() {
            if (!ready) {
                made = parent->get() * object->localTransform();
                ready = true;
            }
            return made;
        }
    };
    bool deliverTopDown(Group& g, LazyTransform& toContent, TouchEvent& e);
    std::map<std::int64_t, Ref<DisplayObject>> focus_;
    std::map<std::int64_t, Vec2> starts_;
    /// The children of the group walked at each depth, kept between touches so that a walk
    /// allocates nothing (a deque: a deeper level never moves a shallower one's list).
    std::deque<std::vector<DisplayObject*>> walk_;
    std::size_t depth_ = 0;
    /// Touch handlers called so far: while it has not moved, no child can have changed.
    std::uint64_t handlerCalls_ = 0;
};

/// Presses `obj` itself, as keys and gamepads press on-screen buttons: a Began and then an
/// Ended event of touch `id` at the object's centre, handed straight to it without hit
/// testing or focus. The Ended event is not sent when the Began event removed the object.
/// An object without a parent is not pressed.
void deliverPress(DisplayObject& obj, std::int64_t id);

}  // namespace eng
