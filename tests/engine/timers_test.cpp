#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

using testing_support::EngineTest;

class TimersTest : public EngineTest {};

TEST_F(TimersTest, FiresOnceAfterDelayAndRepeatsByCount) {
    int once = 0, thrice = 0;
    e().timers.performWithDelay(500, [&](const eng::TimerEvent&) { ++once; });
    e().timers.performWithDelay(1000, [&](const eng::TimerEvent&) { ++thrice; }, 3);
    frames(29);  // 483 ms
    EXPECT_EQ(once, 0);
    frames(1);  // 500 ms
    EXPECT_EQ(once, 1);
    // Brings the clock to 3000 ms, when the third repeat is due; the 5000 ms after it would expose
    // a fourth.
    ms(2500);
    EXPECT_EQ(thrice, 3);
    ms(5000);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(e().timers.activeCount(), 0u);
}

TEST_F(TimersTest, PauseKeepsTheRunningFraction) {
    int fired = 0;
    // A count of 0 keeps the timer repeating instead of ending it after a set number of runs.
    auto h = e().timers.performWithDelay(1000, [&](const eng::TimerEvent&) { ++fired; }, 0);
    ms(1300);  // one tick, then 300 ms into the next second
    EXPECT_EQ(fired, 1);
    e().timers.pause(h);
    ms(5000);
    EXPECT_EQ(fired, 1);
    e().timers.resume(h);
    ms(650);
    EXPECT_EQ(fired, 1);
    ms(100);  // 300 + 650 + 100 > 1000
    EXPECT_EQ(fired, 2);
}

TEST_F(TimersTest, CancelFromInsideItsOwnCallbackAndStaleHandles) {
    int count = 0;
    // Declared before the call because the callback captures it by reference and reads the value
    // assigned afterwards.
    eng::TimerHandle h;
    h = e().timers.performWithDelay(100, [&](const eng::TimerEvent&) {
        ++count;
        e().timers.cancel(h);
        // A timer added from inside a callback waits for a later frame, never reusing the slot
        // of the callback that is running.
        e().timers.performWithDelay(0, [&](const eng::TimerEvent&) { count += 10; });
    }, 0);
    ms(100);
    EXPECT_EQ(count, 1);
    frames(1);
    EXPECT_EQ(count, 11);
    EXPECT_FALSE(e().timers.isActive(h));
    EXPECT_FALSE(e().timers.cancel(h));  // stale handle: harmless
    // May take the place the cancelled timer had, so the old handle must not reach the new timer.
    auto reused = e().timers.performWithDelay(50, [](const eng::TimerEvent&) {});
    EXPECT_FALSE(e().timers.pause(h));
    EXPECT_TRUE(e().timers.isActive(reused));
}

TEST_F(TimersTest, OwnerCancellationNeverCallsAndOrderIsByDueTime) {
    std::vector<int> order;
    const eng::OwnerId owner = eng::newOwnerId();
    e().timers.performWithDelay(300, [&](const eng::TimerEvent&) { order.push_back(3); });
    e().timers.performWithDelay(200, [&](const eng::TimerEvent&) { order.push_back(2); });
    // Due between 200 and 300, so a failed owner cancellation would show as 1, 2, 99, 3.
    e().timers.performWithDelay(250, [&](const eng::TimerEvent&) { order.push_back(99); }, 1, owner);
    e().timers.performWithDelay(10, [&](const eng::TimerEvent&) { order.push_back(1); });
    e().timers.cancelOwner(owner);
    ms(1000);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimersTest, ATimerFiresOnTimeWhileALaterOneIsAllThatWaits) {
    // Timers started, resumed or repeating while only a far one waits still fire in the
    // first frame at or after their due time.
    std::vector<std::pair<int, std::int64_t>> fired;  // (timer, frame)
    auto record = [&](int id) { return [&, id](const eng::TimerEvent&) { fired.emplace_back(id, e().clock.frame()); }; };
    e().timers.performWithDelay(10000, record(0));  // due in frame 600
    auto paused = e().timers.performWithDelay(1000, record(1));
    frames(6);  // 100 ms
    e().timers.pause(paused);  // 900 ms to go
    e().timers.performWithDelay(50, [&](const eng::TimerEvent& ev) {
        record(2)(ev);                                  // frame 9 (150 ms)
        e().timers.performWithDelay(200, record(3));    // frame 21 (350 ms)
    });
    frames(15);  // 350 ms: the far one is all that runs
    e().timers.resume(paused);                          // 1250 ms: frame 75
    e().timers.performWithDelay(1000, record(4), 3);    // 1350, 2350, 3350 ms: frames 81, 141, 201
    frames(700);
    const std::vector<std::pair<int, std::int64_t>> expected = {{2, 9},  {3, 21},  {1, 75}, {4, 81},
                                                                {4, 141}, {4, 201}, {0, 600}};
    EXPECT_EQ(fired, expected);
}
