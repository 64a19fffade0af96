// How a level ends: the score check, the unlock after a goal, the goal and death
// sequences with what the popup is shown, the loss the watch declares, the send back.
#include <limits>

#include "core/engine.h"
#include "core/files.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "play/play_fixture.h"
#include "play/score.h"

namespace play_testing {
namespace {

using Layout = zub::EndLevelPopup::Layout;
// Stands for the time of a room that runs without a clock; with endless seconds the time can't run
// out there.
constexpr double kInf = std::numeric_limits<double>::infinity();

class PlayOutcome : public PlayTest {
protected:
    // The fallback of -1 tells an absent record from a stored 0. A level that is unlocked but not
    // yet scored holds 0, so comparing with 0 also proves that the record exists.
    double record(const std::string& key) { return zub::databox().getNumber(key, -1); }
    Layout layout() { return play().playState().endLevelPopup->layout(); }
};

// Two comparisons decide each row: the seconds left against the stored best, and then against the
// award time of 37. With best 0 and 36 left, 36 is stored because it beats 0, but 36 does not beat
// 37, so there is no award. With best 40 and 38 left the first comparison already fails and 40
// stays.
TEST_F(PlayOutcome, VerifyScoreNeedsANewBestAndMoreThanTheAwardTime) {
    struct Case {
        // Each row has to give a value here, because the loop dereferences it without a check.
        std::optional<int> best;
        int secondsLeft;
        bool award;
        int stored;
    };
    const Case cases[] = {
        {0, 38, true, 38},   // award time of M1 is 37
        {0, 36, false, 36},  // stored, not awarded
        {36, 30, false, 36}, // neither
        {30, 38, true, 38},
        {40, 38, false, 40}, // beats the award time, not the best: nothing
        {0, 37, false, 37},  // the award time itself is not beaten
        {0, 0, false, 0},
    };
    // The reference keeps the temporary list alive to the end of the test. One entry is enough,
    // since the rows score level 1 alone.
    const std::vector<int>& times = {37};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.best.value_or(-1) << ", " << c.secondsLeft << " left");
        zub::databox().set("M1", *c.best);
        EXPECT_EQ(zub::verifyScore("M", 1, c.secondsLeft, times), c.award);
        EXPECT_EQ(record("M1"), c.stored);
    }
}

// Inside a chapter the goal creates the record of the next level. Level 24 leads to level 1 of the
// next chapter instead, so M24 creates C1 and no M25. S24 and F1 have nothing after them, which
// the rows state with an empty `created`.
TEST_F(PlayOutcome, TheGoalUnlocksWhatFollows) {
    struct Case {
        const char* chapter;
        int level;
        const char* existing;  ///< a record present before, with 33
        const char* created;   ///< the record that must exist after with 0, or ""
        const char* untouched; ///< a record that must stay absent, or ""
    };
    const Case cases[] = {
        {"M", 5, "", "M6", "M7"},
        {"C", 12, "", "C13", ""},
        {"C", 12, "C13", "", ""},  // an existing best time stays
        {"M", 24, "", "C1", "M25"},
        {"C", 24, "", "S1", "C25"},
        {"S", 24, "", "", "S25"},
        {"F", 1, "", "", "F2"},
        {"S", 23, "", "S24", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << c.level);
        // The store is shared by all rows, so what an earlier row created has to go first.
        // Otherwise the C1 made by the M24 row and the S1 made by the C24 row would fail the S24
        // check at the end of the loop.
        for (const char* key : {"M6", "C13", "C1", "S1", "S24"}) zub::databox().remove(key);
        // An empty string means there is no such record in this row; the test looks at its first
        // character.
        if (*c.existing) zub::databox().set(c.existing, 33);
        zub::unlockAfterGoal({c.chapter, c.level});
        if (*c.existing) {
            EXPECT_EQ(record(c.existing), 33);
        }
        if (*c.created) {
            EXPECT_EQ(record(c.created), 0);
        }
        if (*c.untouched) {
            EXPECT_FALSE(zub::databox().has(c.untouched));
        }
        // The end of the S chapter must not wrap round to the first level of a chapter.
        if (std::string(c.chapter) == "S" && c.level == 24) {
            EXPECT_FALSE(zub::databox().has("S1") || zub::databox().has("C1"));
        }
    }
}

