#include "physics/world.h"

#include <cmath>

#include "physics/fixtures.h"
#include "physics/world_state.h"

namespace eng::physics {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr double kDegrees = 180.0 / kPi;
}  // namespace

// ---- WorldState -------------------------------------------------------------------------

WorldState::WorldState() : world(std::make_unique<b2World>(b2Vec2(0.0f, 9.8f))) {
    // Makes Box2D call PreSolve on this object during Step.
    world->SetContactListener(this);
    deferred.reserve(16);
    pulsed.reserve(16);
}

WorldState::~WorldState() {
    // No object's going is told to a world on its way out (a listener destroyed below may
    // hold the last owner of an object).
    for (std::uint32_t i = 0; i < bodies.size(); ++i) bodies[i].watch.stop();
    // The b2World frees its bodies and joints with itself.
    world.reset();
}

long WorldState::findBody(const DisplayObject& obj) const {
    auto it = bodyByObject.find(&obj);
    if (it == bodyByObject.end()) return -1;
    const BodySlot& s = bodies[it->second];
    // The map is keyed by address, and a new object can get the address of a destroyed one, so the
    // slot's own reference must still lead to this object.
    if (!s.active || s.dying || s.object.get() != &obj) return -1;
    return static_cast<long>(it->second);
}

bool WorldState::defer(InlineFunction fn) {
    // False means that nothing was queued and the caller has to run the work itself, as
    // newWeldJoint does.
    if (!locked) return false;
    deferred.push_back(std::move(fn));
    return true;
}

std::uint32_t WorldState::createBody(DisplayObject& obj, const BodyDef& def) {
    const long old = findBody(obj);
    if (old >= 0) destroyBody(static_cast<std::uint32_t>(old));
    const std::uint32_t i = bodies.acquire();
    while (slotList.size() < bodies.size()) {
        const auto k = static_cast<std::uint32_t>(slotList.size());
        slotList.push_back(&bodies[k]);
        bodies[k].index = k;
        bodies[k].watch.flag = &objectGone;
        poses.emplace_back();
        watchPose(k, nullptr);
        movingDirty = true;  // the poses may have moved
    }
    BodySlot& s = bodies[i];
    if (def.type != BodyType::Static) movingDirty = true;
    s.object = obj.ref();
    s.objectPtr = &obj;
    s.watch.watch(obj);
    s.type = def.type;
    s.sensor = def.isSensor;
    bodyByObject[&obj] = i;
    if (locked) {
        const std::uint32_t gen = s.generation;
        deferred.push_back([this, i, gen, def] {
            if (bodies.find(i + 1, gen)) materialize(i, def);
        });
    } else {
        materialize(i, def);
    }
    return i;
}

void WorldState::materialize(std::uint32_t i, const BodyDef& def) {
    BodySlot& s = bodies[i];
    DisplayObject* obj = s.object.get();
    if (!obj || s.dying) {
        destroyBody(i);
        return;
    }
    b2BodyDef bd;
    bd.type = def.type == BodyType::Static      ? b2_staticBody
              : def.type == BodyType::Kinematic ? b2_kinematicBody
                                                : b2_dynamicBody;
    bd.position = toMetres(obj->x, obj->y);
    bd.angle = static_cast<float>(obj->rotation / kDegrees);
    bd.linearDamping = static_cast<float>(def.linearDamping);
    bd.angularDamping = static_cast<float>(def.angularDamping);
    bd.bullet = def.isBullet;
    bd.fixedRotation = def.isFixedRotation;
    bd.gravityScale = static_cast<float>(def.gravityScale);
    bd.enabled = s.wantActive;
    bd.userData.pointer = static_cast<uintptr_t>(i) + 1;
    b2Body* body = world->CreateBody(&bd);
    s.body = body;
    if (s.type != BodyType::Static) movingDirty = true;
    watchPose(i, obj);
    remember(s, *obj);
    if (def.fixtures.empty()) {
        const Bounds b = obj->localBox();
        if (!b.empty()) {
            FixtureDef box{Shape::box(b.width(), b.height(), {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}), {}, false};
            addFixtures(*body, box, def.isSensor, obj->xScale, obj->yScale, scale);
        }
    }
    for (const FixtureDef& f : def.fixtures) addFixtures(*body, f, def.isSensor, obj->xScale, obj->yScale, scale);
}

