// WorldState: the inside of a physics World, shared by the World and the handles that
// reach it weakly. Internal to the physics module.
#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/engine.h"
#include "core/inline_function.h"
#include "core/slot_pool.h"
#include "physics/last_pose.h"
#include "physics/world.h"

namespace eng::physics {

/// Raises the world's flag when a body's object goes, so the walk before each step need
/// not ask every object whether it still exists.
struct ObjectWatch : GoneWatch {
    bool* flag = nullptr;
    void gone() override {
        if (flag) *flag = true;
    }
};

struct BodySlot {
    std::uint32_t generation = 1;
    bool active = false;
    std::uint32_t index = 0;  ///< the slot's place in the pool (and in WorldState::poses)
    b2Body* body = nullptr;  ///< null while its creation is queued
    Ref<DisplayObject> object;
    const DisplayObject* objectPtr = nullptr;
    ObjectWatch watch;
    BodyType type = BodyType::Static;
    bool sensor = false;
    bool dying = false;  ///< removal queued; reads as gone
    bool wantActive = true;
    /// The pose last written to the object as Box2D holds it (floats): a component Box2D
    /// did not change keeps the object's exact value instead of the float's rounding.
    b2Vec2 lastMetres{0, 0};
    float lastAngle = 0;
    b2Vec2 pulse{0, 0};  ///< momentum of one-step forces for the coming step (N s)
    float pulseAngular = 0;
    void clear() {
        body = nullptr;
        object.reset();
        objectPtr = nullptr;
        watch.stop();
        dying = false;
        sensor = false;
        wantActive = true;
        pulse.SetZero();
        pulseAngular = 0;
    }
};

struct JointSlot {
    std::uint32_t generation = 1;
    bool active = false;
    b2Joint* joint = nullptr;  ///< null while its creation is queued
    bool dying = false;
    void clear() {
        joint = nullptr;
        dying = false;
    }
};

struct ListenerEntry {
    ListenerId id = 0;
    Ref<DisplayObject> object;
    const DisplayObject* objectPtr = nullptr;
    /// Shared so a dispatch can hold the callback while it runs without copying it.
    std::shared_ptr<const PreCollisionListener> fn;
    bool alive = true;
};

struct WorldState : b2ContactListener, std::enable_shared_from_this<WorldState> {
    enum class Run { Stopped, Running, Paused };

    WorldState();
    ~WorldState() override;

    // Settings.
    double scale = 60;
    double forcePulse = 1.0 / 30.0;
    double impulseUnit = 0.2;

    std::unique_ptr<b2World> world;
    Run run = Run::Stopped;
    Engine* engine = nullptr;
    ListenerId stepListener = 0;
    /// Until the first step: the world pairs the bodies it was built with at the end of
    /// the frame that built it (settle()).
    ListenerId settleListener = 0;
    bool hasStepped = false, settled = false;
    bool locked = false;

    SlotPool<BodySlot> bodies;
    /// Every body slot by index, for the per-step walks (the pool's slots never move).
    std::vector<BodySlot*> slotList;
    /// A moving (dynamic or kinematic) body that exists, with what following it reaches.
    struct Mover {
        BodySlot* slot;
        b2Body* body;
        LastPose* pose;
    };
    /// The moving bodies, in slot order: made again (rebuildMoving) before the walk after
    /// each step whenever a moving body may have come or gone, or the poses moved.
    std::vector<Mover> movers;
    /// Slots given a one-step force since the last step (a slot may be listed twice); the
    /// step applies their pulses instead of looking at every body's.
    std::vector<BodySlot*> pulsed;
    bool movingDirty = false;
    void rebuildMoving();
    /// By slot index: the pose each body's object had when last compared or written.
    std::vector<LastPose> poses;
    /// What the poses of slots without a body point at.
    DisplayObject still;
    /// Raised when an object with a body is removed or destroyed; until then every body's
    /// object is known to exist and the walks skip asking. Lowered by the walk before a
    /// step, which removes those bodies.
    bool objectGone = false;
    /// The search for the next pose that differs from its object's (LastPose::find()),
    /// picked for the CPU.
    LastPose::Find firstMoved = LastPose::find();
    /// Raised by writes to the poses of the bodies' objects (other than the world's own):
    /// the walk before a step compares the poses only when it was.
    PoseWatch poseWrites;
    /// Points a slot's pose at its object (or at `still` for null).
    void watchPose(std::uint32_t index, const DisplayObject* obj);
    std::unordered_map<const DisplayObject*, std::uint32_t> bodyByObject;  ///< slot index
    SlotPool<JointSlot> joints;
    /// Pre-collision listeners by the object they belong to.
    std::unordered_map<const DisplayObject*, std::vector<ListenerEntry>> listeners;
    std::unordered_map<ListenerId, const DisplayObject*> listenerOwner;
    void compactListeners();
    bool listenersDirty = false;
    std::uint32_t stepCount = 0;
    /// The slot's object while it exists and is not removed (cheaper than locking the Ref).
    static DisplayObject* liveObject(const BodySlot& s) {
        if (!s.objectPtr || s.object.weak().expired()) return nullptr;
        auto* o = const_cast<DisplayObject*>(s.objectPtr);
        return o->isRemoved() ? nullptr : o;
    }
    ListenerId nextListener = 1;
    int dispatching = 0;
    std::vector<InlineFunction> deferred;
    /// Steps running now; a World destroyed inside one leaves its hold on the state here
    /// (outlived), let go as the outermost of them ends.
    int stepsRunning = 0;
    std::shared_ptr<WorldState> outlived;

