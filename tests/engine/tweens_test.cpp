#include <gtest/gtest.h>

#include "core/easing.h"
#include "core/shapes.h"
#include "engine_fixture.h"

using testing_support::EngineTest;

class TweensTest : public EngineTest {};

TEST_F(TweensTest, ReachesTargetsAfterDelayAndCallsCompleteOnce) {
    auto r = eng::newRect(nullptr, 0, 0, 10, 10);
    int done = 0;
    eng::TweenDef d;
    d.to.x = 100;
    d.to.alpha = 0;
    d.time = 1000;
    d.delay = 500;
    d.onComplete = [&] { ++done; };
    e().tweens.to(r, d);
    ms(500);
    EXPECT_DOUBLE_EQ(r->x, 0);
    // Now at 1000 ms: the delay took the first 500, so half of the 1000 ms run is done.
    ms(500);
    EXPECT_NEAR(r->x, 50, 1e-6);
    // Passes the end at 1500 ms. The values must then be exactly the targets, and two properties
    // still give one completion.
    ms(600);
    EXPECT_DOUBLE_EQ(r->x, 100);
    EXPECT_DOUBLE_EQ(r->alpha, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(TweensTest, CancelStopsWhereItIsAndRemovedTargetEndsSilently) {
    auto a = eng::newRect(nullptr, 0, 0, 10, 10);
    auto b = eng::newRect(nullptr, 0, 0, 10, 10);
    bool completed = false;
    eng::TweenDef d;
    d.to.y = 100;
    d.time = 1000;
    d.onComplete = [&] { completed = true; };
    auto h = e().tweens.to(a, d);
    // Both tweens share the definition, so the one flag catches a completion of either.
    e().tweens.to(b, d);
    ms(250);
    e().tweens.cancel(h);
    const double stopped = a->y;
    b->removeSelf();
    ms(2000);
    EXPECT_DOUBLE_EQ(a->y, stopped);
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 100);
    EXPECT_FALSE(completed);
    EXPECT_EQ(e().tweens.activeCount(), 0u);
    EXPECT_DEBUG_DEATH(b->y = 5, "a gone object was reached");  // harmless without assertions
    EXPECT_FALSE(b);
}

TEST_F(TweensTest, ForeverPulseAndBlinkKeepRunning) {
    auto r = eng::newRect(nullptr, 0, 0, 10, 10);
    eng::TweenDef pulse;
    pulse.to.xScale = 1.05;
    pulse.time = 1000;
    pulse.iterations = 0;
    // This curve goes out and back within one iteration, so the peak is at 500 ms and the start
    // value returns at 1000 ms.
    pulse.easing = eng::Easing::ContinuousLoop;
    e().tweens.to(r, pulse);
    ms(500);
    EXPECT_NEAR(r->xScale, 1.05, 1e-9);
    ms(500);
    EXPECT_NEAR(r->xScale, 1.0, 1e-9);
    // The total is 11250 ms, 250 ms into the twelfth cycle and halfway up to the peak: 1 + 0.05 /
    // 2 = 1.025.
    ms(10250);
    EXPECT_NEAR(r->xScale, 1.025, 1e-6);
    auto g = eng::newRect(nullptr, 0, 0, 10, 10);
    e().tweens.blink(g, 15000);
    ms(7500);
    EXPECT_NEAR(g->alpha, 0, 1e-6);
    ms(7500);
    EXPECT_NEAR(g->alpha, 1, 1e-6);
}

TEST(Easing, EndpointsAndShapes) {
    using eng::Easing;
    for (Easing k : {Easing::Linear, Easing::InQuad, Easing::OutQuad, Easing::InOutQuad, Easing::OutInQuad,
                     Easing::InExpo, Easing::OutExpo, Easing::InOutExpo, Easing::OutBounce}) {
        // Looser than the bound at 1, since the usual exponential curve starts at 2^-10, about
        // 0.00098, not at 0.
        EXPECT_NEAR(eng::ease(k, 0), 0, 1e-3);
        EXPECT_NEAR(eng::ease(k, 1), 1, 1e-9);
    }
    EXPECT_GT(eng::ease(Easing::OutExpo, 0.25), 0.8);
    EXPECT_NEAR(eng::ease(Easing::OutInQuad, 0.5), 0.5, 1e-9);
    // Fast, slow in the middle, then fast: above the straight line in the first half (0.375 at
    // 0.25) and below it in the second (0.625 at 0.75).
    EXPECT_GT(eng::ease(Easing::OutInQuad, 0.25), 0.25);
    EXPECT_LT(eng::ease(Easing::OutInQuad, 0.75), 0.75);
}

TEST_F(TweensTest, EveryPropertyMovesAtOnceWithTheEasing) {
    auto r = eng::newRect(nullptr, 10, 20, 30, 40);
    r->rotation = 5;
    eng::TweenDef d;
    d.to = {.x = 110, .y = -20, .xScale = 3, .yScale = 0.5, .rotation = 95, .alpha = 0.2, .width = 130, .height = 0};
    d.time = 1000;
    d.easing = eng::Easing::InQuad;
    e().tweens.to(r, d);
    ms(500);
    const double k = eng::ease(eng::Easing::InQuad, eng::kFrameMs * 30 / 1000);
    struct Case {
        const char* what;
        double now, from, to;
    };
    const Case cases[] = {
        {"x", r->x, 10, 110},           {"y", r->y, 20, -20},      {"xScale", r->xScale, 1, 3},
        {"yScale", r->yScale, 1, 0.5},  {"rotation", r->rotation, 5, 95}, {"alpha", r->alpha, 1, 0.2},
        {"width", r->width(), 30, 130}, {"height", r->height(), 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.now, c.from + (c.to - c.from) * k);
    }
    ms(600);
    EXPECT_DOUBLE_EQ(r->x, 110);
    EXPECT_DOUBLE_EQ(r->width(), 130);
    EXPECT_DOUBLE_EQ(r->height(), 0);
}

TEST_F(TweensTest, TweensSharingACurveOrAProgressEachKeepTheirOwnValues) {
    // Tweens started together with one curve and time are at one progress; others with
    // another curve, another time or another start come between them in the walk.
    using eng::Easing;
    struct Case {
        const char* what;
        Easing easing;
        double time;
        int startFrame;
        double from, to;
    };
    const Case cases[] = {
        {"expo", Easing::InOutExpo, 600, 0, 10, 250},
        {"quad between", Easing::OutQuad, 600, 0, -5, 40},
        {"expo again", Easing::InOutExpo, 600, 0, 300, -70},
        {"expo a frame later", Easing::InOutExpo, 600, 1, 0, 1},
        {"expo slower", Easing::InOutExpo, 900, 0, 2, 3},
        {"linear", Easing::Linear, 600, 0, 7, 11},
    };
    std::vector<eng::Ref<eng::DisplayObject>> objects(std::size(cases));
    std::vector<double> starts(std::size(cases));
    for (int frame = 0; frame < 2; ++frame) {
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[k];
            if (c.startFrame != frame) continue;
            objects[k] = eng::newRect(nullptr, c.from, 0, 1, 1);
            starts[k] = e().clock.nowMs();
            eng::TweenDef d;
            d.to.x = c.to;
            d.time = c.time;
            d.easing = c.easing;
            e().tweens.to(objects[k], d);
        }
        frames(1);
    }
    for (int frame = 0; frame < 60; ++frame) {
        const double now = e().clock.nowMs();
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[k];
            SCOPED_TRACE(testing::Message() << c.what << " at " << now);
            const double p = std::min((now - starts[k]) / c.time, 1.0);
            EXPECT_EQ(objects[k].get()->x, c.from + (c.to - c.from) * eng::ease(c.easing, p));
        }
        frames(1);
    }
}

