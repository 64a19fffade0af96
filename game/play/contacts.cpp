// The contact rules: for each contact between Zub and another node, before the physics
// world resolves it, the first rule of the table whose whole condition holds decides what
// the contact means; of the other node's tags only the first is read. When no rule
// applies, Zub bounces off.
//
// "Pass" disables the contact for this step; "sensor" makes the other body a sensor for
// good; "perching" is reset(other, the contact point's x).
#include <cmath>

#include "core/engine.h"
#include "libs/chapters.h"
#include "libs/sounds.h"
#include "play/angle.h"
#include "play/play_scene.h"

namespace zub {

namespace {

constexpr double kUnderLineSlack = 10;      ///< how far under a blue perch's line Zub still lands
constexpr double kPerchBandTolerance = 0.2;  ///< the perching band reaches this far under Zub's radius

using eng::physics::PreCollisionEvent;

/// 0 to 3 for the four boost arrows, -1 for any other name.
int boostArrowIndex(const std::string& name) {
    static const char* const kArrows[] = {"CastleBoostArrow", "CastleBoostArrow1", "CastleBoostArrow2",
                                          "CastleBoostArrow3"};
    for (int i = 0; i < 4; ++i)
        if (name == kArrows[i]) return i;
    return -1;
}

/// 1 or 2 for "portalEntry1" / "portalEntry2", else 0.
int portalNumber(const std::string& name) {
    if (name == "portalEntry1") return 1;
    if (name == "portalEntry2") return 2;
    return 0;
}

double perchLine(const eng::level::Node& n) { return n.y - n.height(); }

void pass(PreCollisionEvent& e) { e.contact.disable(); }
void makeSensor(PreCollisionEvent& e) { e.otherBody.setSensor(true); }

}  // namespace

/// One contact as the rules see it.
struct Contact {
    PreCollisionEvent& e;
    eng::level::Node& other;
    const eng::level::Node& zub;
    const std::string& tag;   ///< the other node's first tag
    const std::string& name;  ///< the other node's name
    double line;              ///< the other node's perch line
};

struct PlayScene::ContactRule {
    const char* name;
    bool (*holds)(const PlayScene& scene, const Contact& c);
    void (*apply)(PlayScene& scene, Contact& c);
};

const std::vector<PlayScene::ContactRule>& PlayScene::contactRules() {
    using S = PlayScene;
    using C = Contact;
    static const std::vector<ContactRule> rules = {
        {"green orb", [](const S&, const C& c) { return c.tag == "GREEN"; },
         [](S& s, C& c) { s.takeGreen(c.e, c.other); }},
        {"red obstacle broken",
         [](const S& s, const C& c) { return c.tag == "RED" && s.state.hasRedPower && s.state.redBroken < 1; },
         [](S& s, C& c) {
             pass(c.e);
             makeSensor(c.e);
             c.other.removeSelf();
             ++s.state.redBroken;
         }},
        {"yellow obstacle passed",
         [](const S& s, const C& c) { return c.tag == "YELLOW" && s.state.hasYellowPower && s.state.yellowPassed < 1; },
         [](S& s, C& c) {
             pass(c.e);
             makeSensor(c.e);
             ++s.state.yellowPassed;
             if (c.name == "SwampGuard1" || c.name == "SwampGuard") c.other.removeSelf();
         }},
        {"blue platform", [](const S&, const C& c) { return c.tag == "BLUE"; },
         [](S& s, C& c) { s.blueContact(c.e, c.other); }},
        {"ground landing", [](const S&, const C& c) { return c.tag == "GROUND" && c.zub.y + Zub::kPerchHeight < c.line; },
         [](S& s, C& c) { s.reset(c.e.other.as<eng::level::Node>(), c.e.x); }},
        {"wooden post landing",
         [](const S& s, const C& c) { return c.tag == "WOODENPOST" && c.zub.y + s.rules_.woodenPostOffset < c.line; },
         [](S& s, C& c) { s.reset(c.e.other.as<eng::level::Node>(), c.e.x); }},
        {"death", [](const S& s, const C& c) { return c.tag == "DEAD" && !s.state.isLevelOver; },
         [](S& s, C& c) { s.death(c.e); }},
        {"portal entry", [](const S&, const C& c) { return portalNumber(c.name) != 0; },
         [](S& s, C& c) { s.enterPortal(c.e, c.other); }},
        {"gateway", [](const S& s, const C& c) { return c.name == "gateway" && !s.state.isLevelOver; },
         [](S& s, C& c) { s.handOver(c.e); }},
        {"boost arrow", [](const S&, const C& c) { return boostArrowIndex(c.name) >= 0; },
         [](S& s, C& c) { s.boostArrow(c.e, c.other); }},
        {"goal", [](const S& s, const C& c) { return c.tag == "GOAL" && !s.state.isLevelOver; },
         [](S& s, C& c) { s.goal(c.e); }},
    };
    return rules;
}

void PlayScene::preCollision(PreCollisionEvent& e) {
    eng::level::Node* other = eng::level::asNode(e.other);
    eng::level::Node* z = zub.node.get();
    if (!other || !z) return;
    Contact contact{e, *other, *z, other->firstTag(), other->uniqueName(), perchLine(*other)};
    for (const ContactRule& rule : contactRules()) {
        if (!rule.holds(*this, contact)) continue;
        rule.apply(*this, contact);
        return;
    }
}

void PlayScene::takeGreen(PreCollisionEvent& e, eng::level::Node& other) {
    pass(e);
    makeSensor(e);
    ++state.greenCount;
    if (rules_.printGreenCount) eng::print("greenOrbCount = " + std::to_string(state.greenCount));
    other.removeSelf();
    sounds().play("green_orb");
    if (state.greenCount == 3) {
        if (eng::level::Node* ring = MFbigRedRing.get()) ring->removeSelf();
        MFbigRedRing.reset();
    }
}

void PlayScene::blueContact(PreCollisionEvent& e, eng::level::Node& other) {
    const eng::level::Node& z = *zub.node;
    const double line = perchLine(other);
    // Rising through from below: Zub's centre is more than the slack under the line.
    if (z.y - kUnderLineSlack > line) return pass(e);
    // In the band just above the line, where a landing perches: within Zub's radius of it
    // (less a tolerance; two terms, so the sum rounds as it always has).
    if (z.y > line - Zub::kRadius + kPerchBandTolerance) {
        if (state.hasBluePower) return pass(e);
        const double m = rules_.blueMargin;
        if (z.x > other.x - other.width() + m && z.x < other.x + other.width() - m)
            reset(e.other.as<eng::level::Node>(), e.x);
        return;
    }
    // Well above it.
    if (z.y + z.height() < line) reset(e.other.as<eng::level::Node>(), e.x);
}

void PlayScene::enterPortal(PreCollisionEvent& e, eng::level::Node& entry) {
    pass(e);
    makeSensor(e);
    const int number = portalNumber(entry.uniqueName());
    if (rules_.portal == PortalKind::OntoBase) return roomPortal(number);
    NodeRef exit = levelRoot->findByName("portalExit" + std::to_string(number));
    if (!exit) return;
    const std::string boostDirection = exit->firstTag();
    if (chapterOf(chapter).hidesPortalExits) exit->isVisible = false;
    portalBoost(exit, boostDirection);
}

void PlayScene::boostArrow(PreCollisionEvent& e, eng::level::Node& arrow) {
    const eng::level::Node& z = *zub.node;
    const double r = arrow.rotation;
    const double a = angleBetween(arrow.x, arrow.y, z.x, z.y);
    const double d = std::abs(a - r);
    // The physics world may ask about one contact more than once in a step (its continuous
    // collision pass): the contact is decided each time, the impulse given once per step.
    const std::int64_t frame = eng::engine().clock.frame();
    std::int64_t& last = arrowBoostFrame_[static_cast<std::size_t>(boostArrowIndex(arrow.uniqueName()))];
    const bool again = last == frame;
    last = frame;
    if (d < 90 || d > 270) {
        // Zub comes from the side the arrow faces: pulled toward the arrow.
        pass(e);
        if (!again) applyImpulse(arrow.x - z.x, arrow.y - z.y);
        if (rules_.arrowsBecomeSensors) makeSensor(e);
    } else if (!again) {
        const double rad = r * eng::kPi / 180.0;
        applyImpulse(-50 * std::sin(rad), 50 * std::cos(rad));
    }
}

}  // namespace zub
