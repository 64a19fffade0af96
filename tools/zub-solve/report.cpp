/*
 * Turns search results into text: a stored input script with a comment header, a line for the
 * console, and two markdown tables. The wording follows two flags of a result, whether it was
 * solved and whether it is for a room. A stored solution keeps its pace line just before its
 * expect line, so the pace can be replaced later without another search. The report is merged
 * rather than written afresh: rows of the old section are read back by their code, overlaid with
 * the new results and sorted again. The row builders, the table heads and the cell counts
 * therefore have to change together.
 */
#include "report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "proofs.h"

namespace solve {

namespace {

// Both markers are searched for literally in the old report. If their wording changes, a report
// written with the old wording is no longer recognised and a second section is appended to it.
const char* kBegin = "<!-- solver report -->";
const char* kEnd = "<!-- end of solver report -->";
/// The columns of the two tables.
constexpr std::size_t kLevelCells = 13, kRoomCells = 6;

// The attribute lets the compiler check the arguments against the format string. The text is cut
// at 511 characters, since the buffer also holds the terminating zero.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

}  // namespace

// The folder is the first letter of the code, so M7 goes to M/M7.txt. An existing file of that
// name is overwritten.
void writeSolution(const std::filesystem::path& dir, const LevelResult& r) {
    if (!r.solved) return;
    const std::filesystem::path folder = dir / r.code.substr(0, 1);
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / (r.code + ".txt"));
    if (r.room)
        out << "# " << r.code << ": through the gateway into the room, and its goal reached, in " << r.steps.size()
            << " launches.\n";
    else
        out << "# " << r.code << ": won with " << r.score << " seconds left (award time " << r.awardTime << ", "
            << (r.award ? "award" : "no award") << ") in " << r.steps.size() << " launches.\n";
    out << "# Found by zub-solve; replayed by tests/levels/solutions_test.cpp with\n";
    // A room's code is cut at the dash, because the driver is started on the level that leads to
    // the room: M7-2 is played with --level M7. A code without a dash is used whole.
    out << "#   zub --headless --level " << r.code.substr(0, r.code.find('-')) << " --script " << r.code << ".txt\n";
    out << "# from a store where the intro and the help panels have been seen.\n";
    for (std::size_t i = 0; i < r.steps.size(); ++i)
        out << "# " << i + 1 << ". " << describe(r.steps[i].from, r.steps[i].move) << "\n";
    // The pace goes directly before the expect line, the same place where writePaceLine puts it.
    if (!r.pace.empty()) out << paceLine(r.pace) << "\n";
    if (r.room)
        out << "# expect: room win\n";
    else
        out << "# expect: win " << r.score << (r.award ? " award" : "") << "\n";
    out << r.script;
}

// Copies the file line by line into memory, dropping the old pace line and adding the new one when
// the expect line comes by. The expect line is the anchor: without one, no pace is written.
void writePaceLine(const std::filesystem::path& file, const std::vector<double>& delays) {
    std::ifstream in(file);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# pace:", 0) == 0) continue;
        if (line.rfind("# expect: ", 0) == 0) text += paceLine(delays) + "\n";
        text += line + "\n";
    }
    // The whole text is in memory by now, and the input is closed before the same path is opened
    // for writing, which empties the file.
    in.close();
    std::ofstream(file) << text;
}

std::string summaryLine(const LevelResult& r) {
    if (!r.solved)
        return format("%s not solved (%s): %d replays, %d states, %.0f s", r.code.c_str(), r.note.c_str(), r.replays,
                      r.states, r.seconds);
    if (r.room)
        return format("%s solved: the room's goal in %zu launches after the way in, %d replays, %d states, %.0f s",
                      r.code.c_str(), r.steps.size(), r.replays, r.states, r.seconds);
    return format("%s solved: %d s left (award time %d, %s), %zu launches, of %d first moves %d win at once and %d "
                  "lead to a win, %d replays, %d states, %.0f s",
                  r.code.c_str(), r.score, r.awardTime, r.award ? "award" : "no award", r.steps.size(), r.firstMoves,
                  r.firstMovesWinning, r.firstMovesLeading, r.replays, r.states, r.seconds);
}

