// Sprite sequences step exactly when the time since a step's start reaches its duration:
// the frame shown after every update, over long runs at the frame rate and at uneven
// times, with fractional durations and a pause, is what the plain rule gives.
#include <gtest/gtest.h>

#include <memory>

#include "level/sprite.h"

namespace {

using eng::level::FrameSet;
using eng::level::Sequence;
using eng::level::Sprite;

/// The rule itself, written out: the step ends once now - start >= its duration.
struct Model {
    Sequence s;
    double start = 0;
    std::size_t step = 0;
    int loops = 0;
    bool playing = true;

    void update(double now) {
        if (!playing) return;
        while (now - start >= s.durationsMs[step]) {
            start += s.durationsMs[step];
            if (step + 1 < s.frames.size()) {
                ++step;
                continue;
            }
            ++loops;
            if (s.loopCount > 0 && loops >= s.loopCount) {
                playing = false;
                return;
            }
            step = 0;
        }
    }
    int frame() const { return s.frames[step]; }
};

std::shared_ptr<const FrameSet> frames(int n) {
    auto set = std::make_shared<FrameSet>();
    for (int i = 0; i < n; ++i) set->frames.push_back({"f.png", 0, 0, 1, 1, 0, 0, 1, 1, "f" + std::to_string(i)});
    return set;
}

TEST(SpriteSequence, StepsWhenTheTimeSinceTheStepReachesItsDuration) {
    struct Case {
        const char* what;
        std::vector<double> durations;
        int loopCount;
        double firstAt, every;  // updates at firstAt + k * every, each a little uneven
    };
    const double frame = 1000.0 / 60.0;
    const Case cases[] = {
        {"a frame's length each, at the frame rate", {frame, frame, frame}, 0, 0, frame},
        {"fractional lengths that do not add up evenly", {0.1 + 0.2 + 16.4, 33.3, 2400, 160}, 0, 0.3, frame},
        {"a step shorter than a frame: several in one update", {1.5, 1.25, 7}, 0, 0, frame},
        {"played twice then stopped", {50, 70.1}, 2, 5, frame},
        {"updates between frames", {frame, 2 * frame}, 0, 0.05, frame / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sequence s{"run", {}, c.durations, c.loopCount};
        for (std::size_t i = 0; i < c.durations.size(); ++i) s.frames.push_back(static_cast<int>(i) + 1);
        Sprite sprite(frames(static_cast<int>(c.durations.size())), 10, 10);
        sprite.addSequence(s);
        ASSERT_TRUE(sprite.setSequence("run"));  // starts at time 0 without an engine
        Model model{s};
        for (int k = 0; k < 3000; ++k) {
            const double now = c.firstAt + k * c.every + (k % 5) * 1e-9;
            if (k == 1000) {  // paused for a while, then played on from that time
                sprite.pause();
                model.playing = false;
            }
            if (k == 1200) {
                sprite.play();  // play() restarts the step's clock at the engine time: 0 here
                model.playing = true;
                model.start = 0;
            }
            sprite.update(now);
            model.update(now);
            ASSERT_EQ(sprite.frame(), model.frame()) << "update " << k << " at " << now;
            ASSERT_EQ(sprite.isPlaying(), model.playing) << "update " << k;
        }
    }
}

}  // namespace