void WorldState::destroyBody(std::uint32_t i) {
    BodySlot& s = bodies[i];
    if (!s.active) return;
    if (locked) {
        // Box2D refuses to destroy bodies during a step: read as gone now, go right after.
        s.dying = true;
        if (s.body)
            for (b2JointEdge* e = s.body->GetJointList(); e; e = e->next) {
                const auto j = static_cast<std::uint32_t>(e->joint->GetUserData().pointer);
                if (j > 0 && joints[j - 1].active) joints[j - 1].dying = true;
            }
        auto it = bodyByObject.find(s.objectPtr);
        if (it != bodyByObject.end() && it->second == i) bodyByObject.erase(it);
        const std::uint32_t gen = s.generation;
        deferred.push_back([this, i, gen] {
            if (bodies.find(i + 1, gen)) destroyBody(i);
        });
        return;
    }
    if (s.body) {
        for (b2JointEdge* e = s.body->GetJointList(); e; e = e->next) {
            const auto j = static_cast<std::uint32_t>(e->joint->GetUserData().pointer);
            if (j > 0 && joints[j - 1].active) joints.release(j - 1);
        }
        world->DestroyBody(s.body);
        s.body = nullptr;
        watchPose(i, nullptr);
        if (s.type != BodyType::Static) movingDirty = true;
    }
    auto it = bodyByObject.find(s.objectPtr);
    if (it != bodyByObject.end() && it->second == i) bodyByObject.erase(it);
    bodies.release(i);
}

void WorldState::destroyJoint(std::uint32_t j) {
    JointSlot& s = joints[j];
    if (!s.active) return;
    if (locked) {
        s.dying = true;
        const std::uint32_t gen = s.generation;
        deferred.push_back([this, j, gen] {
            // A release in between, for instance because one of its bodies was destroyed, changes
            // what find returns, so the slot's next user is not destroyed by mistake.
            if (joints.find(j + 1, gen)) destroyJoint(j);
        });
        return;
    }
    // The pointer is null if the joint's creation was queued and has not happened.
    if (s.joint) world->DestroyJoint(s.joint);
    joints.release(j);
}

void WorldState::destroyAll() {
    // Joints go first, while both of their bodies still exist.
    for (std::uint32_t j = 0; j < joints.size(); ++j)
        if (joints[j].active) destroyJoint(j);
    for (std::uint32_t i = 0; i < bodies.size(); ++i)
        if (bodies[i].active) destroyBody(i);
    bodyByObject.clear();
}

void WorldState::stop() {
    // Set before the locked check, so the engine's listener stops stepping at once even if the
    // teardown has to wait.
    run = Run::Stopped;
    if (locked) {
        deferred.push_back([this] { stop(); });
        return;
    }
    destroyAll();
    detachFromEngine();
}

void WorldState::detachFromEngine() {
    stopSettling();
    if (stepListener && hasEngine() && &eng::engine() == engine) engine->physicsStep.remove(stepListener);
    stepListener = 0;
    engine = nullptr;
}

void WorldState::runDeferred() {
    // Work queued by the queued work runs in the same pass, in order.
    for (std::size_t k = 0; k < deferred.size(); ++k) {
        // Moved out before the call, because the function may append to deferred, and a growing
        // vector would move the entry while it runs.
        auto fn = std::move(deferred[k]);
        fn();
    }
    deferred.clear();
}

void WorldState::watchPose(std::uint32_t index, const DisplayObject* obj) {
    LastPose& p = poses[index];
    p.object = obj ? obj : &still;
    p.take(*p.object);
    if (obj) poseWrites.watch(*obj);
}

void WorldState::remember(BodySlot& s, const DisplayObject& obj) {
    poses[s.index].take(obj);
    s.lastMetres = s.body->GetPosition();
    s.lastAngle = s.body->GetAngle();
}

void WorldState::pullFromObject(BodySlot& s) {
    DisplayObject* obj = liveObject(s);
    if (!obj || !s.body || locked) return;
    if (!poses[s.index].differs()) return;
    // Code moved or turned the object: the body jumps there, keeping its velocity.
    s.body->SetTransform(toMetres(obj->x, obj->y), static_cast<float>(obj->rotation / kDegrees));
    s.body->SetAwake(true);
    remember(s, *obj);
    // A pose that differs from itself (a NaN) is a move again before every step.
    if (poses[s.index].differs()) poseWrites.raise();
}

