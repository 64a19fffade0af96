// Recording the hints: each stored solution of a level (solutions/<chapter>/<code>.txt,
// "M7.txt"; the rooms' and the variants' scripts are left out) is replayed on the real
// game, headless, from a store where the intro and the help panels have been seen, and
// each of its launches is kept as the game made it: the drag from Zub to the release
// point, and Zub's path, a point every few units, until Zub came to rest, reached the
// goal or was lost. Used by the tool zub-hints and by the test that checks the shipped
// hints against a fresh replay.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/hints.h"

namespace hints_tool {

/// Travel between two recorded points of a path; points are rounded to 0.1 unit.
constexpr double kPathSpacing = 12;

/// The level solutions in a chapter's folder, by level number.
std::vector<std::pair<int, std::filesystem::path>> levelSolutions(const std::filesystem::path& chapterDir);

/// Replays one solution on the game found under `assets`; nothing when the run failed.
std::optional<zub::LevelHints> recordLevel(const std::filesystem::path& assets, const std::string& chapter, int level,
                                           const std::filesystem::path& script, const std::filesystem::path& scratch);

/// Every level of a chapter; `problems` gets one line per level that could not be recorded.
zub::ChapterHints recordChapter(const std::filesystem::path& assets, const std::string& chapter,
                                const std::filesystem::path& scratch, std::vector<std::string>& problems);

/// The file a chapter's hints are shipped in, under `assets`.
std::filesystem::path hintsFile(const std::filesystem::path& assets, const std::string& chapter);
/// The text written to that file (stable: same hints, same bytes).
std::string hintsText(const zub::ChapterHints& hints);

}  // namespace hints_tool
