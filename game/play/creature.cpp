// Zub's control: the touch handler (aim, move, launch), perching, the puff of smoke, the
// portal push, the power orbs and the follower that keeps ring, trail, orb box and alert
// in place every frame.
//
// Positions are compared in the level's frame (Zub's parent), so a finger in content
// coordinates is first taken into that frame: aiming stays right wherever the resize
// handling or overscan has put the scene.
#include <cmath>

#include "core/engine.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "play/angle.h"
#include "play/play_scene.h"

namespace zub {

namespace {

constexpr double kLongDrag = 480, kVeryLongDrag = 700;
constexpr double kLongFactor = 0.65, kVeryLongFactor = 0.43;
constexpr double kBlueFactor = 0.1;
constexpr double kRingAimAlpha = 0.8;
constexpr double kAimLineWidth = 15;
constexpr double kAimLineAlpha = 50.0 / 255.0;
constexpr double kPerchDelayMs = 10;
constexpr double kOrbBoxAwayMs = 200;
constexpr double kSmokeMs = 650;
/// Under this many seconds left, the alert shows beside a resting Zub.
constexpr double kLowTimeSeconds = 10;


eng::Vec2 fingerIn(const eng::DisplayObject& frame, const eng::TouchEvent& e) {
    if (const eng::Group* p = frame.parent()) return p->contentToLocal(e.x, e.y);
    return {e.x, e.y};
}

}  // namespace

eng::Vec2 PlayScene::levelToGroup(double x, double y, const eng::Group& g) const {
    if (eng::level::Node* z = zub.node.get(); z && z->parent()) return z->parent()->localToAncestor(g, x, y);
    return g.contentToLocal(x, y);
}

void PlayScene::attachTouch() {
    zub.node->touchListener = [this](eng::TouchEvent& e) { return touch(e); };
}

void PlayScene::detachTouch() { zub.node->touchListener = nullptr; }

bool PlayScene::touch(eng::TouchEvent& e) {
    eng::level::Node* z = zub.node.get();
    if (!z) return true;
    // The drag hint has done its work once the player touches Zub while it shows.
    if (eng::level::Node* hint = demo.get(); hint && hint->isVisible) {
        hint->isVisible = false;
        if (databox().has("M2")) databox().set("isHelpShown", true);
    }
    zub.hideOrbBox(rules_.offscreen);
    if (rules_.weldOffAtEveryTouch) zub.removeWeld();
    // The body goes, and its weld with it.
    zub.removeBody(world_);
    state.lastPerch.reset();

    const bool focused = eng::engine().touch.focus(e.id) == z;
    switch (e.phase) {
        case eng::Phase::Began: aimStart(e); break;
        case eng::Phase::Moved:
            if (focused) aimMove(e);
            break;
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            if (focused) launch(e);
            break;
    }
    state.isLaunched = true;
    return true;
}

void PlayScene::aimStart(eng::TouchEvent& e) {
    eng::engine().touch.setFocus(zub.node.get(), e.id);
    // A line left by an earlier touch (another finger) would stay on screen: it goes.
    if (eng::Line* line = myLine_.get()) line->removeSelf();
    myLine_.reset();
    aimGauge_.hide();
    const char* anim = state.hasBluePower ? "shoot-B" : state.hasRedPower ? "shoot-R" : state.hasYellowPower ? "shoot-Y" : "shoot";
    zub.node->setSequence(anim);
    zub.node->restart();
}

void PlayScene::aimMove(eng::TouchEvent& e) {
    eng::level::Node& z = *zub.node;
    NodeRef ring = zub.MFblueRing;
    ring->isVisible = true;
    // The aim line, above the scene.
    if (eng::Line* old = myLine_.get()) old->removeSelf();
    const eng::Vec2 from = levelToGroup(z.x, z.y, view());
    const eng::Vec2 to = view().contentToLocal(e.x, e.y);
    myLine_ = eng::newLine(&view(), from.x, from.y, to.x, to.y);
    myLine_->name = "myLine";
    myLine_->strokeColor = eng::Color{1, 1, 1, static_cast<float>(kAimLineAlpha)};
    myLine_->strokeWidth = kAimLineWidth;
    // The ring at the finger. Its perching tweens would pull it back, so they end.
    if (eng::level::Node* r = ring.get()) {
        eng::engine().tweens.cancelTarget(r);
        const eng::Vec2 at = fingerIn(*r, e);
        r->setPosition(at.x, at.y);
        r->setScale(rules_.ringAimScale);
        r->alpha = kRingAimAlpha;
    }
    const eng::Vec2 finger = fingerIn(z, e);
    z.rotation = angleBetween(z.x, z.y, finger.x, finger.y);
    // The strength cue: the push this release would give (the blue impulse scales the
    // whole drag, like a plain launch).
    aimGauge_.show(view(), from, to, state.hasBluePower ? 1.0 : dragFactor(finger.y - z.y));
    flightSettings_ = true;
    zub.hideAlert();
}

void PlayScene::launch(eng::TouchEvent& e) {
    eng::level::Node& z = *zub.node;
    // Zub lets go of its perch and of the finger; the ring fades out with the release.
    zub.removeWeld();
    eng::engine().touch.setFocus(nullptr, e.id);
    if (eng::level::Node* ring = zub.MFblueRing.get()) {
        ring->isVisible = false;
        eng::TweenDef fade;
        fade.to.alpha = 0;
        fade.time = 200;
        fade.owner = owner();
        eng::engine().tweens.to(zub.MFblueRing, fade);
    }
    if (eng::Line* line = myLine_.get()) line->removeSelf();
    myLine_.reset();
    aimGauge_.hide();
    ++launches_;
    addLaunchBody();
    sounds().play(state.isFirstLaunch ? "first_launch" : "launch");
    state.isFirstLaunch = false;
    // Toward the finger, by the drag vector.
    const eng::Vec2 finger = fingerIn(z, e);
    const double dx = finger.x - z.x, dy = finger.y - z.y;
    if (state.hasBluePower) {
        applyImpulse(kBlueFactor * dx, kBlueFactor * dy);
    } else {
        const double k = dragFactor(dy);
        applyForce(k * dx, k * dy);
    }
    // In flight Zub takes no touch; the launch is kept as made (for the hints) and its
    // point is where the watch sends a Zub that lies still back to.
    detachTouch();
    launches.push_back({z.parent() ? z.parent()->localToContent(z.x, z.y) : eng::Vec2{z.x, z.y}, {e.x, e.y},
                        std::move(orbsTapped_)});
    orbsTapped_.clear();
    state.hasLaunchPoint = true;
    state.launchX = z.x;
    state.launchY = z.y;
    if (zub.trail) zub.trail->start();
    flightPath_.start(view());
    // Every launch spends a jump marker, the last one gathered first.
    if (!jumpObject.empty()) {
        if (eng::level::Node* marker = jumpObject.back().get()) marker->removeSelf();
        jumpObject.pop_back();
    }
    if (rules_.printJumpCount) eng::print(" #jumpObject = " + std::to_string(jumpObject.size()));
}

double PlayScene::dragFactor(double dy) const {
    if (!rules_.longLaunchFactors || std::abs(dy) <= kLongDrag) return 1;
    return std::abs(dy) > kVeryLongDrag ? kVeryLongFactor : kLongFactor;
}

void PlayScene::addLaunchBody() { zub.addBody(world_, flightSettings_); }

void PlayScene::applyForce(double fx, double fy) { zub.push(world_, {Push::Kind::Force, fx, fy}); }

void PlayScene::applyImpulse(double ix, double iy) { zub.push(world_, {Push::Kind::Impulse, ix, iy}); }

void PlayScene::reset(const NodeRef& perch, double x) {
    // Any contact that perches ends the trail and a pending send back; only a new perch
    // goes on: the flight's record and the powers end with the flight.
    state.isSendBackPending = false;
    if (zub.trail) zub.trail->stop();
    if (!perch || perch == state.lastPerch) return;
    flightPath_.stop();
    state.hasBluePower = state.hasRedPower = state.hasYellowPower = false;
    // Zub is put on the perch and welded 10 ms later, out of the contact callback. On a
    // room's portal base Zub stands where the exit was.
    NodeRef standOn = perch;
    const std::string& name = perch->uniqueName();
    if (rules_.portal == PortalKind::OntoBase && (name == "portalExitBase1" || name == "portalExitBase2") &&
        state.currentPortalExit)
        standOn = state.currentPortalExit;
    after(kPerchDelayMs, [this, perch, standOn, x] {
        if (!zub.node || !perch || !standOn) return;
        zub.perch(world_, *perch, *standOn, x);
        smokeShow();
    });
    // From now on Zub rests here and takes the next drag.
    state.isLaunched = false;
    attachTouch();
    state.lastPerch = perch;
}

void PlayScene::smokeShow() {
    eng::level::Node* z = zub.node.get();
    if (!z) return;
    eng::Engine& eng = eng::engine();
    const eng::Vec2 at = levelToGroup(z->x, z->y, view());
    auto smoke = eng::newImage(&view(), "images/MFSmoke.png", at.x, at.y, 112, 108.8);
    eng::TweenDef turn;
    turn.to.rotation = 180;
    turn.time = 400;
    turn.owner = owner();
    eng.tweens.to(smoke, turn);
    zub.MFblueRing->isVisible = false;
    const eng::Vec2 moves[] = {{100, -50}, {100, 50}, {-100, -50}, {-100, 50}};
    std::vector<eng::Ref<eng::Circle>> puffs;
    for (const eng::Vec2& m : moves) {
        auto c = eng::newCircle(&view(), at.x, at.y, 8);
        c->fill = eng::Paint::solid(1, 1, 1);
        eng::TweenDef out;
        out.to.x = at.x + m.x;
        out.to.y = at.y + m.y;
        out.to.alpha = 0;
        out.time = 600;
        out.easing = eng::Easing::InOutExpo;
        out.owner = owner();
        eng.tweens.to(c, out);
        puffs.push_back(c);
    }
    // A launch since the puff began took the ring with it: it stays hidden.
    after(kSmokeMs, [this, smoke, puffs, launches = launches_] {
        if (eng::Image* s = smoke.get()) s->removeSelf();
        if (eng::level::Node* ring = zub.MFblueRing.get(); ring && launches == launches_) {
            ring->isVisible = true;
            eng::TweenDef back;
            back.to.alpha = 1;
            back.to.xScale = back.to.yScale = 2;
            back.time = 500;
            back.owner = owner();
            eng::engine().tweens.to(zub.MFblueRing, back);
        }
        for (const auto& c : puffs)
            if (eng::Circle* p = c.get()) p->removeSelf();
    });
}

void PlayScene::portalBoost(const NodeRef& exit, const std::string& direction) {
    after(kPerchDelayMs, [this, exit, direction] {
        if (zub.node && exit) zub.leavePortal(world_, *exit, direction, flightSettings_);
    });
}

bool PlayScene::pickOrb(const NodeRef& orb, std::size_t orbIndex) {
    eng::level::Node* o = orb.get();
    if (!o) return true;
    const std::string& name = o->uniqueName();
    const char* anim = "wait-Y";
    if (name == "MFblueOrb") {
        state.hasBluePower = true;
        anim = "wait-B";
    } else if (name == "MFredOrb") {
        state.hasRedPower = true;
        anim = "wait-R";
    } else {
        state.hasYellowPower = true;
    }
    zub.node->setSequence(anim);
    zub.node->restart();
    orbsTapped_.push_back(o->parent() ? o->parent()->localToContent(o->x, o->y) : eng::Vec2{o->x, o->y});
    // The picked orb clears its own entry (whatever was picked before); the boss room keeps
    // the list it carried from level 24 unchanged.
    zub.removeOrb(*o);
    if (rules_.pickRecordsOrbLeft && orbIndex < orbLeft.size()) orbLeft[orbIndex] = 0;
    after(kOrbBoxAwayMs, [this] { zub.hideOrbBox(kOrbBoxOffscreen); });
    return true;
}

void PlayScene::startRotation() {
    if (eng::level::Node* big = MFbigRedRing.get()) big->rotation += 1;
    goalGlow_.follow(eng::engine().clock.frame());
    eng::level::Node* z = zub.nodeNow();
    if (!z) return;
    // The path records into the scene's view (where the launch started it).
    if (const eng::Group* into = flightPath_.recordingInto()) {
        const eng::Group* level = z->parent();
        flightPath_.follow(level ? level->localToAncestor(*into, z->x, z->y) : into->contentToLocal(z->x, z->y));
    }
    zub.follow(*z, state.isLaunched, clock.secondsLeft < kLowTimeSeconds);
}

}  // namespace zub
