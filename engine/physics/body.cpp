#include "physics/body.h"

#include <cmath>
#include <functional>

#include "physics/contact.h"
#include "physics/world_state.h"

namespace eng::physics {

namespace {

// Box2D works in radians: multiplying by this gives degrees, dividing by it gives radians, so 180
// / kDegrees is kPi.
constexpr double kDegrees = 180.0 / kPi;

struct Resolved {
    WorldState* world = nullptr;
    BodySlot* slot = nullptr;
    explicit operator bool() const { return slot != nullptr; }
    b2Body* body() const { return slot ? slot->body : nullptr; }
};

/// The handle's slot, while its world exists and the body lives. Nothing a caller here
/// does with it ends the world (remove() holds a share of the world while it works).
[[gnu::always_inline]] inline Resolved resolve(const std::weak_ptr<WorldState>& w, WorldState* state,
                                              std::uint32_t index, std::uint32_t generation) {
    Resolved r;
    if (w.expired()) return r;
    BodySlot* s = state->slot(index, generation);
    if (s && !s->dying) {
        r.world = state;
        r.slot = s;
    }
    return r;
}

/// A value read from the Box2D body, or `none` when the handle reaches no body.
template <class T, class Get>
T read(const std::weak_ptr<WorldState>& w, WorldState* state, std::uint32_t index, std::uint32_t generation, T none,
       Get get) {
    auto r = resolve(w, state, index, generation);
    return r && r.body() ? get(*r.world, *r.body()) : none;
}

/// Changes the Box2D body now, or right after the step when the world is stepping.
template <class Set>
void change(const std::weak_ptr<WorldState>& w, WorldState* state, std::uint32_t index, std::uint32_t generation,
            Set set) {
    auto r = resolve(w, state, index, generation);
    if (!r) return;
    if (r.world->locked) {
        r.world->deferred.push_back(
            [w, state, index, generation, set] { change(w, state, index, generation, set); });
        return;
    }
    if (b2Body* b = r.body()) set(*r.world, *r.slot, *b);
}

}  // namespace

bool Body::valid() const { return static_cast<bool>(resolve(world_, state_, index_, generation_)); }

bool Body::sameWorld(const Body& o) const {
    // Two weak pointers share an owner when neither orders before the other. This needs no lock,
    // so it still answers after the world is gone, and two default handles compare as the same
    // world.
    return !world_.owner_before(o.world_) && !o.world_.owner_before(world_);
}

bool Body::isActive() const {
    auto r = resolve(world_, state_, index_, generation_);
    return r && r.slot->wantActive;
}

void Body::setActive(bool active) {
    auto r = resolve(world_, state_, index_, generation_);
    if (r) r.slot->wantActive = active;
    change(world_, state_, index_, generation_, [active](WorldState&, BodySlot&, b2Body& b) { b.SetEnabled(active); });
}

BodyType Body::type() const {
    auto r = resolve(world_, state_, index_, generation_);
    return r ? r.slot->type : BodyType::Static;
}

Ref<DisplayObject> Body::object() const {
    auto r = resolve(world_, state_, index_, generation_);
    return r ? r.slot->object : Ref<DisplayObject>();
}

bool Body::isWorldRunning() const {
    auto r = resolve(world_, state_, index_, generation_);
    return r && r.world->run == WorldState::Run::Running;
}

void Body::remove() {
    // The body's object may hold what ends the world when it goes: a share is held.
    const std::shared_ptr<WorldState> keep = world_.lock();
    auto r = resolve(world_, state_, index_, generation_);
    if (r) r.world->destroyBody(index_ - 1);
}

void Body::applyForce(double fx, double fy, double atX, double atY) {
    change(world_, state_, index_, generation_, [fx, fy, atX, atY](WorldState& w, BodySlot& s, b2Body& b) {
        w.pullFromObject(s);
        // A one-step force delivers its pulse of momentum during the coming step.
        const b2Vec2 j(float(fx * w.forcePulse), float(fy * w.forcePulse));
        s.pulse += j;
        s.pulseAngular += b2Cross(w.toMetres(atX, atY) - b.GetWorldCenter(), j);
        w.pulsed.push_back(&s);
    });
}

void Body::applyForce(double fx, double fy) {
    change(world_, state_, index_, generation_, [fx, fy](WorldState& w, BodySlot& s, b2Body&) {
        w.pullFromObject(s);
        s.pulse += b2Vec2(float(fx * w.forcePulse), float(fy * w.forcePulse));
        w.pulsed.push_back(&s);
    });
}

void Body::applyLinearImpulse(double ix, double iy, double atX, double atY) {
    change(world_, state_, index_, generation_, [ix, iy, atX, atY](WorldState& w, BodySlot& s, b2Body& b) {
        w.pullFromObject(s);
        b.ApplyLinearImpulse(b2Vec2(float(ix * w.impulseUnit), float(iy * w.impulseUnit)), w.toMetres(atX, atY), true);
    });
}

void Body::applyLinearImpulse(double ix, double iy) {
    change(world_, state_, index_, generation_, [ix, iy](WorldState& w, BodySlot&, b2Body& b) {
        b.ApplyLinearImpulseToCenter(b2Vec2(float(ix * w.impulseUnit), float(iy * w.impulseUnit)), true);
    });
}

bool Body::hasPendingPush() const {
    auto r = resolve(world_, state_, index_, generation_);
    if (!r) return false;
    const BodySlot& s = *r.slot;
    return s.pulse.x != 0 || s.pulse.y != 0 || s.pulseAngular != 0;
}

Vec2 Body::linearVelocity() const {
    return read(world_, state_, index_, generation_, Vec2{},
                [](WorldState& w, b2Body& b) { return w.toUnits(b.GetLinearVelocity()); });
}

void Body::setLinearVelocity(double vx, double vy) {
    change(world_, state_, index_, generation_,
           [vx, vy](WorldState& w, BodySlot&, b2Body& b) { b.SetLinearVelocity(w.toMetres(vx, vy)); });
}

double Body::angularVelocity() const {
    return read(world_, state_, index_, generation_, 0.0,
                [](WorldState&, b2Body& b) { return double(b.GetAngularVelocity()) * kDegrees; });
}

void Body::setAngularVelocity(double dps) {
    change(world_, state_, index_, generation_,
           [dps](WorldState&, BodySlot&, b2Body& b) { b.SetAngularVelocity(float(dps / kDegrees)); });
}

double Body::linearDamping() const {
    return read(world_, state_, index_, generation_, 0.0, [](WorldState&, b2Body& b) { return double(b.GetLinearDamping()); });
}

void Body::setLinearDamping(double d) {
    change(world_, state_, index_, generation_, [d](WorldState&, BodySlot&, b2Body& b) { b.SetLinearDamping(float(d)); });
}

double Body::angularDamping() const {
    return read(world_, state_, index_, generation_, 0.0, [](WorldState&, b2Body& b) { return double(b.GetAngularDamping()); });
}

void Body::setAngularDamping(double d) {
    change(world_, state_, index_, generation_, [d](WorldState&, BodySlot&, b2Body& b) { b.SetAngularDamping(float(d)); });
}

bool Body::isBullet() const {
    return read(world_, state_, index_, generation_, false, [](WorldState&, b2Body& b) { return b.IsBullet(); });
}

void Body::setBullet(bool bullet) {
    change(world_, state_, index_, generation_, [bullet](WorldState&, BodySlot&, b2Body& b) { b.SetBullet(bullet); });
}

bool Body::isSensor() const {
    auto r = resolve(world_, state_, index_, generation_);
    return r && r.slot->sensor;
}

void Body::setSensor(bool sensor) {
    // The flag counts at once: the world disables this body's remaining contacts of the
    // step and sends no more callbacks for them; the fixtures change after the step.
    if (auto r = resolve(world_, state_, index_, generation_)) r.slot->sensor = sensor;
    change(world_, state_, index_, generation_, [sensor](WorldState&, BodySlot&, b2Body& b) {
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) f->SetSensor(sensor);
    });
}

