// Contacts as pre-collision listeners see them: the two objects, the contact point, and a
// switch that disables the contact for the current step (the bodies then pass through
// each other during that step; the next step asks again).
#pragma once

#include <functional>

#include "core/display.h"
#include "physics/body.h"

class b2Contact;

namespace eng::physics {

/// The contact being decided. Valid only during the listener call.
class Contact {
public:
    /// Lets the two bodies pass through each other for this step.
    void disable();
    bool isEnabled() const;

private:
    friend struct WorldState;
    explicit Contact(b2Contact* c) : c_(c) {}
    b2Contact* c_ = nullptr;
};

/// Delivered to an object's pre-collision listeners before each step resolves a contact
/// of its body. Removing objects or bodies, making sensors, applying impulses and making
/// bodies or joints are all allowed inside the listener (see Body).
struct PreCollisionEvent {
    Ref<DisplayObject> self;   ///< the object whose listener runs
    Ref<DisplayObject> other;  ///< the object it touches
    Body selfBody, otherBody;
    Contact& contact;
    /// The contact point in world coordinates (the middle of the manifold's points).
    double x = 0, y = 0;
};

using PreCollisionListener = std::function<void(PreCollisionEvent&)>;

}  // namespace eng::physics