// Each row touches the goal, fixes the seconds left by hand and looks at the popup shortly before
// and shortly after the one second delay. The stored best follows the rule of the score check, so
// 30 seconds against a best of 36 shows both numbers and leaves 36 in the store.
TEST_F(PlayOutcome, TheGoalScoresOneSecondLaterAndShowsThePopup) {
    struct Case {
        double best;
        int left;
        Layout layout;
        const char* timeLine;
        const char* bestLine;
        double stored;
    };
    const Case cases[] = {
        {0, 38, Layout::Award, "CURRENT TIME: 38", "BEST TIME: 38", 38},
        {0, 36, Layout::Completion, "CURRENT TIME: 36", "BEST TIME: 36", 36},
        {36, 30, Layout::Completion, "CURRENT TIME: 30", "BEST TIME: 36", 36},
        {0, 0, Layout::Failure, "", "", 0},  // the clock ran out first: still unlocked
        // A record no play can make (edited by hand) is shown within the range of a whole number.
        {1e308, 30, Layout::Completion, "CURRENT TIME: 30", "BEST TIME: 2147483647", 1e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " left");
        // Without this the 0 left by the previous row would satisfy the unlock check below, even
        // if this row's goal unlocked nothing.
        zub::databox().remove("M2");
        zub::databox().set("M1", c.best);
        auto& s = enterLevel("M", 1);
        settle();
        // The store is saved after the physics step that saw the goal, never inside it.
        int savesInsideTheStep = 0;
        // The world is locked while a physics step runs, so a save counted here came from inside a
        // contact callback. The text is still written by the normal writer.
        zub::databox().writeFile = [&](const std::filesystem::path& path, const std::string& text) {
            if (s.world().isLocked()) ++savesInsideTheStep;
            return eng::Files::writeFileAtomic(path, text);
        };
        // The writer above captures locals of this loop pass by reference. Restoring it in a
        // destructor also covers the early return of a failed ASSERT, and being declared after the
        // counter, this guard is destroyed before it.
        struct PlainSaves {
            ~PlainSaves() { zub::databox().writeFile = eng::Files::writeFileAtomic; }
        } plainSaves;  // the counting writer goes with this case's scene
        touchNode("goal");
        ASSERT_TRUE(s.playState().state.isLevelOver);
        // A sensor still reports contacts but no longer pushes back, so Zub isn't stopped by the
        // goal it has reached.
        EXPECT_TRUE(s.world().bodyOf(*node("goal")).isSensor());
        EXPECT_EQ(record("M2"), 0) << "unlocked in the frame of the contact";
        EXPECT_EQ(savesInsideTheStep, 0);
        // Pausing first keeps a tick from changing the value before the score is taken. One tick
        // would turn 38 into 37, which does not beat the award time.
        zub::PlayArrange::clock(s).pause();
        zub::PlayArrange::clock(s).secondsLeft = c.left;
        // 900 ms and then 120 ms more put the two looks on either side of the 1000 ms delay.
        ms(900);
        EXPECT_EQ(layout(), Layout::None);
        EXPECT_FALSE(s.world().isPaused()) << "Zub flies on for the second";
        ms(120);
        EXPECT_EQ(layout(), c.layout);
        EXPECT_TRUE(s.world().isPaused());
        EXPECT_FALSE(s.playState().zub.trail->isEmitting());
        EXPECT_FALSE(s.playState().clock.clockText);
        EXPECT_EQ(record("M1"), c.stored);
        // The failure row has no score lines to compare, so its texts are left empty and not read.
        if (c.layout != Layout::Failure) {
            EXPECT_EQ(s.playState().endLevelPopup->timeLine->text(), c.timeLine);
            EXPECT_EQ(s.playState().endLevelPopup->bestLine->text(), c.bestLine);
        }
        EXPECT_DOUBLE_EQ(node("goal")->xScale, 4);
        EXPECT_DOUBLE_EQ(node("goal")->alpha, 0);
    }
}

// Here the clock is left running after the goal. The tick from 20 to 19 falls inside the second
// before the score, and the popup has to show the later value.
TEST_F(PlayOutcome, TheCountdownRunsOnUntilTheScore) {
    auto& s = enterLevel("M", 1);
    settle();
    zub::PlayArrange::clock(s).secondsLeft = 20;  // the next tick comes within the second
    touchNode("goal");
    ms(1010);
    EXPECT_EQ(s.playState().endLevelPopup->timeLine->text(), "CURRENT TIME: 19");
}

// What differs between the scenes when Zub dies: whether the ring and the orb box are removed at
// the contact, and whether the countdown stops right then or only by the time the popup shows.
struct DeathCase {
    const char* scene;
    bool ringAndBoxGo;
    bool countdownPausedAtOnce;
};

