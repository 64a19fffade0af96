// The stored solutions of the shipped levels (assets/solutions/<chapter>/, written by
// zub-solve): each script is played by the headless driver on the real game, from the
// level's start and a store where the intro and the help panels have been seen, and must
// still do what its header says: win its level ("# expect: win 35 award": a best time
// stored and the next level opened, and for an award solution more seconds left than the
// award time), or reach the goal of the level's sky room ("# expect: room win").
// The pace and safe-rest proofs of the same solutions are in proofs_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "core/engine.h"
#include "engine/engine_fixture.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "sdl/runner.h"
#include "zub-solve/proofs.h"

namespace {

std::filesystem::path solutionsDir() { return testing_support::sourceDir() / "assets" / "solutions"; }

/// What a replay left behind.
struct Played {
    int status = -1;
    std::optional<double> record;  ///< the level record
    bool nextOpened = false;
    bool roomGoal = false;  ///< the sky room's goal printed its line
};

/// The level a win opens (the chapter table's rule, checked case by case in
/// tests/play/outcome_test.cpp); "" where a win opens nothing.
std::string nextLevel(const solve::StoredSolution& s) {
    const auto following = zub::levelAfter({s.chapter, s.level});
    return following ? following->text() : std::string();
}

Played play(const solve::StoredSolution& s) {
    const std::filesystem::path docs = testing_support::processTempDir("zub-solutions") / s.name;
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    zub::writeStore(docs, zub::returningPlayerStore());
    Played out;
    zub::GameRun r;
    r.assets = testing_support::sourceDir() / "assets";
    r.documents = docs;
    r.echoConsole = false;
    r.run.headless = true;
    r.run.script = s.file.string();
    r.startup.level = zub::LevelCode{s.chapter, s.level};
    r.afterRun = [&](int) {
        out.record = zub::databox().number(zub::LevelCode{s.chapter, s.level}.text());
        out.nextOpened = zub::databox().has(nextLevel(s));
        for (const auto& line : eng::engine().console.lines())
            if (line.text == " You WIN !! ") out.roomGoal = true;
    };
    out.status = zub::runGame(r);
    std::filesystem::remove_all(docs);
    return out;
}

class StoredSolution : public ::testing::TestWithParam<solve::StoredSolution> {};

TEST_P(StoredSolution, StillDoesWhatItSays) {
    const solve::StoredSolution& s = GetParam();
    const Played p = play(s);
    ASSERT_EQ(p.status, eng::sdl::kRunOk);
    if (s.room) {
        EXPECT_TRUE(p.roomGoal) << s.name << ": the sky room's goal is no longer reached";
        return;
    }
    ASSERT_TRUE(p.record.has_value());
    ASSERT_GT(*p.record, 0) << s.name << " is no longer won by its stored solution";
    if (!nextLevel(s).empty()) {
        EXPECT_TRUE(p.nextOpened) << s.name << ": " << nextLevel(s) << " was not opened";
    }
    if (s.award) {
        const int awardTime = zub::awardTimesFor(s.chapter)[static_cast<std::size_t>(s.level - 1)];
        EXPECT_GT(*p.record, awardTime) << s.name << ": the award is no longer earned";
    }
    if (*p.record != s.score)
        std::fprintf(stderr, "%s: %g seconds left now, %d when the solution was found\n", s.name.c_str(), *p.record,
                     s.score);
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoredSolution, ::testing::ValuesIn(solve::storedSolutions(solutionsDir())),
                         [](const ::testing::TestParamInfo<solve::StoredSolution>& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// Every level of the Mystic Forest ships with a solution that earns its award.
TEST(StoredSolutions, EveryLevelOfTheMysticForestHasAnAwardSolution) {
    for (int level = 1; level <= 24; ++level) {
        const auto file = solutionsDir() / "M" / ("M" + std::to_string(level) + ".txt");
        const auto s = solve::readStoredSolution(file);
        ASSERT_TRUE(s.has_value()) << file << " is missing or has no \"# expect:\" line";
        EXPECT_TRUE(s->award) << file << " does not earn the award";
    }
}

}  // namespace
