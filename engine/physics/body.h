// Body and Joint: handles to a physics body attached to a display object, and to a joint.
//
// Handles carry a slot index and a generation, and reach their world weakly: a handle to a
// removed body (or a stopped or destroyed world) is invalid, and every call on it does
// nothing and reads as zero. Calls that Box2D forbids while the world is stepping (from
// inside a contact callback) are queued and applied right after the step, in call order.
//
// Units: positions in world coordinates (the coordinates of the bodies' display objects in
// their parents, which are content coordinates while the level sits at the content
// origin), velocities in content units per second, angles in degrees clockwise. Forces and
// impulses use the world's push units (see World::setForcePulse, World::setImpulseUnit and
// docs/physics.md).
#pragma once

#include <cstdint>
#include <memory>

#include "core/display.h"
#include "core/geometry.h"
#include "physics/body_def.h"

namespace eng::physics {

struct WorldState;

class Body {
public:
    Body() = default;

    /// True while the body exists (also while its creation is still queued).
    bool valid() const;
    explicit operator bool() const { return valid(); }
    /// Exists and takes part in the simulation (not deactivated with setActive(false)).
    bool isActive() const;
    void setActive(bool active);
    BodyType type() const;
    /// The display object the body moves.
    Ref<DisplayObject> object() const;
    /// Destroys the body and every joint attached to it. The display object stays.
    void remove();
    /// Whether the body's world is stepping (started and not paused).
    bool isWorldRunning() const;

    /// A force that acts during the next step only, at a point in world coordinates.
    void applyForce(double fx, double fy, double atX, double atY);
    /// A force at the centre of mass (no spin), acting during the next step only.
    void applyForce(double fx, double fy);
    /// An instantaneous change of momentum at a point in world coordinates.
    void applyLinearImpulse(double ix, double iy, double atX, double atY);
    void applyLinearImpulse(double ix, double iy);
    /// True while a one-step force given to the body waits for the coming step; until then
    /// its velocity does not show the push.
    bool hasPendingPush() const;

    /// Content units per second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(double vx, double vy);
    /// Degrees per second, clockwise.
    double angularVelocity() const;
    void setAngularVelocity(double degreesPerSecond);
    double linearDamping() const;
    void setLinearDamping(double d);
    double angularDamping() const;
    void setAngularDamping(double d);
    bool isBullet() const;
    void setBullet(bool bullet);
    /// Whether the body's fixtures are sensors. Turning a body into a sensor inside a
    /// contact callback takes effect for the rest of that step at once: its remaining
    /// contacts in the step are disabled and raise no further callbacks.
    bool isSensor() const;
    void setSensor(bool sensor);
    bool isAwake() const;
    void setAwake(bool awake);
    bool isFixedRotation() const;
    void setFixedRotation(bool fixed);
    /// Kilograms (from densities in kg/m^2 and areas in square metres).
    double mass() const;
    /// The body's origin in world coordinates and its rotation in degrees. A body whose
    /// object code has moved since the last step is moved there first (so are the bodies
    /// of a new weld joint and a body given a force or an impulse).
    Vec2 position() const;
    double rotation() const;

    bool operator==(const Body& o) const { return index_ == o.index_ && generation_ == o.generation_ && sameWorld(o); }

private:
    friend class World;
    friend struct WorldState;
    Body(std::weak_ptr<WorldState> w, WorldState* state, std::uint32_t index, std::uint32_t generation)
        : world_(std::move(w)), state_(state), index_(index), generation_(generation) {}
    bool sameWorld(const Body& o) const;
    /// Whether the world exists, and (while it does) the world itself: one thread, so a
    /// world that has not expired stays until the call that asked returns, and a call
    /// reaches it without taking a share of it.
    std::weak_ptr<WorldState> world_;
    WorldState* state_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

class Joint {
public:
    Joint() = default;
    /// True while the joint exists; removing either body removes the joint.
    bool valid() const;
    explicit operator bool() const { return valid(); }
    void remove();

private:
    friend class World;
    friend struct WorldState;
    Joint(std::weak_ptr<WorldState> w, std::uint32_t index, std::uint32_t generation)
        : world_(std::move(w)), index_(index), generation_(generation) {}
    std::weak_ptr<WorldState> world_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace eng::physics
