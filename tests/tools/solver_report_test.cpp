// The solver's chapter report (tools/zub-solve/report.h): each row carries the budget it
// was made with and says plainly when a level was not solved within it; rows kept from
// an earlier report that did not record the budget say so.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine_fixture.h"
#include "zub-solve/report.h"

namespace {

// A file that cannot be opened yields an empty string, so the searches below fail instead of the
// read.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Starts from a report in the old eleven-column layout, merges one level and one room into it, and
// checks the rewritten text row by row.
TEST(SolverReport, RowsCarryTheirBudgetAndOldRowsSayItWasNotRecorded) {
    const auto file = testing_support::processTempDir("zub-solver-report") / "chapter.md";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // writeReport() reads it.
    std::ofstream(file) << "# Chapter\n\n<!-- solver report -->\n\n"
                           "| level | solved | seconds left | award time | award | launches | first moves | win at once "
                           "| lead to a win | replays | states |\n|---|---|---|---|---|---|---|---|---|---|---|\n"
                           "| M2 | yes | 41 | 34 | yes | 1 | 1283 | 33 (2.6 %) | 0 | 1284 | 30 |\n\n"
                           "<!-- end of solver report -->\nAfter.\n";
    solve::LevelResult unsolved;
    unsolved.code = "M11";
    unsolved.awardTime = 27;
    // Replays equal to the budget model a search that ran out; the note becomes the reason in the
    // solved column.
    unsolved.replays = unsolved.budget = 6000;
    unsolved.proven = true;
    unsolved.note = "the budget of 6000 replays spent";
    solve::LevelResult room;
    room.code = "M2-2";
    room.room = room.solved = room.proven = true;
    // Only the number of steps reaches the report: three empty ones print as 3 in the room's
    // shorter row.
    room.steps.resize(3);
    room.replays = 2872;
    room.budget = 8000;
    solve::writeReport(file, {unsolved, room});

    const std::string text = readAll(file);
    EXPECT_NE(text.find("| replays | states | budget | proven |"), std::string::npos) << text;
    // The kept row's old cells are unchanged; the two new columns are filled with words, not a
    // guessed number.
    EXPECT_NE(text.find("| M2 | yes | 41 | 34 | yes | 1 | 1283 | 33 (2.6 %) | 0 | 1284 | 30 | not recorded | not recorded |"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("| M11 | no (the budget of 6000 replays spent) | | 27 | | | | | | 6000 | 0 | 6000 | yes |"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("| M2-2 | yes | 3 | 2872 | 8000 | yes |"), std::string::npos) << text;
    // Rows follow the level number: as plain text M11 would sort before M2.
    EXPECT_LT(text.find("| M2 |"), text.find("| M11 |"));
    EXPECT_NE(text.find("<!-- end of solver report -->\nAfter.\n"), std::string::npos) << text;
}

}  // namespace
