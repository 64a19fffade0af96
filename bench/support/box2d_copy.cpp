#include "support/box2d_copy.h"

namespace bench_support {

BareCopy::BareCopy(const b2World& from) : world_(std::make_unique<b2World>(from.GetGravity())) {
    b2World* to = world_.get();
    to->SetAllowSleeping(from.GetAllowSleeping());
    to->SetContinuousPhysics(from.GetContinuousPhysics());
    to->SetContactListener(this);
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef d;
        d.type = b->GetType();
        d.position = b->GetPosition();
        d.angle = b->GetAngle();
        d.linearVelocity = b->GetLinearVelocity();
        d.angularVelocity = b->GetAngularVelocity();
        d.linearDamping = b->GetLinearDamping();
        d.angularDamping = b->GetAngularDamping();
        d.allowSleep = b->IsSleepingAllowed();
        d.awake = b->IsAwake();
        d.fixedRotation = b->IsFixedRotation();
        d.bullet = b->IsBullet();
        d.enabled = b->IsEnabled();
        d.gravityScale = b->GetGravityScale();
        b2Body* c = to->CreateBody(&d);
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            const auto index = static_cast<std::uint32_t>(fixtureIndex_.size() + 1);
            fd.userData.pointer = index;
            fixtureIndex_[f] = index;
            fixtures_.emplace_back(f, c->CreateFixture(&fd));
        }
        // Mass as Box2D computed it (fixtures recompute it; keep the original exactly).
        b2MassData m;
        b->GetMassData(&m);
        if (d.type == b2_dynamicBody) c->SetMassData(&m);
        copies[b] = c;
        bodies_.emplace_back(b, c);
    }
    for (const b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        ++joints_;
        if (j->GetType() != b2JointType::e_weldJoint) continue;
        auto* w = static_cast<b2WeldJoint*>(const_cast<b2Joint*>(j));
        b2WeldJointDef jd;
        jd.bodyA = copies[w->GetBodyA()];
        jd.bodyB = copies[w->GetBodyB()];
        jd.localAnchorA = w->GetLocalAnchorA();
        jd.localAnchorB = w->GetLocalAnchorB();
        jd.referenceAngle = w->GetReferenceAngle();
        jd.stiffness = w->GetStiffness();
        jd.damping = w->GetDamping();
        jd.collideConnected = w->GetCollideConnected();
        to->CreateJoint(&jd);
    }
}

bool BareCopy::follow(const b2World& from) {
    if (from.GetBodyCount() != static_cast<int>(bodies_.size()) || from.GetJointCount() != joints_) return false;
    std::size_t i = 0;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext(), ++i)
        if (bodies_[i].first != b) return false;
    for (auto& [b, c] : bodies_) {
        if (c->GetType() != b->GetType()) c->SetType(b->GetType());
        if (c->IsEnabled() != b->IsEnabled()) c->SetEnabled(b->IsEnabled());
        if (c->GetGravityScale() != b->GetGravityScale()) c->SetGravityScale(b->GetGravityScale());
        if (c->IsBullet() != b->IsBullet()) c->SetBullet(b->IsBullet());

        // A body put to sleep loses its velocities, so sleep comes before them.
        if (c->IsAwake() != b->IsAwake()) c->SetAwake(b->IsAwake());
        const b2Vec2 p = b->GetPosition();
        if (c->GetPosition() != p || c->GetAngle() != b->GetAngle()) c->SetTransform(p, b->GetAngle());
        if (c->GetLinearVelocity() != b->GetLinearVelocity()) c->SetLinearVelocity(b->GetLinearVelocity());
        if (c->GetAngularVelocity() != b->GetAngularVelocity()) c->SetAngularVelocity(b->GetAngularVelocity());
    }
    for (auto& [f, cf] : fixtures_) {
        if (cf->IsSensor() != f->IsSensor()) cf->SetSensor(f->IsSensor());
        const b2Filter& want = f->GetFilterData();
        const b2Filter& has = cf->GetFilterData();
        if (has.categoryBits != want.categoryBits || has.maskBits != want.maskBits || has.groupIndex != want.groupIndex)
            cf->SetFilterData(want);
    }
    // A touching contact the listener left off in the last step. (Box2D itself also turns
    // off a contact whose continuous-collision check found it apart; those do not touch.)
    turnedOff_.clear();
    for (const b2Contact* c = from.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->IsEnabled()) continue;
        const auto a = fixtureIndex_.find(c->GetFixtureA()), b = fixtureIndex_.find(c->GetFixtureB());
        if (a != fixtureIndex_.end() && b != fixtureIndex_.end()) turnedOff_.insert(pair(a->second, b->second));
    }
    return true;
}

void BareCopy::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (turnedOff_.empty()) return;
    if (turnedOff_.count(pair(contact->GetFixtureA()->GetUserData().pointer, contact->GetFixtureB()->GetUserData().pointer)))
        contact->SetEnabled(false);
}

}  // namespace bench_support
