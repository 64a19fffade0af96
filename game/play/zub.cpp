#include "play/zub.h"

#include <algorithm>

#include "base/context.h"
#include "play/play_log.h"

namespace zub {

namespace {

/// The flight settings of a launched body: the aim marks them on Zub.
constexpr double kLinearDamping = 0.5, kAngularDamping = 0.1;
/// The alert stands to the upper right of a resting Zub.
constexpr double kAlertDx = 35, kAlertDy = -80;
/// The ring turns this many degrees a frame.
constexpr double kRingTurn = 4;
/// The force out of a portal exit, by the way it faces.
constexpr double kPortalRight = 200, kPortalLeft = 350, kPortalUp = 500, kPortalDown = 200;

}  // namespace

void Zub::lookUp(eng::level::Level& level) {
    node = level.findByName("zub");
    MFblueRing = level.findByName("MFblueRing");
    nodeAt_.set(node.get());
    ringAt_.set(MFblueRing.get());
    orbObject.clear();
    SwampAlert = level.findByName("SwampAlert");
    tempJoint = {};
}

void Zub::makeTrail(TrailKind kind, eng::level::Level& level) {
    eng::Group* parent = node->parent() ? node->parent() : &level;
    // The trail takes Zub's own index, so Zub moves up one and is drawn over it: with Zub at 3,
    // the trail gets 3 and Zub 4. A negative index is raised to 0.
    trail = newTrail(kind, *parent, std::max(0, parent->indexOf(node.get())));
}

void Zub::addBody(eng::physics::World& world, bool flightSettings) {
    eng::physics::BodyDef def =
        eng::physics::BodyDef::circle(eng::physics::BodyType::Dynamic, kRadius, {kDensity, kFriction, kBounce});
    if (flightSettings) {
        def.linearDamping = kLinearDamping;
        def.angularDamping = kAngularDamping;
        def.isBullet = true;
    }
    world.addBody(*node, def);
}

void Zub::removeBody(eng::physics::World& world) {
    if (eng::physics::Body body = world.bodyOf(*node); body && body.isActive()) world.removeBody(*node);
}

void Zub::push(eng::physics::World& world, Push p) {
    // Logged before the body is touched. Zub needs a body by now, since the result of bodyOf is
    // used untested.
    if (PlayLog* log = playLog()) log->pushes.push_back(p);
    eng::physics::Body body = world.bodyOf(*node);
    if (p.kind == Push::Kind::Force) body.applyForce(p.x, p.y);
    else body.applyLinearImpulse(p.x, p.y);
}

void Zub::weldTo(eng::physics::World& world, eng::level::Node& perch) {
    // The anchor is Zub's present position, so Zub must be placed first. While a weld holds, a
    // call for another perch changes nothing.
    if (!tempJoint) tempJoint = world.newWeldJoint(*node, perch, node->x, node->y);
}

void Zub::perch(eng::physics::World& world, eng::level::Node& perch, const eng::level::Node& standOn, double x) {
    eng::level::Node& z = *node;
    z.setSequence("wait");
    z.rotation = 0;
    z.x = x;
    // y grows downwards and the full height is taken off: standOn at y 600 with height 40 puts Zub
    // at 600 - 40 - 30 = 530.
    z.y = standOn.y - standOn.height() - kPerchHeight;
    weldTo(world, perch);
    if (!orbObject.empty()) showOrbBox();
}

void Zub::leavePortal(eng::physics::World& world, const eng::level::Node& exit, const std::string& direction,
                      bool flightSettings) {
    // The active body goes before the node is moved, so the new one starts at the exit without the
    // old speed.
    removeBody(world);
    node->isVisible = false;
    node->setPosition(exit.x, exit.y);
    node->isVisible = true;
    addBody(world, flightSettings);
    // Each way out has its own strength.
    Push out{Push::Kind::Force, 0, kPortalDown};
    // "LEFT" gives (-350, 0) and "UP" gives (0, -500); an unmatched direction keeps the downward
    // (0, 200).
    if (direction == "RIGHT") out = {Push::Kind::Force, kPortalRight, 0};
    else if (direction == "LEFT") out = {Push::Kind::Force, -kPortalLeft, 0};
    else if (direction == "UP") out = {Push::Kind::Force, 0, -kPortalUp};
    push(world, out);
}

void Zub::removeWeld() {
    tempJoint.remove();
    // weldTo tests this handle, so it must be empty before the next perch can weld.
    tempJoint = {};
}

void Zub::hideOrbBox(double place) {
    NodeRef box = MFOrbBox;
    if (!box) return;
    box->setPosition(place, place);
    box->isVisible = false;
    for (const NodeRef& orb : orbObject) orb->isVisible = false;
}

void Zub::showOrbBox() {
    if (NodeRef box = MFOrbBox) box->isVisible = true;
    for (const NodeRef& orb : orbObject) orb->isVisible = true;
}

void Zub::placeOrbBoxAbove() {
    if (NodeRef box = MFOrbBox) box->setPosition(node->x, node->y - kOrbBoxAbove);
    showOrbBox();
}

void Zub::removeOrb(eng::level::Node& orb) {
    orb.touchListener = nullptr;
    // Found by address and dropped before the node goes, because showOrbBox and hideOrbBox use
    // each entry untested.
    std::erase_if(orbObject, [&orb](const NodeRef& r) { return r.get() == &orb; });
    orb.removeSelf();
}

void Zub::hideAlert() {
    if (NodeRef a = SwampAlert) a->isVisible = false;
}

void Zub::follow(eng::level::Node& z, bool launched, bool lowTime) {
    eng::level::Node* ring = ringAt_.get();
    if (ring) ring->rotation += kRingTurn;
    if (!launched) {
        if (ring) ring->setPosition(z.x, z.y);
        if (eng::level::Node* box = MFOrbBox.get()) box->setPosition(z.x, z.y - kOrbBoxAbove);
        if (eng::level::Node* alert = SwampAlert.get(); alert && lowTime) {
            alert->setPosition(z.x + kAlertDx, z.y + kAlertDy);
            alert->isVisible = true;
        }
    }
    // Last, so that the call ends the frame's follow (the pieces above are none of the trail's).
    if (trail) trail->follow(z.x, z.y);
}

void Zub::startFollower(std::function<void()> everyFrame) { follower = eachframe().add(std::move(everyFrame)); }

void Zub::stopFollower() {
    // The frame list is reached only while the context exists; the follower is released in both
    // cases.
    if (follower && hasContext()) eachframe().remove(follower);
    follower.reset();
}

void Zub::destroyTrail() {
    // Releasing the trail object alone would leave its display object in the parent group, so
    // destroy() comes first.
    if (trail) trail->destroy();
    trail.reset();
}

void Zub::removeRingAndOrbBox(bool orbBoxToo) {
    if (NodeRef ring = MFblueRing) ring->removeSelf();
    MFblueRing.reset();
    ringAt_.set(nullptr);
    if (orbBoxToo) {
        if (NodeRef box = MFOrbBox) box->removeSelf();
        MFOrbBox.reset();
    }
}

void Zub::removeAlert() {
    if (NodeRef a = SwampAlert) a->removeSelf();
    SwampAlert.reset();
}

void Zub::removeNode(eng::physics::World& world) {
    if (eng::level::Node* z = node.get()) {
        z->touchListener = nullptr;
        world.removePreCollisionListeners(*z);
        z->removeSelf();
    }
    node.reset();
    nodeAt_.set(nullptr);
}

}  // namespace zub