void WorldState::rebuildMoving() {
    movingDirty = false;
    movers.clear();
    for (BodySlot* s : slotList)
        if (s->active && s->body && s->type != BodyType::Static) movers.push_back({s, s->body, &poses[s->index]});
}

void WorldState::applyPulses(float dt) {
    for (BodySlot* s : pulsed) {
        if (!s->active || !s->body || (s->pulse.x == 0 && s->pulse.y == 0 && s->pulseAngular == 0)) continue;
        s->body->ApplyForceToCenter((1.0f / dt) * s->pulse, true);
        s->body->ApplyTorque(s->pulseAngular / dt, true);
        s->pulse.SetZero();
        s->pulseAngular = 0;
    }
    pulsed.clear();
}

inline void WorldState::syncObjects() {
    // Code may move any object, a perch as well as Zub: when a body's object was written
    // since the last walk, the poses are compared and the moved bodies moved, in slot
    // order, as moves and removals change Box2D's broad-phase tree in turn.
    const bool written = poseWrites.takeWritten();
    if (objectGone) {
        syncAfterGone();
    } else if (written) {
        // Every body's object exists: the bodies of those moved or turned are moved, in order.
        pullMoved();
    }
}

void WorldState::syncAfterGone() {
    // Some object went: its body goes, in its place in the walk.
    objectGone = false;
    const std::size_t n = slotList.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        BodySlot& s = *slotList[i];
        if (!s.active || !s.body) continue;
        if (!liveObject(s)) {
            destroyBody(i);
            continue;
        }
        if (poses[i].differs()) pullFromObject(s);
    }
}

void WorldState::pullMoved() {
    // (A move touches no other object's pose.)
    const LastPose* p = poses.data();
    const std::size_t n = poses.size();
    for (std::size_t k = firstMoved(p, 0, n); k < n; k = firstMoved(p, k + 1, n)) pullFromObject(*slotList[k]);
}

namespace {
/// Puts the object where the body is: a component Box2D left as it was keeps the object's
/// exact value; the pose walked before the next step is the object's.
inline void moveToBody(BodySlot& s, const b2Body& body, LastPose& pose, DisplayObject& obj, double scale) {
    const b2Vec2 p = body.GetPosition();
    const float a = body.GetAngle();
    // (The world's own writes: they raise no flag for the next walk.)
    if (p.x != s.lastMetres.x) obj.x.quiet() = double(p.x) * scale;
    if (p.y != s.lastMetres.y) obj.y.quiet() = double(p.y) * scale;
    if (a != s.lastAngle) obj.rotation.quiet() = double(a) * kDegrees;
    pose.take(obj);
    s.lastMetres = p;
    s.lastAngle = a;
}
}  // namespace

void WorldState::follow(BodySlot& s, DisplayObject& obj) { moveToBody(s, *s.body, poses[s.index], obj, scale); }

inline void WorldState::followBodies() {
    // Static bodies never move by themselves: only the moving ones are visited.
    if (movingDirty) rebuildMoving();
    if (objectGone) {
        for (const Mover& m : movers) {
            DisplayObject* obj = liveObject(*m.slot);
            if (!obj)
                destroyBody(m.slot->index);  // the list stays as it is until this walk ends
            else if (m.body->IsAwake())
                moveToBody(*m.slot, *m.body, *m.pose, *obj, scale);
        }
        return;
    }
    for (const Mover& m : movers)
        if (m.body->IsAwake()) moveToBody(*m.slot, *m.body, *m.pose, *const_cast<DisplayObject*>(m.slot->objectPtr), scale);
}

void WorldState::settle() {
    stopSettling();
    settled = true;
    if (locked || !world) return;
    syncObjects();
    // Box2D's own first act in a step; its contact manager is reached only as const.
    const_cast<b2ContactManager&>(world->GetContactManager()).FindNewContacts();
    // Box2D keeps joints in blocks it takes from the heap 16 KiB at a time, the first time
    // a world needs one: a weld made and undone now, between two bodies of no shape (so
    // nothing else in the world sees them), takes that block while the level loads rather
    // than at the first perch.
    b2BodyDef def;
    b2Body* a = world->CreateBody(&def);
    b2Body* b = world->CreateBody(&def);
    b2WeldJointDef weld;
    weld.Initialize(a, b, b2Vec2(0, 0));
    world->DestroyJoint(world->CreateJoint(&weld));
    world->DestroyBody(b);
    world->DestroyBody(a);
}

