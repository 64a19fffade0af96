// chapters: the game's chapters, one row each, and the level code that names a level in
// one of them. Everything the game knows about a chapter (the chapter that follows it, its
// level count and award times, its icon, its music, its help panels, whether portal exits
// hide) is read from its row here; adding a chapter means adding a row. The chapter being
// played is the store's "currentScene", read and written only through this module.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zub {

/// The seconds on every level's clock at its start.
constexpr int kLevelClockSeconds = 42;
/// The level whose gateway leads to the boss room rather than a sky room.
constexpr int kBossRoomLevel = 24;

/// One chapter of the game.
struct Chapter {
    std::string code;                ///< "M", "C", "S", "F"
    std::string next;                ///< the chapter its last level leads to; empty: none
    std::vector<int> awardTimes;     ///< level 1 first; its length is the level count
    std::string icon;                ///< the level select's icon
    std::string music;               ///< the stream played during its levels
    std::vector<std::pair<int, std::string>> helpScreens;  ///< levels with a help panel, and its image
    bool hidesPortalExits = false;   ///< a portal's exit disappears once Zub has gone through
    int levelCount() const { return static_cast<int>(awardTimes.size()); }
    /// The help panel's image of a level, or empty when the level has none.
    std::string helpImage(int level) const;
};

/// Every chapter, in the game's order.
const std::vector<Chapter>& chapters();
/// The row of a chapter code, or nothing for an unknown code.
const Chapter* findChapter(const std::string& code);
/// The row of a chapter code; every unknown code reads as the bonus chapter "F" (one level,
/// no next chapter, the "coming soon" icon), so a hand-edited store cannot break a scene.
const Chapter& chapterOf(const std::string& code);
/// The award times of a chapter, level 1 first (`chapterOf(code).awardTimes`).
const std::vector<int>& awardTimesFor(const std::string& code);

/// A level named by its chapter code and number ("M1", "S24", "F1").
struct LevelCode {
    std::string chapter;
    int level = 0;
    /// The code of an existing level, or nothing.
    static std::optional<LevelCode> parse(const std::string& text);
    /// "M7": the code as text, which is also the key of the level's record in the store.
    std::string text() const { return chapter + std::to_string(level); }
    bool operator==(const LevelCode& o) const { return chapter == o.chapter && level == o.level; }
};

/// The level a finished level leads to: the next of its chapter, or after the last level
/// the first of the next chapter; nothing at the end of a chapter without a next one.
std::optional<LevelCode> levelAfter(const LevelCode& code);
/// Creates the level's record with 0 when it is absent (the level opens); a best time stays.
void ensureLevelRecord(const LevelCode& code);

/// The chapter being played: the store's "currentScene", or "M" when none is stored.
std::string currentChapter();
/// Stores the chapter being played under "currentScene".
void setCurrentChapter(const std::string& code);

}  // namespace zub
