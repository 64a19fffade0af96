// World: a Box2D world stepped once per engine frame, whose bodies move display objects.
//
// Scale: `scale` content units are one metre (60 by default); gravity is in metres per
// second squared, (0, 9.8) by default, y growing downward like the screen. World
// coordinates are the coordinates of the bodies' display objects in their parents; every
// object with a body should have parents that share one transform (the level runtime
// keeps all of a level's nodes in one frame).
//
// Life: start() steps the world every engine frame (Engine::physicsStep), pause() stops
// stepping (bodies keep their state, contact callbacks stop), start() resumes, stop()
// stops stepping and destroys every body and joint. One step does, in order:
//   1. bodies whose display objects are gone are destroyed (with their joints); bodies
//      whose objects were moved or turned by code are moved to them;
//   2. the Box2D step (pre-collision listeners run here, with both moving objects put
//      where their bodies touch);
//   3. everything queued by the listeners is applied, in call order;
//   4. each moving body's display object takes the body's position and rotation.
// A removed display object is never touched by the world again.
//
// Push units: a force given to Body::applyForce acts during one step as a pulse of
// forcePulse() seconds, that is an impulse of force x forcePulse() newton-seconds (1/30 s
// by default); an impulse given to applyLinearImpulse is in units of impulseUnit()
// newton-seconds (0.2 by default). docs/physics.md gives the reasoning and a worked example.
#pragma once

#include <cstddef>
#include <memory>

#include "core/display.h"
#include "core/inline_function.h"
#include "core/listeners.h"
#include "physics/body.h"
#include "physics/body_def.h"
#include "physics/contact.h"

class b2World;

namespace eng::physics {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Content units per metre. Changing it while bodies exist is refused (diagnostic).
    void setScale(double unitsPerMetre);
    double scale() const;
    /// Metres per second squared.
    void setGravity(double gx, double gy);
    Vec2 gravity() const;
    /// How long, in seconds, a one-step force acts as a pulse.
    void setForcePulse(double seconds);
    double forcePulse() const;
    /// Newton-seconds per unit of impulse.
    void setImpulseUnit(double newtonSeconds);
    double impulseUnit() const;

    /// Starts, or resumes after pause(), stepping once per engine frame.
    void start();
    /// Stops stepping; bodies keep their state and no contact callback runs.
    void pause();
    /// Stops stepping and destroys every body and joint.
    void stop();
    bool isRunning() const;
    bool isPaused() const;
    /// Advances the world by one step of `ms` now (the engine calls it while running).
    void step(double ms);
    /// True while a Box2D step is running (contact callbacks).
    bool isLocked() const;
    /// Runs `fn` right after the step now running, in call order with the changes the
    /// step's listeners queued; at once when no step runs. For work a contact decides but
    /// that has no place inside the physics callback (a save, a scene's bookkeeping).
    void afterStep(InlineFunction fn);

    /// Makes a body that moves `obj`; an existing body of `obj` is removed first. Refused
    /// (invalid Body, diagnostic) for a removed object.
    Body addBody(DisplayObject& obj, const BodyDef& def);
    /// The body of `obj`, or an invalid handle.
    Body bodyOf(const DisplayObject& obj) const;
    /// Removes the body of `obj` and its joints; false when it had none.
    bool removeBody(DisplayObject& obj);
    /// A weld joint holding two bodies at their current relative placement, anchored at
    /// (x, y) in world coordinates. Invalid when either object has no body.
    Joint newWeldJoint(DisplayObject& a, DisplayObject& b, double x, double y);

    /// Calls `fn` before each step resolves a contact of `obj`'s body, whatever body the
    /// object has at the time (the listener stays when the body is replaced). Ends when
    /// the object is removed.
    ListenerId addPreCollisionListener(DisplayObject& obj, PreCollisionListener fn);
    void removePreCollisionListener(ListenerId id);
    /// Removes every pre-collision listener of `obj`.
    void removePreCollisionListeners(const DisplayObject& obj);

    std::size_t bodyCount() const;
    /// The Box2D world inside (benchmarks compare it with a bare copy of itself).
    const b2World& box2d() const;
    std::size_t jointCount() const;

private:
    std::shared_ptr<WorldState> state_;
};

}  // namespace eng::physics