void WorldState::stopSettling() {
    if (settleListener && engine && hasEngine() && &eng::engine() == engine) engine->frameEnd.remove(settleListener);
    settleListener = 0;
}

void WorldState::step(double ms) {
    if (ms <= 0) return;
    ++stepsRunning;
    hasStepped = true;
    if (settleListener) stopSettling();  // stepped in the frame that built it: nothing to do ahead
    const float dt = static_cast<float>(ms / 1000.0);
    syncObjects();
    // A force adds to its own body alone, so the pulses may follow the poses.
    if (!pulsed.empty()) applyPulses(dt);
    locked = true;
    world->Step(dt, kVelocityIterations, kPositionIterations);
    locked = false;
    if (!deferred.empty()) runDeferred();
    followBodies();
    // Listeners of removed objects are dropped now and then, and at once after a removal.
    if (dispatching == 0 && (listenersDirty || ++stepCount % 64 == 0)) compactListeners();
    if (--stepsRunning == 0 && outlived) {
        // The World went during the step: the state goes now, as the last thing done here.
        const std::shared_ptr<WorldState> last = std::move(outlived);
    }
}

// Must not run during a dispatch, which walks these lists by index; step checks the dispatching
// count first.
void WorldState::compactListeners() {
    listenersDirty = false;
    for (auto it = listeners.begin(); it != listeners.end();) {
        std::erase_if(it->second, [&](const ListenerEntry& e) {
            const bool gone = !e.alive || !e.object;
            if (gone) listenerOwner.erase(e.id);
            return gone;
        });
        // An object's entry disappears with its last listener.
        it = it->second.empty() ? listeners.erase(it) : std::next(it);
    }
}

BodySlot* WorldState::slotOfFixture(b2Fixture* f) {
    const auto i = static_cast<std::uint32_t>(f->GetBody()->GetUserData().pointer);
    if (i == 0 || i > bodies.size()) return nullptr;
    BodySlot& s = bodies[i - 1];
    return s.active ? &s : nullptr;
}

namespace {
bool takesPart(const BodySlot* s) { return s && !s->dying && !s->sensor && s->object; }
}  // namespace

void WorldState::PreSolve(b2Contact* contact, const b2Manifold*) {
    BodySlot* a = slotOfFixture(contact->GetFixtureA());
    BodySlot* b = slotOfFixture(contact->GetFixtureB());
    if (!takesPart(a) || !takesPart(b)) {
        // A body removed or made a sensor earlier in this step: it no longer collides.
        contact->SetEnabled(false);
        return;
    }
    // Slots are looked up again by index after each dispatch, because a listener may have removed
    // a body or made it a sensor.
    const auto ia = static_cast<std::uint32_t>(contact->GetFixtureA()->GetBody()->GetUserData().pointer - 1);
    const auto ib = static_cast<std::uint32_t>(contact->GetFixtureB()->GetBody()->GetUserData().pointer - 1);
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    b2Vec2 sum(0, 0);
    for (int k = 0; k < n; ++k) sum += wm.points[k];
    // The mean of the manifold points: (1,2) and (3,2) give (2,2) metres before conversion.
    // Without points the result is zero, not a division by zero.
    const Vec2 point = n > 0 ? toUnits((1.0f / float(n)) * sum) : Vec2{};
    // Listeners read the objects where the bodies touch: a contact found by continuous
    // collision comes with the body moved to the time of impact, ahead of its last step.
    for (BodySlot* s : {a, b})
        if (s->type != BodyType::Static && s->body) follow(*s, *s->object.get());
    // Both sides get the same contact, so the second object's listeners can see that the first
    // side disabled it.
    Contact c(contact);
    dispatch(ia, ib, c, point);
    if (takesPart(&bodies[ia]) && takesPart(&bodies[ib])) dispatch(ib, ia, c, point);
    // Checked again after the listeners: a body removed by one of them must not collide in this
    // step.
    if (!takesPart(&bodies[ia]) || !takesPart(&bodies[ib])) contact->SetEnabled(false);
}

