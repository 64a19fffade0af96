// The solver's outputs: the stored solution of a level (an input script for the headless
// driver, with a header saying what it earns) and the chapter report (a markdown table).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "search.h"

namespace solve {

/// Writes `dir`/<chapter>/<code>.txt for a solved level; an unsolved level writes nothing.
void writeSolution(const std::filesystem::path& dir, const LevelResult& r);

/// Puts "# pace: ..." (proofs.h) into a stored solution's header, before its "# expect:"
/// line, in place of the one it had.
void writePaceLine(const std::filesystem::path& file, const std::vector<double>& delays);

/// One line for the console: "M7 solved: 35 s left (award time 33, award), 2 launches, ...".
std::string summaryLine(const LevelResult& r);

/// The report's tables; each row says the budget it was made with, a row left from an
/// earlier run that did not keep it says "not recorded". When `file` holds the markers "<!-- solver report -->" and
/// "<!-- end of solver report -->", only the part between them is replaced.
void writeReport(const std::filesystem::path& file, const std::vector<LevelResult>& results);

}  // namespace solve
