// The end-level watch's verdict from what it sees, for the level's rules and the rooms':
// a loss only for a resting Zub out of markers or time, a send back only for a launched
// Zub lying still, and the resume only when the panel has let the level go.
#include <gtest/gtest.h>

#include "play/room_rules.h"
#include "play/watch.h"

namespace {

using zub::WatchSight;
using zub::WatchVerdict;

// Table-driven: each row pairs the rules of a level or room with one sight and the verdict
// expected for them. Neighbouring rows mostly differ in one flag, so a failure points at the
// condition that broke. For example, launched and lying still sends Zub back, and adding
// sendBackPending cancels that.
TEST(EndLevelWatch, JudgesWhatItSees) {
    struct Case {
        const char* name;
        zub::RoomRules rules;
        WatchSight sight;
        WatchVerdict verdict;
    };
    // Builds a sight from a default one and lets the row change it, so a row names just the flags
    // that matter to it and the rest keep their defaults.
    auto sight = [](auto&& set) {
        WatchSight s;
        set(s);
        return s;
    };
    // Expected verdicts are written in the order loss, send back, resume, and empty braces mean
    // that none of them is due. The same sight can be judged differently by the rules: launched,
    // still and over gives nothing in a level but a send back in the boss room.
    const Case cases[] = {
        {"nothing to do", zub::levelRules(), {}, {}},
        {"resting with no marker: loss", zub::levelRules(), sight([](WatchSight& s) { s.noMarkers = true; }), {true, false, false}},
        {"resting with no time: loss", zub::levelRules(), sight([](WatchSight& s) { s.noTime = true; }), {true, false, false}},
        {"in flight with no marker: no loss", zub::levelRules(),
         sight([](WatchSight& s) { s.noMarkers = s.launched = true; }), {}},
        {"over with no time: no loss", zub::levelRules(), sight([](WatchSight& s) { s.noTime = s.levelOver = true; }), {}},
        {"the sky room never loses", zub::skyRoomRules(), sight([](WatchSight& s) { s.noMarkers = s.noTime = true; }), {}},
        {"the boss room loses", zub::bossRoomRules(), sight([](WatchSight& s) { s.noMarkers = true; }), {true, false, false}},
        {"launched and still: send back", zub::levelRules(),
         sight([](WatchSight& s) { s.launched = s.zubLiesStill = true; }), {false, true, false}},
        {"already on its way back", zub::levelRules(),
         sight([](WatchSight& s) { s.launched = s.zubLiesStill = s.sendBackPending = true; }), {}},
        {"still but not launched", zub::levelRules(), sight([](WatchSight& s) { s.zubLiesStill = true; }), {}},
        {"over and still: no send back in a level", zub::levelRules(),
         sight([](WatchSight& s) { s.launched = s.zubLiesStill = s.levelOver = true; }), {}},
        {"over and still: send back in a room", zub::bossRoomRules(),
         sight([](WatchSight& s) { s.launched = s.zubLiesStill = s.levelOver = true; }), {false, true, false}},
        {"the sky room never resumes", zub::skyRoomRules(),
         sight([](WatchSight& s) { s.waitingForResume = s.resumeAsked = true; }), {}},
        {"halted, not let go", zub::levelRules(), sight([](WatchSight& s) { s.waitingForResume = true; }), {}},
        {"halted and let go: resume", zub::levelRules(),
         sight([](WatchSight& s) { s.waitingForResume = s.resumeAsked = true; }), {false, false, true}},
        {"a loss and a resume at once", zub::levelRules(),
         sight([](WatchSight& s) { s.noTime = s.waitingForResume = s.resumeAsked = true; }), {true, false, true}},
    };
    for (const Case& c : cases) {
        // The checks below are shared by all rows, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        const WatchVerdict v = zub::judge(c.rules, c.sight);
        // The three answers are compared separately because they are independent: the last row
        // expects a loss and a resume from one sight.
        EXPECT_EQ(v.loss, c.verdict.loss);
        EXPECT_EQ(v.sendBack, c.verdict.sendBack);
        EXPECT_EQ(v.resume, c.verdict.resume);
    }
}

}  // namespace
