// A kept point of an object in an ancestor's coordinates is bit for bit the one worked out
// anew, after any pose on the way changes, the way changes, or the ancestor asked for does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/bits.h"
#include "core/shapes.h"
#include "engine/engine_fixture.h"
#include "play/kept_point.h"

namespace {

using testing_support::EngineTest;
using zub::KeptPoint;

class KeptPointTest : public EngineTest {};

/// top > mid > from, with poses that turn and scale, and a spare group of mid's pose.
struct Way {
    eng::Ref<eng::Group> top, mid, spare;
    eng::Ref<eng::Group> from;
    Way() {
        top = eng::newGroup(nullptr);
        top->setPosition(12, -7);
        mid = eng::newGroup(top.get());
        mid->setPosition(100.25, 30);
        mid->rotation = 30;
        mid->setScale(1.5);
        spare = eng::newGroup(top.get());
        spare->setPosition(100.25, 30);
        spare->rotation = 30;
        spare->setScale(1.5);
        from = eng::newGroup(mid.get());
        from->setPosition(0, 40);
    }
};

void expectSameBits(eng::Vec2 kept, eng::Vec2 anew) {
    EXPECT_EQ(eng::bitsOf(kept.x), eng::bitsOf(anew.x)) << kept.x << " against " << anew.x;
    EXPECT_EQ(eng::bitsOf(kept.y), eng::bitsOf(anew.y)) << kept.y << " against " << anew.y;
}

TEST_F(KeptPointTest, MatchesThePointWorkedOutAnewWhateverChanges) {
    constexpr double kX = 570, kY = 40;
    struct Case {
        const char* what;
        std::function<void(Way&)> change;
        bool againstMid = false;  ///< asked in mid's coordinates after the change
    };
    const std::vector<Case> cases = {
        {"nothing", [](Way&) {}},
        {"the object moves across", [](Way& w) { w.from->x += 3; }},
        {"the object's zero x becomes -0", [](Way& w) { w.from->x = -0.0; }},
        {"the middle group moves down", [](Way& w) { w.mid->y += 5; }},
        {"the middle group turns", [](Way& w) { w.mid->rotation += 10; }},
        {"the object widens", [](Way& w) { w.from->xScale = 2; }},
        {"the object grows taller", [](Way& w) { w.from->yScale = 0.5; }},
        {"the middle group's pose turns NaN", [](Way& w) { w.mid->x = std::nan(""); }},
        {"the object goes to a group of the same pose", [](Way& w) { w.spare->insert(w.from->self()); }},
        {"a group comes in between",
         [](Way& w) {
             auto between = eng::newGroup(w.mid.get());
             between->setPosition(-20, 8);
             between->insert(w.from->self());
         }},
        {"the way grows past what is kept",
         [](Way& w) {
             eng::Group* at = w.mid.get();
             for (int i = 0; i < 5; ++i) {
                 auto g = eng::newGroup(at);
                 g->setPosition(i, 2 * i);
                 at = g.get();
             }
             at->insert(w.from->self());
         }},
        {"the ancestor is no longer above", [](Way& w) { eng::newGroup(nullptr)->insert(w.from->self()); }},
        {"another ancestor is asked for", [](Way&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Way w;
        KeptPoint kept{kX, kY};
        expectSameBits(kept.at(*w.from, *w.top), w.from->localToAncestor(*w.top, kX, kY));
        expectSameBits(kept.at(*w.from, *w.top), w.from->localToAncestor(*w.top, kX, kY));
        c.change(w);
        const eng::Group& ancestor = c.againstMid ? *w.mid : *w.top;
        expectSameBits(kept.at(*w.from, ancestor), w.from->localToAncestor(ancestor, kX, kY));
        // And kept again from there on.
        expectSameBits(kept.at(*w.from, ancestor), w.from->localToAncestor(ancestor, kX, kY));
    }
}

TEST_F(KeptPointTest, AnObjectThatIsItsOwnAncestorGivesThePointItself) {
    auto g = eng::newGroup(nullptr);
    g->setPosition(5, 5);
    KeptPoint kept{3, 4};
    for (int i = 0; i < 2; ++i) expectSameBits(kept.at(*g, *g), {3, 4});
}

}  // namespace
