// Display objects: after any change on an object's way up to the root (a move, a turn, a
// scale, a new parent, a NaN, a -0), the kept content transforms and inverses are bit for
// bit those made anew; an object's going is told to its watches once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "core/shapes.h"
#include "engine/engine_fixture.h"

namespace {

using testing_support::EngineTest;

class DisplayTest : public EngineTest {};

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

eng::Affine localMadeAnew(const eng::DisplayObject& d) {
    return eng::Affine::translate(d.x, d.y) * eng::Affine::rotateDegrees(d.rotation) *
           eng::Affine::scale(d.xScale, d.yScale);
}

/// The content transform made anew from the poses: each local transform applied to the
/// product below it, from the object up.
eng::Affine madeAnew(const eng::DisplayObject& o) {
    eng::Affine t = localMadeAnew(o);
    for (const eng::DisplayObject* p = o.parent(); p; p = p->parent()) t = localMadeAnew(*p) * t;
    return t;
}

TEST_F(DisplayTest, KeptContentTransformsAreTheTreesAfterEveryChangeOnTheWayUp) {
    auto outer = eng::newGroup(nullptr);
    auto inner = eng::newGroup(outer.get());
    auto other = eng::newGroup(nullptr);
    auto leaf = eng::newRect(inner.get(), 10, 20, 5, 5);
    outer->setPosition(3.25, -7);
    inner->rotation = 30;
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the object moves", [&] { leaf->x += 0.1; }},
        {"its parent turns", [&] { inner->rotation = 47.5; }},
        {"the top group moves", [&] { outer->y = 12.5; }},
        {"the top group scales", [&] { outer->xScale = 0.5; }},
        {"a scale of nothing", [&] { inner->yScale = 0; }},
        {"a scale back", [&] { inner->yScale = 2; }},
        {"a new parent", [&] { other->insert(leaf->self()); }},
        {"back again", [&] { inner->insert(leaf->self()); }},
        {"the root moves", [&] { eng::displayRoot().x = 0.75; }},
        {"the root back", [&] { eng::displayRoot().x = 0; }},
        {"a -0", [&] { outer->x = -0.0; }},
        {"a 0 after the -0", [&] { outer->x = 0.0; }},
        {"a NaN", [&] { outer->x = std::nan(""); }},
        {"after the NaN", [&] { outer->x = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Asked twice: once to make it again after the change, once to read what is kept;
        // the inner group is asked after its child, the leaf's inverse before its transform.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_TRUE(sameBits(leaf->contentInverse(), madeAnew(*leaf).inverse()));
            EXPECT_TRUE(sameBits(leaf->contentTransform(), madeAnew(*leaf)));
            EXPECT_TRUE(sameBits(inner->contentInverse(), madeAnew(*inner).inverse()));
            EXPECT_TRUE(sameBits(inner->localTransform(), localMadeAnew(*inner)));
            const eng::Vec2 p = leaf->localToContent(1, 2);
            const eng::Vec2 q = madeAnew(*leaf).apply({1, 2});
            EXPECT_TRUE(sameBits(p, q));
            // To groups above, through the local transforms in between; to a group beside,
            // through content coordinates.
            for (const eng::DisplayObject* to : {static_cast<const eng::DisplayObject*>(leaf.get()),
                                                 static_cast<const eng::DisplayObject*>(leaf->parent()),
                                                 static_cast<const eng::DisplayObject*>(outer.get()),
                                                 static_cast<const eng::DisplayObject*>(other.get()),
                                                 static_cast<const eng::DisplayObject*>(&eng::displayRoot())}) {
                eng::Vec2 expected{1, 2};
                const eng::DisplayObject* o = leaf.get();
                for (; o && o != to; o = o->parent()) expected = localMadeAnew(*o).apply(expected);
                if (!o) expected = madeAnew(*to).inverse().apply(q);
                EXPECT_TRUE(sameBits(leaf->localToAncestor(*to, 1, 2), expected));
            }
        }
    }
}

TEST_F(DisplayTest, AChangeSeenThroughTheLocalTransformFirstStillRenewsTheContentTransform) {
    // Drawing asks for local transforms only; the content transform kept before must still
    // see the change they took in.
    auto outer = eng::newGroup(nullptr);
    auto leaf = eng::newRect(outer.get(), 10, 20, 5, 5);
    EXPECT_TRUE(sameBits(leaf->contentTransform(), madeAnew(*leaf)));
    outer->rotation = 15;
    (void)outer->localTransform();
    leaf->y = 3;
    (void)leaf->localTransform();
    EXPECT_TRUE(sameBits(leaf->contentTransform(), madeAnew(*leaf)));
    EXPECT_TRUE(sameBits(leaf->contentInverse(), madeAnew(*leaf).inverse()));

    // An object without a parent, asked, then put in a group never asked before.
    auto loose = std::make_shared<eng::Rect>(5, 5);
    loose->x = 2;
    EXPECT_TRUE(sameBits(loose->contentTransform(), madeAnew(*loose)));
    auto fresh = eng::newGroup(nullptr);
    fresh->x = 7;
    fresh->insert(loose);
    EXPECT_TRUE(sameBits(loose->contentTransform(), madeAnew(*loose)));
    EXPECT_EQ(loose->localToContent(0, 0).x, 9);
}

TEST_F(DisplayTest, ADeepWayIsKeptExactly) {
    eng::Ref<eng::Group> top = eng::newGroup(nullptr);
    eng::Group* g = top.get();
    for (int i = 0; i < 40; ++i) {
        g = eng::newGroup(g).get();
        g->x = static_cast<double>(i);
        g->rotation = 3.5 * i;
    }
    for (double turn : {0.0, 90.0, 10.0}) {
        SCOPED_TRACE(turn);
        top->rotation = turn;
        EXPECT_TRUE(sameBits(g->contentTransform(), madeAnew(*g)));
        EXPECT_TRUE(sameBits(g->contentInverse(), madeAnew(*g).inverse()));
    }
}

struct CountingWatch : eng::GoneWatch {
    int told = 0;
    void gone() override { ++told; }
};

TEST(Affine, ATurnOfZeroIsWhatItsCosineAndSineGive) {
    // No turn is given without the cosine and sine: it must be their values bit for bit,
    // the sign of each zero included; -0 and small turns still go through them.
    for (const double deg : {0.0, -0.0, 1e-300, 90.0}) {
        SCOPED_TRACE(deg);
        const double r = deg * eng::kPi / 180.0;
        const eng::Affine want{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
        EXPECT_TRUE(sameBits(eng::Affine::rotateDegrees(deg), want));
    }
}

TEST_F(DisplayTest, AWatchIsToldOnceWhenItsObjectIsRemovedOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(std::shared_ptr<eng::DisplayObject>&, eng::Group&)> end;
        int told;
    };
    const Case cases[] = {
        {"removed", [](auto& o, eng::Group&) { o->removeSelf(); }, 1},
        {"its group removed", [](auto&, eng::Group& g) { g.removeSelf(); }, 1},
        {"destroyed outside the tree",
         [](auto& o, eng::Group&) {
             o->removeSelf();  // told here ...
             o.reset();        // ... and not again here
         },
         1},
        {"left alone", [](auto&, eng::Group&) {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto group = eng::newGroup(nullptr);
        std::shared_ptr<eng::DisplayObject> obj = eng::newRect(group.get(), 0, 0, 4, 4)->self();
        CountingWatch first, second;
        first.watch(*obj);
        second.watch(*obj);
        c.end(obj, *group);
        frames(1);  // the removed objects are released
        EXPECT_EQ(first.told, c.told);
        EXPECT_EQ(second.told, c.told);
        EXPECT_EQ(first.watched() == nullptr, c.told == 1);
        if (group) group->removeSelf();
    }

    // An object that never was in the tree is told when its last owner lets it go.
    CountingWatch w;
    {
        auto loose = std::make_shared<eng::Rect>(4, 4);
        w.watch(*loose);
    }
    EXPECT_EQ(w.told, 1);

    // A watch that stopped, or moved to another object, hears nothing of the first.
    auto a = eng::newRect(nullptr, 0, 0, 4, 4);
    auto b = eng::newRect(nullptr, 0, 0, 4, 4);
    CountingWatch stopped, moved;
    stopped.watch(*a);
    stopped.stop();
    moved.watch(*a);
    moved.watch(*b);
    a->removeSelf();
    EXPECT_EQ(stopped.told, 0);
    EXPECT_EQ(moved.told, 0);
    b->removeSelf();
    EXPECT_EQ(moved.told, 1);
}

}  // namespace
