// The two proofs of every stored solution besides still winning (tools/zub-solve/proofs.h):
// it still wins at a player's pace (launch k made k x 1500 ms later, or with the
// solution's own "# pace:" waits of 1.5 to 3 s on a level with moving hazards), an award
// solution with its award, and every place it rests is safe for two full periods of the
// slowest moving hazard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_fixture.h"
#include "zub-solve/proofs.h"

namespace {

enum class Proof { Pace, Rests };

/// Stored solutions that fail a proof today, waiting for their level's redesign or a new
/// solution (the forest chapter's rework removes these). A listed solution that passes
/// fails too, so that the list only ever shrinks to empty.
const std::set<std::pair<std::string, Proof>> kAwaitingRedesign = {};

std::filesystem::path assetsDir() { return testing_support::sourceDir() / "assets"; }

std::vector<solve::StoredSolution> solutions() { return solve::storedSolutions(assetsDir() / "solutions"); }

std::string testName(const ::testing::TestParamInfo<solve::StoredSolution>& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
}

/// Checks a proof's outcome against the list of levels awaiting their redesign.
void expectProven(const solve::StoredSolution& s, Proof proof, bool ok, const std::string& note) {
    if (kAwaitingRedesign.count({s.name, proof})) {
        EXPECT_FALSE(ok) << s.name << " passes now: take it off kAwaitingRedesign";
        if (!ok) std::fprintf(stderr, "%s awaits its redesign: %s\n", s.name.c_str(), note.c_str());
        return;
    }
    EXPECT_TRUE(ok) << s.name << ": " << note;
}

class PlayersPace : public ::testing::TestWithParam<solve::StoredSolution> {};

TEST_P(PlayersPace, StillWinsAndEarnsItsAward) {
    const solve::StoredSolution& s = GetParam();
    const solve::PaceProof p = solve::provePace(solve::replaySetupFor(assetsDir(), s), s.script, s.award, s.pace);
    expectProven(s, Proof::Pace, p.ok, p.note);
}

INSTANTIATE_TEST_SUITE_P(StoredSolutions, PlayersPace, ::testing::ValuesIn(solutions()), testName);

class SafeRests : public ::testing::TestWithParam<solve::StoredSolution> {};

TEST_P(SafeRests, OutlastTheMovingHazards) {
    const solve::StoredSolution& s = GetParam();
    const solve::RestProof p = solve::proveRests(solve::replaySetupFor(assetsDir(), s), s.script);
    expectProven(s, Proof::Rests, p.ok, p.note);
}

INSTANTIATE_TEST_SUITE_P(StoredSolutions, SafeRests, ::testing::ValuesIn(solutions()), testName);

// The paced script moves each launch by the waits so far and the ending by all of them;
// the first launches of a script are cut before the next one's first touch.
TEST(PacedScript, MovesEachLaunchByTheWaitsBeforeIt) {
    const std::string script =
        "# expect: win 40 award\nat 450\ndrag 90 810 266 557 100\nat 2000\ntap 10 20   # MFredOrb\nat 2166.7\n"
        "drag 90 810 100 500 100\nat 5000\nquit\n";
    const auto launches = solve::launchesOf(script);
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_DOUBLE_EQ(launches[1].firstMs, 2000);
    EXPECT_NEAR(launches[1].releaseMs, 2166.7 + 100 + 1000.0 / 60, 1e-6);
    EXPECT_EQ(solve::pacedScript(script, {1500, 2500}),
              "# expect: win 40 award\nat 1950\ndrag 90 810 266 557 100\nat 6000\ntap 10 20   # MFredOrb\nat 6166.7\n"
              "drag 90 810 100 500 100\nat 9000\nquit\n");
    EXPECT_EQ(solve::scriptBefore(script, 1), "# expect: win 40 award\nat 450\ndrag 90 810 266 557 100\n");
}

// A solution's header: what it earns and the waits it was proven with.
TEST(StoredSolutionFile, CarriesItsPaceLine) {
    const auto dir = testing_support::processTempDir("zub-proofs") / "M";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "M9.txt") << "# M9: won with 38 seconds left\n# 1. drag (126, 58.7) from hill1\n"
                                     "# pace: 1750 2250.5\n# expect: win 38 award\nat 450\ndrag 80 470 206 528 100\n";
    std::ofstream(dir / "M9-2.txt") << "# expect: room win\nat 450\ndrag 80 470 206 528 100\n";
    std::ofstream(dir / "M10.txt") << "# no expectation\nat 450\n";
    const auto all = solve::storedSolutions(dir.parent_path());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "M9");
    EXPECT_TRUE(all[0].award);
    EXPECT_EQ(all[0].score, 38);
    EXPECT_EQ(all[0].pace, (std::vector<double>{1750, 2250.5}));
    EXPECT_EQ(all[1].name, "M9-2");
    EXPECT_TRUE(all[1].room);
    EXPECT_TRUE(all[1].pace.empty());
}

}  // namespace
