// The animation schedule steps each sprite in exactly the frames a sprite updated every
// frame steps in: over a long run with steps shorter than a frame, of whole frames, of
// fractions and far beyond the ring, with restarts, pauses, new and replaced sequences
// (before the schedule's frame and after it), removals and frames it does not see. And
// the schedule and its sprites may end in either order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/display.h"
#include "engine/engine_fixture.h"
#include "level/animation_schedule.h"
#include "level/sprite.h"

namespace {

using eng::level::AnimationSchedule;
using eng::level::FrameSet;
using eng::level::Sequence;
using eng::level::Sprite;

/// `n` frames of one picture, or each of its own (`pictures`).
std::shared_ptr<const FrameSet> frameSet(int n, bool pictures = false) {
    auto set = std::make_shared<FrameSet>();
    for (int i = 0; i < n; ++i) {
        const std::string name = "f" + std::to_string(i);
        set->frames.push_back({pictures ? name + ".png" : "f.png", 0, 0, 1, 1, 0, 0, 1, 1, name});
    }
    return set;
}

Sequence sequence(const std::string& name, std::vector<double> durations, int loopCount = 0) {
    Sequence s{name, {}, std::move(durations), loopCount};
    for (std::size_t i = 0; i < s.durationsMs.size(); ++i) s.frames.push_back(static_cast<int>(i % 30) + 1);
    return s;
}

class AnimationScheduleTest : public testing_support::EngineTest {
protected:
    /// A sprite the schedule plays and its twin, updated in every frame the schedule runs.
    struct Pair {
        eng::Ref<Sprite> scheduled, twin;
    };
    Pair add(const std::vector<Sequence>& sequences, bool pictures = false) {
        Pair p{eng::create<Sprite>(nullptr, frameSet(30, pictures), 10.0, 10.0),
               eng::create<Sprite>(nullptr, frameSet(30, pictures), 10.0, 10.0)};
        for (const Sequence& s : sequences) {
            p.scheduled->addSequence(s);
            p.twin->addSequence(s);
        }
        p.scheduled->setSequence(sequences.front().name);
        p.twin->setSequence(sequences.front().name);
        schedule.add(*p.scheduled);
        pairs.push_back(p);
        return p;
    }
    /// Does the same to both sprites of every pair still there.
    void both(std::size_t pair, const std::function<void(Sprite&)>& change) {
        if (Sprite* s = pairs[pair].scheduled.get()) change(*s);
        if (Sprite* s = pairs[pair].twin.get()) change(*s);
    }
    /// One engine frame: the schedule runs (unless `unseen`), the twins update.
    void frame(bool unseen = false) {
        frames(1);
        if (unseen) return;
        const std::int64_t f = e().clock.frame();
        schedule.frame(f);
        for (Pair& p : pairs)
            if (Sprite* twin = p.twin.get()) twin->update(eng::Clock::msAt(f));
    }
    void expectSame(const std::string& when) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            Sprite* s = pairs[i].scheduled.get();
            if (!s) continue;
            ASSERT_EQ(s->frame(), pairs[i].twin->frame()) << "sprite " << i << " " << when;
            ASSERT_EQ(s->isPlaying(), pairs[i].twin->isPlaying()) << "sprite " << i << " " << when;
            ASSERT_EQ(s->path(), pairs[i].twin->path()) << "sprite " << i << " " << when;
        }
    }

    AnimationSchedule schedule;
    std::vector<Pair> pairs;
};