TEST_F(PlayOutcome, DeathShowsTheFailureASecondLater) {
    const DeathCase cases[] = {{"game", true, true}, {"skyRoom", true, false}, {"bossRoom", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string scene = c.scene;
        if (scene == "game") enterLevel("M", 1);
        if (scene == "skyRoom") enterRoom("skyRoom", "M", {1, kInf, {}});
        if (scene == "bossRoom") enterRoom("bossRoom", "M", {24, 30, {1, 1, 1}});
        auto& s = play();
        settle();
        // These references are taken before the contact, because they turn false when their
        // objects are removed and so tell afterwards whether the two are gone.
        const NodeRef ring = s.playState().zub.MFblueRing, box = s.playState().zub.MFOrbBox;
        touchNode("dead1");
        EXPECT_TRUE(s.playState().state.isLevelOver);
        EXPECT_TRUE(s.world().isPaused());
        EXPECT_TRUE(s.world().bodyOf(*node("dead1")).isSensor());
        EXPECT_FALSE(s.playState().zub.trail->isEmitting());
        EXPECT_EQ(!ring, c.ringAndBoxGo);
        if (scene != "skyRoom") {
            EXPECT_EQ(!box, c.ringAndBoxGo);
        }
        // A scene without a countdown timer skips this check, and its expected value is then not
        // read.
        if (s.playState().clock.countDownTimer) {
            EXPECT_EQ(e().timers.isPaused(s.playState().clock.countDownTimer), c.countdownPausedAtOnce);
        }
        // The burst starts with Zub's fade, where Zub is, and stops 100 ms after the contact.
        frames(1);
        // The burst is looked up by type among the siblings of Zub's node. The trail may be an
        // emitter in the same parent, so it has to be left out.
        eng::particles::Emitter* burst = nullptr;
        for (const auto& child : s.playState().zub.node->parent()->children())
            if (auto* em = dynamic_cast<eng::particles::Emitter*>(child.get()); em && em != s.playState().zub.trail->node().get())
                burst = em;
        ASSERT_TRUE(burst);
        EXPECT_TRUE(burst->isEmitting());
        EXPECT_DOUBLE_EQ(burst->x, s.playState().zub.node->x);
        ms(100);
        EXPECT_FALSE(burst->isEmitting());
        // One frame, 100 ms and 700 ms make about 817 ms: the fade is complete but the popup is
        // not due. The next 200 ms pass the full second.
        ms(700);
        EXPECT_NEAR(s.playState().zub.node->alpha, 0, 1e-9);
        EXPECT_NEAR(s.playState().zub.node->xScale, 4, 1e-9);
        EXPECT_EQ(layout(), Layout::None);
        ms(200);
        EXPECT_EQ(layout(), Layout::Failure);
        EXPECT_FALSE(s.playState().clock.clockText);
        // By now the countdown is paused in the boss room too, where it was still running just
        // after the contact.
        if (s.playState().clock.countDownTimer) {
            EXPECT_TRUE(e().timers.isPaused(s.playState().clock.countDownTimer));
        }
    }
}

// The watch declares this loss by itself, with no contact involved. It needs a resting Zub and
// either no markers or no seconds left.
TEST_F(PlayOutcome, RestingWithoutMarkersOrTimeIsALossWithinHalfASecond) {
    struct Case {
        const char* name;
        bool useMarkers;
        bool timeUp;
    };
    for (const Case c : {Case{"no marker left", true, false}, Case{"time up", false, true}}) {
        SCOPED_TRACE(c.name);
        auto& s = enterLevel("M", 1);
        settle();
        if (c.useMarkers) {
            // Each launch uses up one marker, and after three there is none left. The short hops
            // of 60 units let Zub come to rest again each time.
            for (int i = 0; i < 3; ++i) {
                dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 60);
                EXPECT_EQ(layout(), Layout::None) << "no loss in flight";
                settle();
            }
        }
        if (c.timeUp) {
            zub::PlayArrange::clock(s).pause();
            zub::PlayArrange::clock(s).secondsLeft = 0;
        }
        // The watch may have run just before this moment, so the longest wait is one period of 500
        // ms, plus one frame because the popup is only looked at between frames. The limit of 600
        // ms ends the loop if no loss comes.
        const double at = e().clock.nowMs();
        while (layout() == Layout::None && e().clock.nowMs() - at < 600) frames(1);
        EXPECT_EQ(layout(), Layout::Failure);
        EXPECT_LE(e().clock.nowMs() - at, 500 + 17);
        EXPECT_FALSE(s.playState().endLevelWatch.timer() && e().timers.isActive(s.playState().endLevelWatch.timer())) << "the watch ends";
        EXPECT_FALSE(s.playState().clock.clockText);
        // Unlike the goal and a deadly contact, a loss declared by the watch leaves this flag
        // unset.
        EXPECT_FALSE(s.playState().state.isLevelOver);
    }
}

