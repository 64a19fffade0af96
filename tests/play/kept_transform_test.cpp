// KeptTransform: after any change on an object's way up to the root (a move, a turn, a
// scale, a new parent, a NaN), the kept transforms are bit for bit those the display tree
// makes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "core/shapes.h"
#include "engine/engine_fixture.h"
#include "play/kept_transform.h"

namespace {

using testing_support::EngineTest;

class KeptTransformTest : public EngineTest {};

bool sameBits(const eng::Affine& a, const eng::Affine& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(KeptTransformTest, IsTheTreesTransformAfterEveryChangeOnTheWayUp) {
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
        {"a NaN", [&] { outer->x = std::nan(""); }},
        {"after the NaN", [&] { outer->x = 1; }},
    };
    zub::KeptTransform leafUp, leafDown, innerDown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Asked twice: once to make it again after the change, once to read what is kept.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_TRUE(sameBits(leafUp.toContent(*leaf), leaf->contentTransform()));
            EXPECT_TRUE(sameBits(leafDown.fromContent(*leaf), leaf->contentTransform().inverse()));
            EXPECT_TRUE(sameBits(innerDown.fromContent(*inner), inner->contentTransform().inverse()));
        }
    }
}

TEST_F(KeptTransformTest, AWayTooDeepToKeepIsMadeEveryTime) {
    eng::Ref<eng::Group> top = eng::newGroup(nullptr);
    eng::Group* g = top.get();
    for (std::size_t i = 0; i < zub::KeptTransform::kMaxDepth + 2; ++i) {
        g = eng::newGroup(g).get();
        g->x = static_cast<double>(i);
    }
    zub::KeptTransform kept;
    EXPECT_TRUE(sameBits(kept.toContent(*g), g->contentTransform()));
    top->rotation = 90;
    EXPECT_TRUE(sameBits(kept.toContent(*g), g->contentTransform()));
    EXPECT_TRUE(sameBits(kept.fromContent(*g), g->contentTransform().inverse()));
    top->rotation = 10;
    EXPECT_TRUE(sameBits(kept.fromContent(*g), g->contentTransform().inverse()));
}

}  // namespace