    // Handles.
    /// The active slot a handle (index + 1, generation) names, or nullptr: what
    /// bodies.find gives, read through slotList (a vector, where the pool is a deque).
    BodySlot* slot(std::uint32_t index1, std::uint32_t generation) {
        if (index1 - 1 >= slotList.size()) return nullptr;  // (0 wraps round)
        BodySlot* s = slotList[index1 - 1];
        return s->active && s->generation == generation ? s : nullptr;
    }
    Body handle(std::uint32_t index) { return Body(weak_from_this(), this, index + 1, bodies[index].generation); }
    /// The live slot index of an object's body, or -1.
    long findBody(const DisplayObject& obj) const;

    // Conversions between world coordinates (content units) and metres.
    /// Moves a body to its object when code has moved or turned the object since the
    /// last step (done for all bodies before each step, and at once before a joint or a
    /// push needs the body's place). Not while the world is stepping.
    void pullFromObject(BodySlot& s);
    /// Records the object's pose as the body's.
    void remember(BodySlot& s, const DisplayObject& obj);
    b2Vec2 toMetres(double x, double y) const { return b2Vec2(float(x / scale), float(y / scale)); }
    Vec2 toUnits(const b2Vec2& v) const { return {double(v.x) * scale, double(v.y) * scale}; }

    /// Queues `fn` when a step is running; otherwise runs it now. True when queued.
    bool defer(InlineFunction fn);

    std::uint32_t createBody(DisplayObject& obj, const BodyDef& def);
    void materialize(std::uint32_t index, const BodyDef& def);
    void destroyBody(std::uint32_t index);
    void destroyJoint(std::uint32_t index);
    void destroyAll();
    /// Stops stepping and destroys everything (right after the step when called in one).
    void stop();
    void detachFromEngine();

    /// One step. It keeps the state until it ends: a listener may destroy the World.
    void step(double ms);
    /// Before the world's first step, at the end of the frame that built it: does now what
    /// that step would begin with (bodies of removed objects go, moved objects move their
    /// bodies) and lets Box2D pair every body with those whose boxes overlap. The first
    /// frame of play then steps like any other instead of pairing the whole level, and
    /// the pairs, and the order Box2D keeps them in, are the same as that step would make.
    /// It also has Box2D take the heap block its joints live in, which the first weld
    /// would otherwise take in the middle of play.
    void settle();
    void stopSettling();
    /// Before a step: bodies of removed objects go, moved objects move their bodies.
    void syncObjects();
    /// syncObjects() after an object went; and when every object exists but some moved.
    void syncAfterGone();
    void pullMoved();
    /// Before a step, after syncObjects(): the one-step forces given since the last.
    void applyPulses(float dt);
    void followBodies();
    /// Puts a moving body's object where the body is now (also in the middle of a step).
    void follow(BodySlot& s, DisplayObject& obj);
    void runDeferred();

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    BodySlot* slotOfFixture(b2Fixture* f);
    void dispatch(std::uint32_t selfIndex, std::uint32_t otherIndex, Contact& contact, Vec2 point);
};

}  // namespace eng::physics