namespace {

/// "M7" < "M10" < "M7-2": levels by number, then the rooms by number.
bool codeBefore(const std::string& a, const std::string& b) {
    // A dash marks a room. When just one of the two codes has it, the level comes first, whatever
    // the numbers.
    const bool ra = a.find('-') != std::string::npos, rb = b.find('-') != std::string::npos;
    if (ra != rb) return rb;
    // Skips the chapter letter and stops at the first non-digit, so M10-2 counts as 10. Equal
    // numbers fall back to comparing the text: the maps use this order to tell keys apart, and
    // without it M7-1 and M7-2 would share one entry.
    const int na = std::atoi(a.c_str() + 1), nb = std::atoi(b.c_str() + 1);
    return na != nb ? na < nb : a < b;
}

/// `part` of `whole` as a percentage with one decimal ("0.5 %").
std::string share(int part, int whole) {
    // With no first moves there is nothing to divide by, so the cell shows a dash. 3 of 600 gives
    // "0.5 %".
    return whole > 0 ? format("%.1f %%", 100.0 * part / whole) : std::string("-");
}

/// "no (the budget of 6000 replays spent)": unsolved, and why.
std::string unsolvedCell(const LevelResult& r) { return "no (" + r.note + ")"; }

/// The budget a row was made with, and whether its wins had to pass the proofs.
std::string budgetCells(const LevelResult& r) {
    // Two cells joined by their inner bar; the caller adds the outer ones.
    return std::to_string(r.budget) + " | " + (r.proven ? "yes" : "no");
}

// Both forms must yield kLevelCells cells. The unsolved one leaves the seconds left and the five
// cells after the award time empty, but keeps the replays and states spent.
std::string levelRow(const LevelResult& r) {
    if (!r.solved)
        return "| " + r.code + " | " + unsolvedCell(r) + " | | " + std::to_string(r.awardTime) + " | | | | | | " +
               std::to_string(r.replays) + " | " + std::to_string(r.states) + " | " + budgetCells(r) + " |";
    return "| " + r.code + " | yes | " + std::to_string(r.score) + " | " + std::to_string(r.awardTime) + " | " +
           (r.award ? "yes" : "no") + " | " + std::to_string(r.steps.size()) + " | " + std::to_string(r.firstMoves) +
           " | " + std::to_string(r.firstMovesWinning) + " (" + share(r.firstMovesWinning, r.firstMoves) + ") | " +
           std::to_string(r.firstMovesLeading) + " | " + std::to_string(r.replays) + " | " + std::to_string(r.states) +
           " | " + budgetCells(r) + " |";
}

std::string roomRow(const LevelResult& r) {
    return "| " + r.code + " | " + (r.solved ? std::string("yes") : unsolvedCell(r)) + " | " +
           (r.solved ? std::to_string(r.steps.size()) : std::string()) + " | " + std::to_string(r.replays) + " | " +
           budgetCells(r) + " |";
}

/// A row of an earlier report with fewer columns than `cells` gets the missing ones as
/// "not recorded" (the budget and the proofs, which older reports did not keep).
std::string padded(std::string row, std::size_t cells) {
    // A row has one bar more than it has cells: 12 bars mean 11 cells, so a level row gets two
    // more to reach 13.
    const std::size_t have = static_cast<std::size_t>(std::count(row.begin(), row.end(), '|')) - 1;
    for (std::size_t i = have; i < cells; ++i) row += " not recorded |";
    return row;
}

/// The first cell of a table row ("| M7 | ..." -> "M7"), "" for other lines.
std::string rowCode(const std::string& line) {
    // The third character must be one of these chapter letters, which also rules out the table
    // heads, as they start in lower case; the separator rows fail the "| " test.
    if (line.size() < 3 || line.rfind("| ", 0) != 0 || std::string("MCSF").find(line[2]) == std::string::npos) return {};
    const auto end = line.find(" |", 2);
    return end == std::string::npos ? std::string() : line.substr(2, end - 2);
}

}  // namespace

void writeReport(const std::filesystem::path& file, const std::vector<LevelResult>& results) {
    std::string text;
    // A file that can't be opened leaves the text empty, and the new section then becomes the
    // whole file.
    if (std::ifstream in{file}) {
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    // Rows of an earlier report stay for the levels this run did not search.
    std::map<std::string, std::string, bool (*)(const std::string&, const std::string&)> levels(codeBefore),
        rooms(codeBefore);
    const auto b = text.find(kBegin), e = text.find(kEnd);
    // Both markers must be there, in this order; otherwise the old text is kept untouched and the
    // section is added at its end.
    const bool hasSection = b != std::string::npos && e != std::string::npos && e > b;
    if (hasSection) {
        // Only table rows are carried over from the old section. Other text between the markers is
        // dropped, so notes belong outside them.
        std::istringstream old(text.substr(b, e - b));
        for (std::string line; std::getline(old, line);) {
            const std::string code = rowCode(line);
            if (code.empty() || code == "level" || code == "room") continue;
            const bool room = code.find('-') != std::string::npos;
            (room ? rooms : levels)[code] = padded(line, room ? kRoomCells : kLevelCells);
        }
    }
    // Runs after the old rows are loaded, so a new result replaces the row with the same code. If
    // the report had M7 and M10 and this run searched M7, M10 keeps its old row.
    for (const LevelResult& r : results) (r.room ? rooms : levels)[r.code] = r.room ? roomRow(r) : levelRow(r);

    std::ostringstream t;
    t << kBegin << "\n\n";
    t << "| level | solved | seconds left | award time | award | launches | first moves | win at once | lead to a win "
         "| replays | states | budget | proven |\n";
    t << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& [code, row] : levels) t << row << "\n";
    if (!rooms.empty()) {
        t << "\nFollow-on rooms (reached through their level's gateway; launches in the room):\n\n";
        t << "| room | goal reached | launches | replays | budget | proven |\n|---|---|---|---|---|---|\n";
        for (const auto& [code, row] : rooms) t << row << "\n";
    }
    t << "\n" << kEnd << "\n";
    if (hasSection)
        text = text.substr(0, b) + t.str() + text.substr(e + std::string(kEnd).size() + 1);
    else
        text += (text.empty() ? "" : "\n") + t.str();
    std::ofstream(file) << text;
}

}  // namespace solve
