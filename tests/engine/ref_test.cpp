// Ref: a reference to a removed object is empty, and reaching the gone object through it
// is caught (with assertions) or lands on a stand-in that keeps nothing between uses.
#include <gtest/gtest.h>

#include "core/ref.h"
#include "core/shapes.h"
#include "engine_fixture.h"

using testing_support::EngineTest;

class RefTest : public EngineTest {};

TEST_F(RefTest, AGoneObjectIsCaughtOrItsStandInKeepsNothing) {
    auto g = eng::newGroup(nullptr);
    eng::Ref<eng::Rect> a = eng::newRect(g.get(), 10, 10, 5, 5);
    eng::Ref<eng::Rect> b = eng::newRect(g.get(), 20, 20, 5, 5);
    a->removeSelf();
    b->removeSelf();
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), nullptr);
    if (ENG_REF_CHECKS) {
        EXPECT_DEATH(a->x = 7, "a gone object was reached");
    } else {
        // Two removed rectangles: moving one is never seen through the other.
        a->x = 7;
        EXPECT_EQ(b->x, 0);
        EXPECT_EQ(a->x, 0);
        EXPECT_TRUE(b->isRemoved()) << "the stand-in is detached";
    }
}

TEST_F(RefTest, EveryWayOfMakingOneReadsGoneExactlyWhenItsObjectIs) {
    auto g = eng::newGroup(nullptr);
    eng::Ref<eng::Rect> live = eng::newRect(g.get(), 10, 10, 5, 5);
    eng::Ref<eng::Rect> removed = eng::newRect(g.get(), 20, 20, 5, 5);
    removed->removeSelf();  // still held by this test's copy below, so not destroyed
    const std::shared_ptr<eng::DisplayObject> keep = removed.weak().lock();
    ASSERT_TRUE(keep);

    eng::Ref<eng::Rect> movedFrom = live;
    const eng::Ref<eng::Rect> movedTo = std::move(movedFrom);
    struct Case {
        const char* what;
        eng::Ref<eng::DisplayObject> ref;
        const eng::DisplayObject* expect;
    };
    const Case cases[] = {
        {"empty", eng::Ref<eng::DisplayObject>(), nullptr},
        {"from nullptr", eng::Ref<eng::DisplayObject>(nullptr), nullptr},
        {"from a null shared_ptr", eng::Ref<eng::DisplayObject>(std::shared_ptr<eng::Rect>()), nullptr},
        {"from a live Ref", eng::Ref<eng::DisplayObject>(live), live.get()},
        {"from a removed Ref whose object lives on", eng::Ref<eng::DisplayObject>(removed), nullptr},
        {"from the removed object's shared_ptr", eng::Ref<eng::DisplayObject>(keep), nullptr},
        {"moved from", eng::Ref<eng::DisplayObject>(movedFrom), nullptr},
        {"moved to", eng::Ref<eng::DisplayObject>(movedTo), live.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.ref.get(), c.expect);
        EXPECT_EQ(static_cast<bool>(c.ref), c.expect != nullptr);
    }
    // A Ref taken while live goes when its object goes, whichever way.
    eng::Ref<eng::DisplayObject> later = live;
    live->removeSelf();
    EXPECT_EQ(later.get(), nullptr);
}