bool Body::isAwake() const {
    return read(world_, state_, index_, generation_, false, [](WorldState&, b2Body& b) { return b.IsAwake(); });
}

void Body::setAwake(bool awake) {
    change(world_, state_, index_, generation_, [awake](WorldState&, BodySlot&, b2Body& b) { b.SetAwake(awake); });
}

bool Body::isFixedRotation() const {
    return read(world_, state_, index_, generation_, false, [](WorldState&, b2Body& b) { return b.IsFixedRotation(); });
}

void Body::setFixedRotation(bool fixed) {
    change(world_, state_, index_, generation_, [fixed](WorldState&, BodySlot&, b2Body& b) { b.SetFixedRotation(fixed); });
}

double Body::mass() const {
    return read(world_, state_, index_, generation_, 0.0, [](WorldState&, b2Body& b) { return double(b.GetMass()); });
}

Vec2 Body::position() const {
    auto r = resolve(world_, state_, index_, generation_);
    if (!r || !r.body()) return {};
    r.world->pullFromObject(*r.slot);
    return r.world->toUnits(r.body()->GetPosition());
}

double Body::rotation() const {
    auto r = resolve(world_, state_, index_, generation_);
    if (!r || !r.body()) return 0;
    r.world->pullFromObject(*r.slot);
    return double(r.body()->GetAngle()) * kDegrees;
}

// ---- Joint ------------------------------------------------------------------------------

bool Joint::valid() const {
    auto w = world_.lock();
    if (!w) return false;
    const JointSlot* s = w->joints.find(index_, generation_);
    return s && !s->dying;
}

void Joint::remove() {
    auto w = world_.lock();
    if (!w) return;
    const JointSlot* s = w->joints.find(index_, generation_);
    // The dying test keeps a second remove in the same step from queueing another destruction.
    if (s && !s->dying) w->destroyJoint(index_ - 1);
}

// ---- Contact ----------------------------------------------------------------------------

void Contact::disable() {
    // Acts directly, not through the deferred list: Box2D reads the flag as soon as the pre-solve
    // callback returns, so a queued change would come too late.
    if (c_) c_->SetEnabled(false);
}

bool Contact::isEnabled() const { return c_ && c_->IsEnabled(); }

}  // namespace eng::physics