void WorldState::dispatch(std::uint32_t self, std::uint32_t other, Contact& contact, Vec2 point) {
    const DisplayObject* selfPtr = bodies[self].objectPtr;
    auto found = listeners.find(selfPtr);
    if (found == listeners.end()) return;
    ++dispatching;
    // Listeners added during the walk wait for the next contact; the vector may grow, so
    // entries are reached by index and each callback is copied before it runs.
    const std::size_t n = found->second.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Looked up anew each round, since the listener that just ran may have added entries to
        // the map or to this list.
        auto& list = listeners[selfPtr];
        if (!list[k].alive || list[k].object.get() != selfPtr) continue;
        // Once a listener has removed either body or made it a sensor, the remaining ones are not
        // called.
        if (!takesPart(&bodies[self]) || !takesPart(&bodies[other])) break;
        PreCollisionEvent e{bodies[self].object, bodies[other].object, handle(self), handle(other), contact, point.x,
                            point.y};
        // Shares ownership of the callable, so it outlives its entry if the list is reallocated
        // while it runs.
        const std::shared_ptr<const PreCollisionListener> fn = list[k].fn;
        (*fn)(e);
    }
    --dispatching;
}

// ---- World ------------------------------------------------------------------------------

World::World() : state_(std::make_shared<WorldState>()) {}

World::~World() {
    if (state_->locked) diag("physics: a world was destroyed inside its own step");
    state_->detachFromEngine();
    // The step running now finishes on the state, and lets it go as it ends.
    if (state_->stepsRunning > 0) state_->outlived = std::move(state_);
}

void World::setScale(double unitsPerMetre) {
    if (unitsPerMetre <= 0) return;
    // Existing bodies were built in metres at the old scale and would no longer match their
    // objects.
    if (state_->bodies.activeCount() > 0) {
        diag("physics: the scale cannot change while bodies exist");
        return;
    }
    state_->scale = unitsPerMetre;
}
double World::scale() const { return state_->scale; }

void World::setGravity(double gx, double gy) { state_->world->SetGravity(b2Vec2(float(gx), float(gy))); }
Vec2 World::gravity() const {
    const b2Vec2 g = state_->world->GetGravity();
    return {double(g.x), double(g.y)};
}

void World::setForcePulse(double seconds) {
    if (seconds > 0) state_->forcePulse = seconds;
}
double World::forcePulse() const { return state_->forcePulse; }
void World::setImpulseUnit(double ns) {
    if (ns > 0) state_->impulseUnit = ns;
}
double World::impulseUnit() const { return state_->impulseUnit; }

void World::start() {
    WorldState& s = *state_;
    if (!s.stepListener) {
        if (!hasEngine()) {
            diag("physics: start() needs a running engine");
            return;
        }
        s.engine = &engine();
        std::weak_ptr<WorldState> weak = state_;
        // The listener goes with the World (detachFromEngine); the weak handle only guards
        // an engine that outlived its place as the current one. The step keeps the state
        // until it ends (a listener may destroy the World).
        s.stepListener = s.engine->physicsStep.add([weak, st = state_.get()](double ms) {
            if (!weak.expired() && st->run == WorldState::Run::Running) st->step(ms);
        });
        if (!s.hasStepped && !s.settled) {
            s.settleListener = s.engine->frameEnd.add([weak] {
                if (auto st = weak.lock()) st->settle();
            });
        }
    }
    s.run = WorldState::Run::Running;
}

void World::pause() {
    if (state_->run == WorldState::Run::Running) state_->run = WorldState::Run::Paused;
}

void World::stop() { state_->stop(); }

bool World::isRunning() const { return state_->run == WorldState::Run::Running; }
bool World::isPaused() const { return state_->run == WorldState::Run::Paused; }
void World::step(double ms) {
    state_->step(ms);  // keeps the state until it ends (a listener may destroy the World)
}
bool World::isLocked() const { return state_->locked; }

Body World::addBody(DisplayObject& obj, const BodyDef& def) {
    if (obj.isRemoved()) {
        diag("physics: a body cannot be added to a removed object");
        return {};
    }
    // The handle is valid immediately, even if the Box2D body is made only after the step.
    return state_->handle(state_->createBody(obj, def));
}

void World::afterStep(InlineFunction fn) {
    if (state_->locked) {
        state_->deferred.push_back(std::move(fn));
        return;
    }
    fn();
}

