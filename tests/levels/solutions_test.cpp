// The stored solutions of the shipped levels (assets/solutions/<chapter>/, written by
// zub-solve): each script is played by the headless driver on the real game, from the
// level's start and a store where the intro and the help panels have been seen, and must
// still do what its header says: win its level ("# expect: win 35 award": a best time
// stored and the next level opened, and for an award solution more seconds left than the
// award time), or reach the goal of the level's sky room ("# expect: room win").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/context.h"
#include "app/startup.h"
#include "audio/player.h"
#include "core/engine.h"
#include "engine/engine_fixture.h"
#include "libs/award_times.h"
#include "libs/databox.h"
#include "sdl/runner.h"

namespace {

struct Solution {
    std::string name;  ///< "M7", or "M7-2" for the sky room of M7
    std::filesystem::path file;
    std::string chapter;
    int level = 0;
    bool room = false;
    bool award = false;
    int score = 0;  ///< the seconds left the solver saw
};

std::filesystem::path solutionsDir() { return testing_support::sourceDir() / "assets" / "solutions"; }

std::optional<Solution> readSolution(const std::filesystem::path& file) {
    Solution s;
    s.file = file;
    s.name = file.stem().string();
    s.chapter = s.name.substr(0, 1);
    try {
        s.level = std::stoi(s.name.substr(1));
    } catch (...) {
        return std::nullopt;
    }
    s.room = s.name.find('-') != std::string::npos;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("# expect: ", 0) != 0) continue;
        std::istringstream words(line.substr(10));
        std::string what;
        words >> what;
        if (what == "room") return s;
        if (what != "win" || !(words >> s.score)) return std::nullopt;
        std::string award;
        s.award = (words >> award) && award == "award";
        return s;
    }
    return std::nullopt;
}

std::vector<Solution> storedSolutions() {
    std::vector<Solution> out;
    std::error_code ec;
    for (const auto& chapter : std::filesystem::directory_iterator(solutionsDir(), ec))
        for (const auto& f : std::filesystem::directory_iterator(chapter.path(), ec))
            if (f.path().extension() == ".txt")
                if (auto s = readSolution(f.path())) out.push_back(*s);
    std::sort(out.begin(), out.end(), [](const Solution& a, const Solution& b) { return a.name < b.name; });
    return out;
}

/// What a replay left behind.
struct Played {
    int status = -1;
    std::optional<double> record;  ///< the level record
    bool nextOpened = false;
    bool roomGoal = false;  ///< the sky room's goal printed its line
};

Played play(const Solution& s) {
    const std::filesystem::path docs = testing_support::processTempDir("zub-solutions") / s.name;
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    std::ofstream(docs / "databox.json") << "{\"isIntroShown\": true, \"isHelpShown\": true, \"M3helpScreen\": true, "
                                            "\"M6helpScreen\": true, \"M10helpScreen\": true}";
    eng::EngineConfig config;
    config.resourceRoot = testing_support::sourceDir() / "assets";
    config.documentsDir = docs;
    config.echoConsole = false;
    eng::Engine engine(config);
    std::optional<eng::audio::Player> audio;
    Played out;
    {
        zub::Context context;
        eng::sdl::RunOptions run;
        run.headless = true;
        run.script = s.file.string();
        zub::StartupOptions startup;
        startup.level = zub::LevelCode{s.chapter, s.level};
        eng::sdl::RunHooks hooks;
        hooks.startup = [&] {
            audio.emplace(eng::audio::PlayerConfig{});
            zub::startup(startup);
        };
        out.status = eng::sdl::run(run, hooks);
        const std::string code = s.chapter + std::to_string(s.level);
        out.record = zub::databox().number(code);
        const std::string next = s.level < 24 ? s.chapter + std::to_string(s.level + 1) : std::string("C1");
        out.nextOpened = zub::databox().has(next);
        for (const auto& line : engine.console.lines())
            if (line.text == " You WIN !! ") out.roomGoal = true;
        engine.scenes().shutdown();
    }
    std::filesystem::remove_all(docs);
    return out;
}

class StoredSolution : public ::testing::TestWithParam<Solution> {};

TEST_P(StoredSolution, StillDoesWhatItSays) {
    const Solution& s = GetParam();
    const Played p = play(s);
    ASSERT_EQ(p.status, eng::sdl::kRunOk);
    if (s.room) {
        EXPECT_TRUE(p.roomGoal) << s.name << ": the sky room's goal is no longer reached";
        return;
    }
    ASSERT_TRUE(p.record.has_value());
    ASSERT_GT(*p.record, 0) << s.name << " is no longer won by its stored solution";
    EXPECT_TRUE(p.nextOpened) << s.name << ": the next level was not opened";
    if (s.award) {
        const int awardTime = zub::awardTimesFor(s.chapter)[static_cast<std::size_t>(s.level - 1)];
        EXPECT_GT(*p.record, awardTime) << s.name << ": the award is no longer earned";
    }
    if (*p.record != s.score)
        std::fprintf(stderr, "%s: %g seconds left now, %d when the solution was found\n", s.name.c_str(), *p.record,
                     s.score);
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoredSolution, ::testing::ValuesIn(storedSolutions()),
                         [](const ::testing::TestParamInfo<Solution>& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// Every level of the Mystic Forest ships with a solution that earns its award.
TEST(StoredSolutions, EveryLevelOfTheMysticForestHasAnAwardSolution) {
    for (int level = 1; level <= 24; ++level) {
        const auto file = solutionsDir() / "M" / ("M" + std::to_string(level) + ".txt");
        const auto s = readSolution(file);
        ASSERT_TRUE(s.has_value()) << file << " is missing or has no \"# expect:\" line";
        EXPECT_TRUE(s->award) << file << " does not earn the award";
    }
}

}  // namespace
