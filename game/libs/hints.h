// hints: what the failure layout can offer a player who is stuck. Every shipped level has
// a stored winning solution (assets/solutions/<chapter>/), and "solutions/<chapter>/
// hints.json" holds, for each level, the launches of that solution as the real game
// played them: where the drag starts and ends, and the path the launch flies (written by
// the tool zub-hints from fresh replays; a test checks it against the game).
//
// After three failures in a row on the same level the popup offers a hint; each press
// shows the next launch. The run keeps the failure streak in memory; the store keeps
// nothing but the count of hints used ("hintsUsed").
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/geometry.h"

namespace zub {

/// One launch of a stored solution, in content coordinates.
struct HintLaunch {
    eng::Vec2 from, to;            ///< the drag: from Zub to the release point
    std::vector<eng::Vec2> path;  ///< where Zub flew, a point every few units, until it came to rest
    std::vector<eng::Vec2> orbs;  ///< the power orbs to tap before the drag
};
using LevelHints = std::vector<HintLaunch>;

/// The hints of a chapter, by level code ("M7"), as the file holds them.
using ChapterHints = std::map<std::string, LevelHints>;
nlohmann::json hintsToJson(const ChapterHints& hints);
/// Nothing when the document is not a hints table.
std::optional<ChapterHints> hintsFromJson(const nlohmann::json& doc);

class Hints {
public:
    static constexpr int kFailuresBeforeHint = 3;

    /// The hints of a level (nothing when its chapter has no hints file or the level is
    /// not in it). Each chapter's file is read once.
    const LevelHints* forLevel(const std::string& chapter, int level);

    /// A level of the level scene ended: a failure adds to the streak of that level (a
    /// failure on another level starts a new one), a finish ends it.
    void noteOutcome(const std::string& chapter, int level, bool failed);
    /// Whether the failure layout of this level offers a hint now.
    bool offersHint(const std::string& chapter, int level);
    int failuresInARow(const std::string& chapter, int level) const;

    /// A hint was shown: the store's "hintsUsed" goes up by one.
    void countUse();

private:
    std::map<std::string, std::optional<ChapterHints>> chapters_;
    std::string streakLevel_;
    int streak_ = 0;
};

Hints& hints();

}  // namespace zub
