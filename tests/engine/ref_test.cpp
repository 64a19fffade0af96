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