TEST_F(AnimationScheduleTest, StepsInTheFramesOfAnUpdateEveryFrame) {
    const double frameMs = eng::kFrameMs;
    add({sequence("frames", {frameMs, frameMs, frameMs}), sequence("other", {70, 20.5})});
    add({sequence("monster", std::vector<double>(24, 50))});
    add({sequence("monster", std::vector<double>(24, 50))});  // in step with the one before
    add({sequence("wait", {2400, 2400}), sequence("shoot", {1000}, 1)});
    add({sequence("short", {1.5, 1.25, 7})});
    add({sequence("uneven", {0.1 + 0.2 + 16.4, 33.3, 2400, 160})});
    add({sequence("twice", {50, 70.1}, 2)});
    add({sequence("slow", {5000, 130})});
    // In step with the monsters, but each frame its own picture; and frames the set lacks
    // (which leave the frame shown), in sprites in step with each other.
    add({sequence("monster", std::vector<double>(24, 50))}, true);
    const Sequence gaps{"gaps", {2, 40, 3, 0, 31, 4}, std::vector<double>(6, 50), 0};
    add({gaps});
    add({gaps}, true);

    // Changes made before the schedule's frame (as a timer or a contact callback does) and
    // after it (as a later frame listener does), at frames chosen to fall all over the ring.
    struct Change {
        int frame;
        bool afterFrame;
        std::size_t pair;
        std::function<void(Sprite&)> change;
    };
    const std::vector<Change> changes = {
        {97, false, 0, [](Sprite& s) { s.setSequence("other"); }},
        {130, true, 3, [](Sprite& s) { s.setSequence("shoot"); }},
        {131, false, 1, [](Sprite& s) { s.pause(); }},
        {190, false, 0, [](Sprite& s) { s.restart(); }},
        {200, true, 1, [](Sprite& s) { s.play(); }},
        {257, false, 5, [](Sprite& s) { s.addSequence(sequence("uneven", {3, 900})); }},  // the active one, replaced
        {300, false, 6, [](Sprite& s) { s.setSequence("twice"); }},  // over by now: plays again
        {333, true, 4, [](Sprite& s) { s.pause(); }},
        {334, false, 4, [](Sprite& s) { s.play(); }},
        {401, false, 3, [](Sprite& s) { s.setSequence("wait"); }},
        {640, true, 7, [](Sprite& s) { s.addSequence(sequence("slow", {40, 40})); }},
        {700, false, 2, [](Sprite& s) { s.setSequence("monster"); }},  // playing already: nothing
    };
    for (int f = 1; f <= 3000; ++f) {
        for (const Change& c : changes)
            if (c.frame == f && !c.afterFrame) both(c.pair, c.change);
        frame(f >= 1500 && f < 1510);  // ten frames the schedule does not see
        for (const Change& c : changes)
            if (c.frame == f && c.afterFrame) both(c.pair, c.change);
        if (f == 900) {
            pairs[2].scheduled->removeSelf();  // leaves the schedule at once
            EXPECT_EQ(schedule.size(), pairs.size() - 1);
        }
        expectSame("after frame " + std::to_string(f));
    }
}

TEST_F(AnimationScheduleTest, SpritesStopAndStartAgainInStepWithOthersOrNot) {
    // Sequences that end (and leave every list) while others that began with them go
    // on, started again in turn at frames all over the ring, some in step with others.
    for (int i = 0; i < 6; ++i) add({sequence("once", {50, 50}, 1), sequence("loop", {50, 50, 50}), sequence("odd", {30, 20})});
    for (int f = 1; f <= 2000; ++f) {
        if (f % 23 == 0) both(static_cast<std::size_t>(f / 23) % 6, [](Sprite& s) { s.setSequence("once"); });
        if (f % 37 == 0) both(static_cast<std::size_t>(f / 37) % 6, [](Sprite& s) { s.setSequence("loop"); });
        if (f % 41 == 0) both(static_cast<std::size_t>(f / 41) % 6, [](Sprite& s) { s.restart(); });
        if (f % 59 == 0) both(static_cast<std::size_t>(f / 59) % 6, [](Sprite& s) { s.setSequence("odd"); });
        if (f % 61 == 0) both(static_cast<std::size_t>(f / 61) % 6, [](Sprite& s) { s.pause(); });
        if (f % 67 == 0) both(static_cast<std::size_t>(f / 67) % 6, [](Sprite& s) { s.play(); });
        frame();
        expectSame("after frame " + std::to_string(f));
    }
    EXPECT_EQ(schedule.size(), 6u);
}

TEST_F(AnimationScheduleTest, SpritesLetGoInStepGoOnFromTheirStep) {
    // Three sprites in step; now and then each is paused and played again in one frame
    // (which starts its step again), one after the other, starting with each in turn:
    // those after the first were let go by a leader, or let others go.
    for (int i = 0; i < 3; ++i) add({sequence("run", std::vector<double>(7, 40))});
    for (int f = 1; f <= 600; ++f) {
        if (f % 50 == 0)
            for (std::size_t k = 0; k < 3; ++k)
                both((static_cast<std::size_t>(f / 50) + k) % 3, [](Sprite& s) {
                    s.pause();
                    s.play();
                });
        frame();
        expectSame("after frame " + std::to_string(f));
    }
}

