// Listeners: callbacks run in the order added; those added during a walk first run in the
// next walk (even when so many are added that the list's storage grows under the walk),
// those removed during a walk never run again, and "handled" is any callback's true.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/listeners.h"

namespace {

TEST(ListenersTest, AWalkCallsWhatWasThereInOrderWhateverItsCallbacksAddOrRemove) {
    eng::Listeners<int> list;
    std::vector<std::string> calls;
    eng::ListenerId second = 0, fourth = 0;
    int addedRuns = 0;
    list.add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    second = list.add([&](int) {
        calls.push_back("second");
        list.remove(fourth);  // later in this walk: not called
        list.remove(second);  // itself: this call ends normally
    });
    list.add([&](int) {
        calls.push_back("third");
        // Enough adds to make the list's storage grow while the walk stands in it.
        for (int k = 0; k < 2000; ++k) list.add([&](int) { ++addedRuns; });
        return true;
    });
    fourth = list.add([&](int) { calls.push_back("fourth"); });
    list.add([&](int) { calls.push_back("fifth"); });

    EXPECT_TRUE(list.emit(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second", "third", "fifth"}));
    EXPECT_EQ(addedRuns, 0) << "added during the walk: not called in it";
    EXPECT_EQ(list.size(), 2003u);

    calls.clear();
    EXPECT_TRUE(list.emit(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "third", "fifth"}));
    EXPECT_EQ(addedRuns, 2000);
}

TEST(ListenersTest, HandledIsAnyCallbacksTrueAndClearEndsEveryone) {
    eng::Listeners<> list;
    int runs = 0;
    list.add([&] { ++runs; });
    const eng::ListenerId yes = list.add([&] { return true; });
    EXPECT_TRUE(list.emit());
    list.remove(yes);
    EXPECT_FALSE(list.emit());
    EXPECT_EQ(runs, 2);
    list.clear();
    EXPECT_TRUE(list.empty());
    list.emit();
    EXPECT_EQ(runs, 2);
}

TEST(ListenersTest, ARemovedCallbackGoesWhenNoWalkRunsAndItsCapturesMayReachTheList) {
    // A removed callback's captures are let go once no walk stands in the list; their
    // destructors may remove or add listeners of the same list.
    eng::Listeners<> list;
    int runs = 0, gone = 0;
    eng::ListenerId other = list.add([&] { ++runs; });
    struct OnGone {
        std::function<void()> fn;
        ~OnGone() {
            if (fn) fn();
        }
    };
    auto onGone = std::make_shared<OnGone>();
    onGone->fn = [&] {
        ++gone;
        list.remove(other);
        list.add([&] { runs += 10; });
    };
    eng::ListenerId self = 0;
    self = list.add([&, keep = std::move(onGone)] { list.remove(self); });
    list.emit();
    EXPECT_EQ(gone, 1) << "let go when the walk that removed it ended";
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(list.size(), 1u);
    list.emit();
    EXPECT_EQ(runs, 11) << "the listener its destructor added runs, the one it removed does not";
}

}  // namespace
