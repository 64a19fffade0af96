#include "physics/body.h"

#include <cmath>
#include <functional>

#include "physics/contact.h"
#include "physics/world_state.h"

namespace eng::physics {

namespace {

constexpr double kDegrees = 180.0 / kPi;

struct Resolved {
    std::shared_ptr<WorldState> world;
    BodySlot* slot = nullptr;
    explicit operator bool() const { return slot != nullptr; }
    b2Body* body() const { return slot ? slot->body : nullptr; }
};

Resolved resolve(const std::weak_ptr<WorldState>& w, std::uint32_t index, std::uint32_t generation) {
    Resolved r;
    r.world = w.lock();
    if (!r.world) return r;
    BodySlot* s = r.world->slot(index, generation);
    if (s && !s->dying) r.slot = s;
    return r;
}

/// Queues a change while the world steps; it runs right after the step.
bool queued(const Resolved& r, std::function<void()> again) {
    if (!r.world->locked) return false;
    r.world->deferred.push_back(std::move(again));
    return true;
}

}  // namespace

bool Body::valid() const { return static_cast<bool>(resolve(world_, index_, generation_)); }

bool Body::sameWorld(const Body& o) const {
    return !world_.owner_before(o.world_) && !o.world_.owner_before(world_);
}

bool Body::isActive() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.slot->wantActive;
}

void Body::setActive(bool active) {
    auto r = resolve(world_, index_, generation_);
    if (!r) return;
    r.slot->wantActive = active;
    if (queued(r, [self = *this, active]() mutable { self.setActive(active); })) return;
    if (b2Body* b = r.body()) b->SetEnabled(active);
}

BodyType Body::type() const {
    auto r = resolve(world_, index_, generation_);
    return r ? r.slot->type : BodyType::Static;
}

Ref<DisplayObject> Body::object() const {
    auto r = resolve(world_, index_, generation_);
    return r ? r.slot->object : Ref<DisplayObject>();
}

bool Body::isWorldRunning() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.world->run == WorldState::Run::Running;
}

void Body::remove() {
    auto r = resolve(world_, index_, generation_);
    if (r) r.world->destroyBody(index_ - 1);
}

void Body::applyForce(double fx, double fy, double atX, double atY) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, fx, fy, atX, atY]() mutable { self.applyForce(fx, fy, atX, atY); })) return;
    b2Body* b = r.body();
    if (!b) return;
    r.world->pullFromObject(*r.slot);
    // A one-step force delivers its pulse of momentum during the coming step.
    const b2Vec2 j(float(fx * r.world->forcePulse), float(fy * r.world->forcePulse));
    const b2Vec2 arm = r.world->toMetres(atX, atY) - b->GetWorldCenter();
    r.slot->pulse += j;
    r.slot->pulseAngular += b2Cross(arm, j);
}

void Body::applyForce(double fx, double fy) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, fx, fy]() mutable { self.applyForce(fx, fy); }) || !r.body()) return;
    const Vec2 c = r.world->toUnits(r.body()->GetWorldCenter());
    applyForce(fx, fy, c.x, c.y);
}

void Body::applyLinearImpulse(double ix, double iy, double atX, double atY) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, ix, iy, atX, atY]() mutable { self.applyLinearImpulse(ix, iy, atX, atY); })) return;
    b2Body* b = r.body();
    if (!b) return;
    r.world->pullFromObject(*r.slot);
    const b2Vec2 j(float(ix * r.world->impulseUnit), float(iy * r.world->impulseUnit));
    b->ApplyLinearImpulse(j, r.world->toMetres(atX, atY), true);
}

void Body::applyLinearImpulse(double ix, double iy) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, ix, iy]() mutable { self.applyLinearImpulse(ix, iy); }) || !r.body()) return;
    const Vec2 c = r.world->toUnits(r.body()->GetWorldCenter());
    applyLinearImpulse(ix, iy, c.x, c.y);
}

Vec2 Body::linearVelocity() const {
    auto r = resolve(world_, index_, generation_);
    if (!r || !r.body()) return {};
    return r.world->toUnits(r.body()->GetLinearVelocity());
}

void Body::setLinearVelocity(double vx, double vy) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, vx, vy]() mutable { self.setLinearVelocity(vx, vy); })) return;
    if (b2Body* b = r.body()) b->SetLinearVelocity(r.world->toMetres(vx, vy));
}

double Body::angularVelocity() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.body() ? double(r.body()->GetAngularVelocity()) * kDegrees : 0;
}

void Body::setAngularVelocity(double dps) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, dps]() mutable { self.setAngularVelocity(dps); })) return;
    if (b2Body* b = r.body()) b->SetAngularVelocity(float(dps / kDegrees));
}

double Body::linearDamping() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.body() ? double(r.body()->GetLinearDamping()) : 0;
}

void Body::setLinearDamping(double d) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, d]() mutable { self.setLinearDamping(d); })) return;
    if (b2Body* b = r.body()) b->SetLinearDamping(float(d));
}

double Body::angularDamping() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.body() ? double(r.body()->GetAngularDamping()) : 0;
}

void Body::setAngularDamping(double d) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, d]() mutable { self.setAngularDamping(d); })) return;
    if (b2Body* b = r.body()) b->SetAngularDamping(float(d));
}

bool Body::isBullet() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.body() && r.body()->IsBullet();
}

void Body::setBullet(bool bullet) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, bullet]() mutable { self.setBullet(bullet); })) return;
    if (b2Body* b = r.body()) b->SetBullet(bullet);
}

bool Body::isSensor() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.slot->sensor;
}

void Body::setSensor(bool sensor) {
    auto r = resolve(world_, index_, generation_);
    if (!r) return;
    // The flag counts at once: the world disables this body's remaining contacts of the
    // step and sends no more callbacks for them; the fixtures change after the step.
    r.slot->sensor = sensor;
    if (queued(r, [self = *this, sensor]() mutable { self.setSensor(sensor); })) return;
    if (b2Body* b = r.body())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(sensor);
}

bool Body::isAwake() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.body() && r.body()->IsAwake();
}

void Body::setAwake(bool awake) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, awake]() mutable { self.setAwake(awake); })) return;
    if (b2Body* b = r.body()) b->SetAwake(awake);
}

bool Body::isFixedRotation() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.body() && r.body()->IsFixedRotation();
}

void Body::setFixedRotation(bool fixed) {
    auto r = resolve(world_, index_, generation_);
    if (!r || queued(r, [self = *this, fixed]() mutable { self.setFixedRotation(fixed); })) return;
    if (b2Body* b = r.body()) b->SetFixedRotation(fixed);
}

double Body::mass() const {
    auto r = resolve(world_, index_, generation_);
    return r && r.body() ? double(r.body()->GetMass()) : 0;
}

Vec2 Body::position() const {
    auto r = resolve(world_, index_, generation_);
    if (!r || !r.body()) return {};
    r.world->pullFromObject(*r.slot);
    return r.world->toUnits(r.body()->GetPosition());
}

double Body::rotation() const {
    auto r = resolve(world_, index_, generation_);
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
    if (s && !s->dying) w->destroyJoint(index_ - 1);
}

// ---- Contact ----------------------------------------------------------------------------

void Contact::disable() {
    if (c_) c_->SetEnabled(false);
}

bool Contact::isEnabled() const { return c_ && c_->IsEnabled(); }

}  // namespace eng::physics