TEST_F(AnimationScheduleTest, SpritesInStepCatchUpAndStopTogether) {
    // Steps shorter than a frame, so that an update goes over several (and round the
    // sequence), and sequences that end, in sprites in step with one another: of one
    // picture, of a picture each, and with frames the set lacks. Between, a frame is shown
    // by hand (which the end of a sequence leaves), and one of them is paused and played
    // again after a loop, letting the others go on their own.
    const Sequence flicker = sequence("flicker", {5, 7, 30}, 3), flash = sequence("flash", {3, 4, 2});
    const Sequence gaps{"gaps", {2, 40, 3}, {5, 7, 30}, 3};
    for (bool pictures : {false, false, true, true}) add({flicker, flash, gaps}, pictures);
    const char* const names[] = {"flicker", "flash", "gaps"};
    for (int f = 1; f <= 1200; ++f) {
        if (f % 40 == 0)
            for (std::size_t k = 0; k < pairs.size(); ++k)
                both(k, [&](Sprite& s) { s.setSequence(names[f / 40 % 3]); });
        if (f % 40 == 4)
            both(static_cast<std::size_t>(f / 40) % pairs.size(), [](Sprite& s) {
                s.pause();
                s.play();
            });
        if (f % 40 == 6)
            for (std::size_t k = 0; k < pairs.size(); ++k) both(k, [](Sprite& s) { s.setFrame(9); });
        frame();
        expectSame("after frame " + std::to_string(f));
    }
}

TEST_F(AnimationScheduleTest, ARemovedSpriteStopsWhereItWas) {
    auto sprite = eng::create<Sprite>(nullptr, frameSet(30), 10.0, 10.0);
    sprite->addSequence(sequence("run", std::vector<double>(20, 50)));
    sprite->setSequence("run");
    schedule.add(*sprite);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        schedule.frame(e().clock.frame());
    }
    Sprite* kept = sprite.get();
    auto keep = kept->self();
    const int shown = kept->frame();
    kept->removeSelf();
    EXPECT_EQ(schedule.size(), 0u);
    kept->restart();  // reaches no schedule
    for (int i = 0; i < 100; ++i) {
        frames(1);
        schedule.frame(e().clock.frame());
    }
    EXPECT_EQ(shown, 4);          // 167 ms in: three 50 ms steps on
    EXPECT_EQ(kept->frame(), 1);  // where restart() put it, never stepped on
    schedule.add(*kept);  // a removed sprite is not taken
    EXPECT_EQ(schedule.size(), 0u);
}

TEST(AnimationScheduleLifetime, EitherSideMayGoFirst) {
    auto a = std::make_shared<Sprite>(frameSet(4), 10, 10);
    auto b = std::make_shared<Sprite>(frameSet(4), 10, 10);
    for (auto* s : {a.get(), b.get()}) {
        s->addSequence(sequence("run", {20, 20, 20, 20}));
        s->setSequence("run");
    }
    {
        AnimationSchedule schedule;
        schedule.add(*a);
        schedule.add(*b);
        b.reset();  // destroyed while the schedule plays it
        EXPECT_EQ(schedule.size(), 1u);
        for (std::int64_t f = 1; f < 10; ++f) schedule.frame(f);
        EXPECT_EQ(a->frame(), 4);  // 150 ms in (from 0: no engine clock): seven steps, the last frame
    }
    // Sprites in step when their schedule goes keep their step.
    {
        auto c = std::make_shared<Sprite>(frameSet(4), 10, 10);
        auto d = std::make_shared<Sprite>(frameSet(4), 10, 10);
        {
            AnimationSchedule schedule;
            for (auto* s : {c.get(), d.get()}) {
                s->addSequence(sequence("run", {20, 20, 20, 20}));
                s->setSequence("run");
                schedule.add(*s);
            }
            for (std::int64_t f = 1; f < 4; ++f) schedule.frame(f);  // 50 ms in: frame 3
        }
        for (auto* s : {c.get(), d.get()}) {
            s->pause();
            s->play();   // step 3 again, from 0 (no engine clock)
            s->update(25);
            EXPECT_EQ(s->frame(), 4);
        }
    }
    a->restart();  // the schedule has gone: nothing to tell
    a->update(45);
    EXPECT_EQ(a->frame(), 3);

    // A sprite moves to another schedule and leaves the first.
    AnimationSchedule first, second;
    first.add(*a);
    second.add(*a);
    EXPECT_EQ(first.size(), 0u);
    EXPECT_EQ(second.size(), 1u);
}

}  // namespace