TEST_F(PlayOutcome, TimeRunningOutInFlightIsALossOnlyOnceZubRests) {
    auto& s = enterLevel("M", 1);
    settle();
    dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 400);
    zub::PlayArrange::clock(s).pause();
    zub::PlayArrange::clock(s).secondsLeft = 0;
    // Longer than the 500 ms period, so the watch has run at least once during the flight. The 510
    // ms after landing cover a full period again.
    ms(600);
    EXPECT_EQ(layout(), Layout::None) << "Zub is still in the air";
    settle();
    ms(510);
    EXPECT_EQ(layout(), Layout::Failure);
}

TEST_F(PlayOutcome, AZubLyingStillAwayFromPerchesIsSentBack) {
    auto& s = enterLevel("M", 1);
    settle();
    const std::size_t markers = s.playState().jumpObject.size();
    // A drag of one unit counts as a launch and uses a marker, but hardly moves Zub. It also
    // records the launch position that Zub is later sent back to.
    dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 1);
    const double lx = s.playState().state.launchX, ly = s.playState().state.launchY;
    placeZub(200, 190);  // above the red obstacle: without the power it only bounces
    int waited = 0;
    // The limit of 600 frames turns a watch that never reacts into a failed ASSERT instead of an
    // endless loop.
    while (!s.playState().state.isSendBackPending && waited < 600) {
        frames(1);
        ++waited;
    }
    ASSERT_TRUE(s.playState().state.isSendBackPending) << "the watch found Zub lying still";
    EXPECT_EQ(s.playState().jumpObject.size(), markers - 1);
    // 780 ms and then 30 ms more enclose a delay of 800 ms between the decision and the move.
    // Until then Zub stays where it lies, more than 20 units from the launch height.
    ms(780);
    EXPECT_FALSE((zub::sounds().playCount("sendBack") > 0));
    EXPECT_GT(std::abs(s.playState().zub.node->y - ly), 20);
    ms(30);
    EXPECT_TRUE((zub::sounds().playCount("sendBack") > 0));
    EXPECT_NEAR(s.playState().zub.node->x, lx, 2);
    EXPECT_NEAR(s.playState().zub.node->y, ly, 5);
    EXPECT_EQ(s.playState().jumpObject.size(), markers - 1) << "a send back uses no marker";
    settle();
    // Landing on the perch again is what clears the pending flag.
    EXPECT_FALSE(s.playState().state.isSendBackPending);
    EXPECT_EQ(s.playState().state.lastPerch, node("startPerch"));
}

// The watch runs every 500 ms, before the frame's physics step; a launch released just
// before it has its push still waiting, and must not count as lying still.
TEST_F(PlayOutcome, ALaunchInTheFrameOfTheWatchIsNotSentBack) {
    // At about 16.7 ms a frame, 30 frames make up the 500 ms period. Some pass therefore releases
    // the launch right before the watch runs, whatever its phase is after perching.
    for (int k = 0; k < 30; ++k) {  // one watch period, frame by frame
        SCOPED_TRACE("launched " + std::to_string(k) + " frames after perching");
        auto& s = enterLevel("M", 1);
        settle();
        frames(k);
        dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 400);
        // Another 30 frames let the watch run once after the launch in each pass.
        frames(30);
        EXPECT_FALSE(s.playState().state.isSendBackPending);
    }
}

TEST_F(PlayOutcome, RoomsSendBackEvenWhenOverAndNeverLose) {
    auto& s = enterRoom("skyRoom", "M", {1, kInf, {}});
    settle();
    // Six periods of the watch at rest, each with no marker at hand, and still no loss.
    ms(3000);
    EXPECT_EQ(layout(), Layout::None) << "no marker, no clock, no loss";
    dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 1);
    placeZub(560, 420);  // above a plain rock, which is no perch
    // Set by hand, to show that an ended level does not keep the watch of a room from sending Zub
    // back.
    zub::PlayArrange::state(s).isLevelOver = true;
    int waited = 0;
    while (!s.playState().state.isSendBackPending && waited < 600) {
        frames(1);
        ++waited;
    }
    EXPECT_TRUE(s.playState().state.isSendBackPending);
}

}  // namespace
}  // namespace play_testing
