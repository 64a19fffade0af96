// The hidden bonus level on the shipped game: a player whose "M24" holds a time taps the
// chapter select's coming-soon button six times, lands in "F1" itself (its document loads,
// no help panel, the swamp music), and wins it with its stored award solution: the award
// earned, and no level unlocked by its goal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/context.h"
#include "app/startup.h"
#include "audio/player.h"
#include "e2e/new_player.h"
#include "game.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "libs/sounds.h"

namespace {

class BonusLevel : public ::testing::Test {
protected:
    void settle() {
        for (int i = 0; i < 600 && (engine.scenes().isTransitioning() || engine.scenes().currentSceneName().empty()); ++i)
            engine.step();
        engine.advanceFrames(2);
    }
    void tap(double x, double y) {
        engine.postTouch({eng::Phase::Began, x, y, x, y});
        engine.step();
        engine.postTouch({eng::Phase::Ended, x, y, x, y});
        engine.step();
    }
    /// The drags of a stored solution ("drag X1 Y1 X2 Y2 MS" at its "at" times, from the
    /// level's start), played as a finger would.
    void playSolution(const std::filesystem::path& file, double startMs) {
        std::ifstream in(file);
        std::string line;
        double at = 0;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string what;
            words >> what;
            if (what == "at") words >> at;
            if (what != "drag") continue;
            double x1, y1, x2, y2, ms;
            words >> x1 >> y1 >> x2 >> y2 >> ms;
            engine.advanceMs(startMs + at - engine.clock.nowMs());
            engine.postTouch({eng::Phase::Began, x1, y1, x1, y1});
            engine.step();
            const int steps = std::max(1, static_cast<int>(ms / eng::kFrameMs));
            for (int i = 1; i <= steps; ++i) {
                engine.postTouch({eng::Phase::Moved, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps, x1, y1});
                engine.step();
            }
            engine.postTouch({eng::Phase::Ended, x2, y2, x1, y1});
            engine.step();
        }
    }

    eng::Engine engine{testing_support::newPlayerConfig("zub-bonus-level")};
    eng::audio::Player audio;
    zub::Context context;
};

TEST_F(BonusLevel, SixTapsOnTheComingSoonButtonOpenF1WhichTheStoredAwardSolutionWins) {
    zub::startup();
    settle();
    zub::databox().set("isIntroShown", true);
    zub::databox().set("M24", 31);
    engine.scenes().gotoScene("menu", {eng::Effect::None, 0, {}});
    settle();
    ASSERT_EQ(engine.scenes().currentSceneName(), "menu");
    for (int i = 0; i < 6; ++i) {
        tap(460, 580);  // the coming-soon button
        engine.advanceMs(150);
    }
    engine.advanceMs(2000);
    settle();
    ASSERT_EQ(engine.scenes().currentSceneName(), "game") << "the six taps did not open the bonus level";
    EXPECT_EQ(zub::databox().getString("currentScene"), "F");
    auto* level = dynamic_cast<zub::Game*>(engine.scenes().currentScene());
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->playState().levelRoot) << "levels/F1.json did not load";
    EXPECT_FALSE(level->helpPanel()) << "the bonus level has no help panel";
    EXPECT_EQ(zub::sounds().currentStream(), "sounds/SwampBackground.mp3");
    ASSERT_TRUE(level->playState().levelRoot->findByName("portalExit1") && level->playState().levelRoot->findByName("portalExit2"));

    // The solution's times count from the level's start, which the first frame of the
    // scene marks (the solver starts there too).
    playSolution(testing_support::sourceDir() / "assets" / "solutions" / "F" / "F1.txt", engine.clock.nowMs());
    engine.advanceMs(4000);
    EXPECT_GT(zub::databox().getNumber("F1"), zub::awardTimesFor("F")[0]) << "the award is not earned";
    // Its exits stayed in sight, and its goal opened nothing.
    for (const char* exit : {"portalExit1", "portalExit2"}) {
        const auto n = level->playState().levelRoot ? level->playState().levelRoot->findByName(exit) : nullptr;
        if (n) {
            EXPECT_TRUE(n->isVisible) << exit;
        }
    }
    EXPECT_FALSE(zub::databox().has("F2"));
    EXPECT_FALSE(zub::databox().has("C1"));
    engine.scenes().shutdown();
}

}  // namespace
