// The hints the failure layout offers are the stored solutions as the real game plays
// them: for every chapter with stored level solutions, a fresh replay of each (the same
// recording the tool zub-hints writes) must give exactly the shipped
// solutions/<chapter>/hints.json, and every level solution must have its launches there.
// When the solutions change, `zub-hints` writes the file again.
#include <gtest/gtest.h>

#include "core/files.h"
#include "engine/engine_fixture.h"
#include "zub-hints/recording.h"

namespace {

std::filesystem::path assets() { return testing_support::sourceDir() / "assets"; }

std::vector<std::string> chaptersWithSolutions() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& d : std::filesystem::directory_iterator(assets() / "solutions", ec))
        if (d.is_directory() && !hints_tool::levelSolutions(d.path()).empty())
            out.push_back(d.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class ShippedHints : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedHints, AreWhatAFreshReplayRecords) {
    const std::string chapter = GetParam();
    std::vector<std::string> problems;
    const zub::ChapterHints fresh =
        hints_tool::recordChapter(assets(), chapter, testing_support::processTempDir("zub-hints"), problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    for (const auto& [level, script] : hints_tool::levelSolutions(assets() / "solutions" / chapter)) {
        const auto it = fresh.find(chapter + std::to_string(level));
        ASSERT_NE(it, fresh.end()) << script;
        for (const zub::HintLaunch& launch : it->second) EXPECT_GE(launch.path.size(), 2u) << script << ": a launch flies";
    }
    const auto shipped = eng::Files::readFile(hints_tool::hintsFile(assets(), chapter));
    ASSERT_TRUE(shipped) << "no hints for chapter " << chapter << ": run zub-hints " << chapter;
    EXPECT_EQ(*shipped, hints_tool::hintsText(fresh))
        << "the shipped hints of chapter " << chapter << " are not what the game plays now: run zub-hints " << chapter;
}

INSTANTIATE_TEST_SUITE_P(Chapters, ShippedHints, ::testing::ValuesIn(chaptersWithSolutions()),
                         [](const auto& info) { return info.param; });

}  // namespace
