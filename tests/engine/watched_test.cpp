// A watched pointer reads as gone exactly when a Ref to the same object does: removed by
// itself or with its group, destroyed outside the tree, or removed before it was watched;
// a copy watches the same object on its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/shapes.h"
#include "engine/engine_fixture.h"
#include "core/watched.h"

namespace {

using testing_support::EngineTest;
using eng::Watched;

class WatchedTest : public EngineTest {};

TEST_F(WatchedTest, GoesWhenARefToTheSameObjectGoes) {
    struct Case {
        const char* what;
        /// Ends the object in `outer` > `inner` > object (or not), before or after it is watched.
        std::function<void(std::shared_ptr<eng::Group>&, eng::Group&, eng::Group&)> end;
        bool beforeWatching = false;
        bool gone = true;
    };
    const std::vector<Case> cases = {
        {"nothing happens", [](auto&, eng::Group&, eng::Group&) {}, false, false},
        {"it is moved to another group", [](auto& outer, eng::Group&, eng::Group& o) { outer->insert(o.self()); },
         false, false},
        {"it removes itself", [](auto&, eng::Group&, eng::Group& o) { o.removeSelf(); }},
        {"its group is removed", [](auto&, eng::Group& inner, eng::Group&) { inner.removeSelf(); }},
        {"the tree it is in is destroyed", [](auto& outer, eng::Group&, eng::Group&) { outer.reset(); }},
        {"it was removed before", [](auto&, eng::Group&, eng::Group& o) { o.removeSelf(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Outside the engine's tree, so that destroying the outer group destroys the rest.
        auto outer = std::make_shared<eng::Group>();
        auto inner = std::make_shared<eng::Group>();
        outer->insert(inner);
        auto object = std::make_shared<eng::Group>();
        inner->insert(object);
        eng::Group* raw = object.get();
        eng::Group* group = inner.get();
        const eng::Ref<eng::Group> ref(object);
        object.reset();  // each held by its group alone
        inner.reset();

        if (c.beforeWatching) c.end(outer, *group, *raw);
        Watched<eng::Group> watched(raw);  // an object already removed is not watched
        const Watched<eng::Group> copy = watched;
        if (!c.beforeWatching) c.end(outer, *group, *raw);

        EXPECT_EQ(ref.get() == nullptr, c.gone);
        EXPECT_EQ(watched.get(), ref.get());
        EXPECT_EQ(copy.get(), ref.get());
    }
}

TEST_F(WatchedTest, WatchesOnlyTheLastObjectSet) {
    auto a = eng::newGroup(nullptr);
    auto b = eng::newGroup(nullptr);
    Watched<eng::Group> watched(a.get());
    watched.set(b.get());
    a->removeSelf();
    EXPECT_EQ(watched.get(), b.get());
    b->removeSelf();
    EXPECT_EQ(watched.get(), nullptr);
    watched.set(nullptr);
    EXPECT_EQ(watched.get(), nullptr);
}

}  // namespace
