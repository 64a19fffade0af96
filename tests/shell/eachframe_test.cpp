// eachframe: subscription while the list exists, duplicates, object listeners, and lists
// changed by a listener during the walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/eachframe.h"
#include "shell_fixture.h"

namespace {

// Every recorder appends its name to the one list calls, so the order of names there is the order
// in which the listeners ran.
class EachFrameTest : public shell_testing::ShellTest {
public:
    zub::EachFrame& ef() { return zub::eachframe(); }
    /// A function listener that records its name when called.
    std::shared_ptr<zub::FrameListener> recorder(const std::string& name) {
        return ef().add([this, name] { calls.push_back(name); });
    }
    std::vector<std::string> calls;
};

// Counts its calls rather than logging a name, so an object that stands in the list twice shows up
// as two counts per frame.
class Counter : public zub::FrameListener {
public:
    void eachFrame() override { ++count; }
    int count = 0;
};

TEST_F(EachFrameTest, SubscribedExactlyWhileTheListExists) {
    // The engine's list may already hold other subscribers, so the checks compare with this size
    // instead of with zero.
    const std::size_t before = e().enterFrame.size();
    EXPECT_FALSE(ef().hasList());
    auto a = recorder("a");
    EXPECT_TRUE(ef().isSubscribed());
    EXPECT_EQ(e().enterFrame.size(), before + 1);
    auto b = recorder("b");
    // One subscription serves the whole list: a second listener lengthens the list, not
    // enterFrame.
    EXPECT_EQ(e().enterFrame.size(), before + 1);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    ef().remove(a);
    ef().remove(a);  // no longer in the list: nothing happens
    EXPECT_TRUE(ef().isSubscribed());
    ef().remove(b);
    EXPECT_FALSE(ef().hasList());
    EXPECT_FALSE(ef().isSubscribed());
    EXPECT_EQ(e().enterFrame.size(), before);
    // The list is gone by now, so removing a former listener or a null pointer has to be harmless
    // without one.
    ef().remove(b);
    ef().remove(nullptr);

    calls.clear();
    frames(2);
    EXPECT_TRUE(calls.empty());
    // The returned pointer is dropped here, yet "c" is called below: a listener stays alive
    // without its caller holding on to it.
    recorder("c");
    EXPECT_EQ(e().enterFrame.size(), before + 1);
    frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"c"});
    ef().removeAll();
    EXPECT_EQ(e().enterFrame.size(), before);
}

TEST_F(EachFrameTest, ObjectsAndDuplicates) {
    auto counter = std::make_shared<Counter>();
    ef().add(counter);
    ef().add(counter);
    ef().add(std::shared_ptr<zub::FrameListener>());  // nothing to call: skipped
    frames(3);
    // Two entries for the same object over three frames give 2 * 3 = 6 calls.
    EXPECT_EQ(counter->count, 6);
    ef().remove(counter);
    // Removal takes out one entry, not every duplicate. The null listener does occupy a place, so
    // 3 entries become 2, and the next frame adds a single call: 6 + 1 = 7.
    EXPECT_EQ(ef().size(), 2u);
    frames(1);
    EXPECT_EQ(counter->count, 7);
}

TEST_F(EachFrameTest, ListenersThatChangeTheListDuringTheWalk) {
    // Each case: what the first listener does; the listeners "b" and "c" stand behind it.
    struct Case {
        const char* name;
        std::function<void(EachFrameTest&, std::shared_ptr<zub::FrameListener>& self,
                           std::shared_ptr<zub::FrameListener>& b)>
            act;
        std::vector<std::string> firstFrame, secondFrame;
    };
    // A removal counts at once, even for a listener the walk has not reached, while an added
    // listener waits for the next frame. Removing itself must not make the walk skip "b", which
    // moves up into the freed place.
    const std::vector<Case> cases = {
        {"removes a later one", [](EachFrameTest& t, auto&, auto& b) { t.ef().remove(b); },
         {"a", "c"}, {"a", "c"}},
        {"removes itself", [](EachFrameTest& t, auto& self, auto&) { t.ef().remove(self); },
         {"a", "b", "c"}, {"b", "c"}},
        {"removes all", [](EachFrameTest& t, auto&, auto&) { t.ef().removeAll(); }, {"a"}, {}},
        {"removes all and adds one",
         [](EachFrameTest& t, auto&, auto&) {
             // This ends the walk for "b" and "c"; "d" then goes into a fresh list and must not
             // run in the same frame.
             t.ef().removeAll();
             t.recorder("d");
         },
         {"a"}, {"d"}},
        {"adds one", [](EachFrameTest& t, auto&, auto&) { t.recorder("e"); }, {"a", "b", "c"},
         {"a", "b", "c", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Listeners left from the previous case refer to locals of that pass, so they have to go
        // before another frame runs.
        ef().removeAll();
        calls.clear();
        // Limits the change to the first frame, so the second one shows the list that a single
        // change left behind.
        bool acted = false;
        // Declared ahead of the listener, which captures them by reference; both are filled in
        // before the first frame calls it.
        std::shared_ptr<zub::FrameListener> self, b;
        self = ef().add([&] {
            calls.push_back("a");
            if (!acted) {
                acted = true;
                c.act(*this, self, b);
            }
        });
        b = recorder("b");
        recorder("c");
        frames(1);
        EXPECT_EQ(calls, c.firstFrame);
        calls.clear();
        frames(1);
        EXPECT_EQ(calls, c.secondFrame);
    }
}

TEST_F(EachFrameTest, AListenerRemovedByAnotherIsNeverCalledAgain) {
    // "c" removes "b" (before it) and "d" (after it) in the same frame.
    std::shared_ptr<zub::FrameListener> b, d;
    recorder("a");
    b = recorder("b");
    ef().add([&] {
        calls.push_back("c");
        ef().remove(b);
        ef().remove(d);
    });
    d = recorder("d");
    frames(1);
    // "b" had already run when "c" removed it, so it still appears in this frame, whereas "d" is
    // dropped before its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

}  // namespace

namespace {

/// A listener only the list holds, which takes itself out (alone, or with the whole
/// list) and then still counts.
class SelfRemover : public zub::FrameListener {
public:
    explicit SelfRemover(bool all) : all_(all) {}
    void eachFrame() override {
        if (all_) zub::eachframe().removeAll();
        else zub::eachframe().remove(self.lock());
        ++count;
    }
    std::weak_ptr<zub::FrameListener> self;
    int count = 0;

private:
    bool all_;
};

}  // namespace

TEST_F(EachFrameTest, AListenerOnlyTheListHoldsMayTakeItselfOutWhileCalled) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "removes all" : "removes itself");
        ef().removeAll();
        calls.clear();
        auto remover = std::make_shared<SelfRemover>(all);
        remover->self = remover;
        ef().add(remover);
        recorder("after");
        std::weak_ptr<SelfRemover> watch = remover;
        remover.reset();
        frames(1);
        EXPECT_TRUE(watch.expired());  // gone once the walk is over
        EXPECT_EQ(calls, all ? std::vector<std::string>{} : std::vector<std::string>{"after"});
        calls.clear();
        frames(1);
        EXPECT_EQ(calls, all ? std::vector<std::string>{} : std::vector<std::string>{"after"});
    }
    ef().removeAll();
}
