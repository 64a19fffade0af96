// The watch on an object's pose: every way of writing x, y or rotation raises the watch
// of the object's channel (and nothing else does); an object another live watch holds,
// or a watch that found no free channel, reports a write every time, so no write is missed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/shapes.h"
#include "engine/engine_fixture.h"

namespace {

using eng::PoseWatch;
using testing_support::EngineTest;

class PoseTest : public EngineTest {};

TEST_F(PoseTest, WritesToXYOrRotationRaiseTheWatchAndNothingElseDoes) {
    struct Case {
        const char* what;
        std::function<void(eng::Rect&)> change;
        bool raises;
    };
    const std::vector<Case> cases = {
        {"x set", [](eng::Rect& r) { r.x = 5; }, true},
        {"y moved by +=", [](eng::Rect& r) { r.y += 1; }, true},
        {"rotation scaled by *=", [](eng::Rect& r) { r.rotation *= 2; }, true},
        {"x divided", [](eng::Rect& r) { r.x /= 2; }, true},
        {"y lowered by -=", [](eng::Rect& r) { r.y -= 3; }, true},
        {"setPosition", [](eng::Rect& r) { r.setPosition(1, 2); }, true},
        {"x set to the value it has", [](eng::Rect& r) { r.x = static_cast<double>(r.x); }, true},
        {"x copied from another object's", [](eng::Rect& r) { r.x = r.y; }, true},
        {"scale, alpha and size", [](eng::Rect& r) { r.setScale(2); r.alpha = 0.5; r.setWidth(7); }, false},
        {"written quietly", [](eng::Rect& r) { r.x.quiet() = 9; r.rotation.quiet() = 3; }, false},
        {"written quietly, then told", [](eng::Rect& r) { r.y.quiet() = 9; r.tellWritten(); }, true},
        {"read only", [](eng::Rect& r) { volatile double sum = r.x + r.y + r.rotation; (void)sum; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PoseWatch watch;
        auto r = eng::newRect(nullptr, 10, 20, 30, 40);
        watch.watch(*r);
        EXPECT_TRUE(watch.takeWritten()) << "a new watch knows nothing of the poses yet";
        EXPECT_FALSE(watch.takeWritten());
        c.change(*r);
        EXPECT_EQ(watch.takeWritten(), c.raises);
        EXPECT_FALSE(watch.takeWritten()) << "taken once";
        // An object the watch does not hold raises nothing of it.
        auto other = eng::newRect(nullptr, 0, 0, 1, 1);
        other->x = 4;
        EXPECT_FALSE(watch.takeWritten());
    }
}

TEST_F(PoseTest, ATweenOfThePoseRaisesTheWatchEveryFrameAndATweenOfAlphaDoesNot) {
    PoseWatch watch;
    auto r = eng::newRect(nullptr, 10, 20, 30, 40);
    watch.watch(*r);
    watch.takeWritten();
    e().tweens.to(r, {.to = {.alpha = 0.5}, .time = 100});
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);
        EXPECT_FALSE(watch.takeWritten()) << "frame " << frame;
    }
    e().tweens.to(r, {.to = {.rotation = 90}, .time = 100});
    // Its first frame, those on the way, and its last all write the rotation.
    int frame = 0;
    for (; frame < 10 && r->rotation != 90; ++frame) {
        frames(1);
        EXPECT_TRUE(watch.takeWritten()) << "frame " << frame;
    }
    EXPECT_EQ(r->rotation, 90);
    EXPECT_GE(frame, 6) << "a tween of 100 ms lasts six frames";
    frames(1);
    EXPECT_FALSE(watch.takeWritten()) << "the tween is over";
}

TEST_F(PoseTest, AnObjectOfAnotherLiveWatchOrNoFreeChannelMeansAWriteEveryTime) {
    auto r = eng::newRect(nullptr, 10, 20, 30, 40);
    {
        PoseWatch first, second;
        first.watch(*r);
        second.watch(*r);
        first.takeWritten();
        second.takeWritten();
        EXPECT_FALSE(first.takeWritten());
        EXPECT_TRUE(second.takeWritten()) << "the object raises the first watch only";
        r->x = 1;
        EXPECT_TRUE(first.takeWritten());
    }
    // Both gone: the object's old channel is free, and a new watch takes the object over.
    PoseWatch third;
    third.watch(*r);
    third.takeWritten();
    EXPECT_FALSE(third.takeWritten());
    r->y = 2;
    EXPECT_TRUE(third.takeWritten());

    // Every channel taken: the last watch cannot tell, so it reports a write every time.
    std::vector<std::unique_ptr<PoseWatch>> all;
    for (std::size_t i = 0; i < PoseWatch::kChannels; ++i) all.push_back(std::make_unique<PoseWatch>());
    for (auto& w : all) w->takeWritten();
    EXPECT_TRUE(all.back()->takeWritten());
    auto s = eng::newRect(nullptr, 0, 0, 1, 1);
    all.back()->watch(*s);
    EXPECT_TRUE(all.back()->takeWritten());
    EXPECT_FALSE(all.front()->takeWritten());
}

}  // namespace