TEST_F(TweensTest, ATweenEndsSilentlyHoweverItsObjectGoes) {
    // The walk reads the object through a pointer that is told when the object goes: it
    // goes out of the tree, is destroyed outside the tree (a write to it would be a write
    // to freed memory, which the sanitizer build catches), or goes in the same walk, from
    // an earlier tween's end, just before its own tween's turn.
    enum class Way { Removed, DestroyedDetached, RemovedEarlierInTheWalk };
    const struct {
        const char* what;
        Way way;
    } cases[] = {
        {"removed from the tree", Way::Removed},
        {"destroyed outside the tree", Way::DestroyedDetached},
        {"removed by an earlier tween's end in the same frame", Way::RemovedEarlierInTheWalk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<eng::DisplayObject> object;
        if (c.way == Way::DestroyedDetached) object = std::make_shared<eng::Group>();
        else object = eng::newRect(nullptr, 0, 0, 1, 1).weak().lock();
        const eng::Ref<eng::DisplayObject> target(object);
        bool completed = false, earlierEnded = false;
        if (c.way == Way::RemovedEarlierInTheWalk) {
            eng::TweenDef first;  // in the slot before the target's tween: its end comes first
            first.to.x = 1;
            first.time = 100;
            first.onComplete = [&] {
                earlierEnded = true;
                target.get()->removeSelf();
            };
            e().tweens.to(eng::newRect(nullptr, 0, 0, 1, 1), first);
        }
        eng::TweenDef d;
        d.to.y = 100;
        d.time = 1000;
        d.onComplete = [&] { completed = true; };
        e().tweens.to(target, d);
        ms(50);
        EXPECT_GT(object->y, 0);
        double before = object->y;
        if (c.way == Way::Removed) target.get()->removeSelf();
        if (c.way == Way::DestroyedDetached) object.reset();
        if (c.way == Way::RemovedEarlierInTheWalk) {
            while (!earlierEnded) {
                before = object->y;
                frames(1);
            }
        }
        frames(1);
        EXPECT_FALSE(target);
        if (object) {
            EXPECT_EQ(object->y, before) << "no write after the object went";
        }
        ms(2000);
        if (object) {
            EXPECT_EQ(object->y, before);
        }
        EXPECT_FALSE(completed);
        EXPECT_EQ(e().tweens.activeCount(), 0u);
        e().root().clear();
    }
}

TEST_F(TweensTest, ATweenStartedByACallbackInAnIdleSlotFurtherOnStartsInTheSameFrame) {
    // Slots 1 and 2 end first and are idle at the end of their walk; the end of the tween
    // in slot 0 then starts one that takes slot 2, further on in the walk: it starts in the
    // frame it was made in, as one in a slot never used before would.
    auto r = eng::newRect(nullptr, 0, 0, 1, 1);
    eng::TweenDef shortOne;
    shortOne.to.x = 1;
    shortOne.time = 50;
    eng::TweenDef longOne = shortOne;
    longOne.time = 200;
    int frame = 0, completedFrame = -1, startedFrame = -1;
    longOne.onComplete = [&] {
        completedFrame = frame;
        eng::TweenDef next;
        next.to.y = 10;
        next.time = 100;
        next.onStart = [&] { startedFrame = frame; };
        e().tweens.to(r, next);
    };
    e().tweens.to(r, longOne);
    e().tweens.to(r, shortOne);
    e().tweens.to(r, shortOne);
    for (frame = 0; frame < 30 && completedFrame < 0; ++frame) frames(1);
    ASSERT_GE(completedFrame, 4) << "the short tweens ended frames before";
    EXPECT_EQ(startedFrame, completedFrame);
    EXPECT_EQ(e().tweens.activeCount(), 1u);
}

TEST_F(TweensTest, APlainTweenOfAnyNumberOfPropertiesMovesEachAndNoOther) {
    // One to six of the plain properties (no size): each moved one is where the curve puts
    // it, bit for bit, and the others stay where they were.
    struct Property {
        const char* what;
        double (*field)(const eng::DisplayObject&);
        std::optional<double> eng::TweenTo::*to;
        double target;
    };
    const Property properties[] = {
        {"x", [](const eng::DisplayObject& o) -> double { return o.x; }, &eng::TweenTo::x, 110},
        {"y", [](const eng::DisplayObject& o) -> double { return o.y; }, &eng::TweenTo::y, -20},
        {"xScale", [](const eng::DisplayObject& o) -> double { return o.xScale; }, &eng::TweenTo::xScale, 3},
        {"yScale", [](const eng::DisplayObject& o) -> double { return o.yScale; }, &eng::TweenTo::yScale, 0.5},
        {"rotation", [](const eng::DisplayObject& o) -> double { return o.rotation; }, &eng::TweenTo::rotation, 95},
        {"alpha", [](const eng::DisplayObject& o) -> double { return o.alpha; }, &eng::TweenTo::alpha, 0.2},
    };
    for (std::size_t count = 1; count <= std::size(properties); ++count) {
        auto r = eng::newRect(nullptr, 10, 20, 30, 40);
        r->rotation = 5;
        double start[std::size(properties)];
        eng::TweenDef d;
        for (std::size_t k = 0; k < std::size(properties); ++k) {
            start[k] = properties[k].field(*r.get());
            if (k < count) d.to.*properties[k].to = properties[k].target;
        }
        d.time = 1000;
        d.easing = eng::Easing::OutQuad;
        const double began = e().clock.nowMs();
        e().tweens.to(r, d);
        frames(30);
        const double eased = eng::ease(eng::Easing::OutQuad, (e().clock.nowMs() - began) / 1000);
        for (std::size_t k = 0; k < std::size(properties); ++k) {
            SCOPED_TRACE(testing::Message() << count << " properties, " << properties[k].what);
            const double expected = k < count ? start[k] + (properties[k].target - start[k]) * eased : start[k];
            EXPECT_EQ(properties[k].field(*r.get()), expected);
        }
        r->removeSelf();
        frames(1);
    }
}
