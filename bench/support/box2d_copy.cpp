/*
 * Rebuilds a world by reading it through Box2D's getters and feeding the values into fresh
 * definitions. Bodies with their fixtures come first, and a map from each source body to its copy
 * then lets the weld joints be attached to the right pair. The source is only read, and the caller
 * owns the result.
 */
#include "support/box2d_copy.h"

#include <unordered_map>

namespace bench_support {

std::unique_ptr<b2World> copyWorld(const b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    to->SetAllowSleeping(from.GetAllowSleeping());
    to->SetContinuousPhysics(from.GetContinuousPhysics());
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
            // CreateFixture clones the shape, so the source fixture's pointer can be lent here
            // without the two worlds sharing it.
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            c->CreateFixture(&fd);
        }
        // Mass as Box2D computed it (fixtures recompute it; keep the original exactly).
        b2MassData m;
        b->GetMassData(&m);
        // SetMassData has an effect on dynamic bodies only. It must come after the last
        // CreateFixture, since adding a fixture with density recomputes the mass.
        if (d.type == b2_dynamicBody) c->SetMassData(&m);
        copies[b] = c;
    }
    for (const b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != b2JointType::e_weldJoint) continue;
        // The const_cast is there because b2Joint's GetBodyA and GetBodyB are not const members;
        // the joint is still only read.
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
    return to;
}

}  // namespace bench_support