Body World::bodyOf(const DisplayObject& obj) const {
    const long i = state_->findBody(obj);
    return i < 0 ? Body() : state_->handle(static_cast<std::uint32_t>(i));
}

bool World::removeBody(DisplayObject& obj) {
    const long i = state_->findBody(obj);
    if (i < 0) return false;
    state_->destroyBody(static_cast<std::uint32_t>(i));
    return true;
}

Joint World::newWeldJoint(DisplayObject& a, DisplayObject& b, double x, double y) {
    WorldState& s = *state_;
    const Body ba = bodyOf(a), bb = bodyOf(b);
    // Both objects need a body, and not the same one; otherwise the returned joint is invalid.
    if (!ba || !bb || ba == bb) return {};
    // The slot is taken before the joint exists, so the returned handle is valid while creation is
    // queued.
    const std::uint32_t j = s.joints.acquire();
    const std::uint32_t gen = s.joints[j].generation;
    auto make = [st = state_.get(), j, gen, ba, bb, x, y] {
        JointSlot* js = st->joints.find(j + 1, gen);
        // A joint removed before it was made needs no work here: destroyJoint has queued the
        // release of its slot.
        if (!js || js->dying) return;
        BodySlot* sa = st->slot(ba.index_, ba.generation_);
        BodySlot* sb = st->slot(bb.index_, bb.generation_);
        if (!sa || !sb || !sa->body || !sb->body || sa->dying || sb->dying) {
            // One of the bodies vanished first. Releasing the slot turns the caller's handle
            // invalid.
            st->joints.release(j);
            return;
        }
        // The weld holds the bodies where their objects are now.
        st->pullFromObject(*sa);
        st->pullFromObject(*sb);
        b2WeldJointDef jd;
        // Initialize takes the relative pose from the bodies as they stand, so both must have been
        // pulled to their objects by now.
        jd.Initialize(sa->body, sb->body, st->toMetres(x, y));
        // Stored plus one, as for bodies; destroyBody uses it to find the slots of attached
        // joints.
        jd.userData.pointer = static_cast<uintptr_t>(j) + 1;
        js->joint = st->world->CreateJoint(&jd);
    };
    if (!s.defer(make)) make();
    return Joint(state_, j + 1, gen);
}

ListenerId World::addPreCollisionListener(DisplayObject& obj, PreCollisionListener fn) {
    WorldState& s = *state_;
    ListenerEntry e;
    e.id = s.nextListener++;
    e.object = obj.ref();
    e.objectPtr = &obj;
    e.fn = std::make_shared<const PreCollisionListener>(std::move(fn));
    const ListenerId id = e.id;
    auto& list = s.listeners[&obj];
    // A listener left by an earlier object at the same address is dropped here.
    std::erase_if(list, [&](const ListenerEntry& old) {
        const bool stale = old.object.get() != &obj;
        // Nothing is erased during a dispatch, whose indices would shift. Stale entries then stay
        // until later and are skipped by dispatch's object check.
        if (stale && s.dispatching == 0) s.listenerOwner.erase(old.id);
        return stale && s.dispatching == 0;
    });
    list.push_back(std::move(e));
    // Lets removal by id find the right list without searching the others.
    s.listenerOwner[id] = &obj;
    return id;
}

void World::removePreCollisionListener(ListenerId id) {
    auto owner = state_->listenerOwner.find(id);
    if (owner == state_->listenerOwner.end()) return;
    for (auto& e : state_->listeners[owner->second])
        if (e.id == id) e.alive = false;
    state_->listenersDirty = true;
}

void World::removePreCollisionListeners(const DisplayObject& obj) {
    auto it = state_->listeners.find(&obj);
    if (it == state_->listeners.end()) return;
    for (auto& e : it->second) e.alive = false;
    state_->listenersDirty = true;
}

std::size_t World::bodyCount() const {
    std::size_t n = 0;
    for (std::uint32_t i = 0; i < state_->bodies.size(); ++i)
        if (state_->bodies[i].active && !state_->bodies[i].dying) ++n;
    return n;
}

const b2World& World::box2d() const { return *state_->world; }

std::size_t World::jointCount() const {
    std::size_t n = 0;
    for (std::uint32_t j = 0; j < state_->joints.size(); ++j)
        if (state_->joints[j].active && !state_->joints[j].dying) ++n;
    return n;
}

}  // namespace eng::physics
