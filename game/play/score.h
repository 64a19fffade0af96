// The store side of finishing a level: the level record key, the score check that keeps a
// new best time and decides the award, and the unlock of the following level.
#pragma once

#include <string>
#include <vector>

namespace zub {

/// "M7", "C1", "F1": the chapter code followed by the level number.
std::string levelRecordKey(const std::string& chapter, int levelId);
/// Creates a level record with 0 when it is absent; an existing best time stays.
void ensureLevelRecord(const std::string& chapter, int levelId);
/// Stores `secondsLeft` as the new best time when it beats the record; true when it also
/// beats the level's award time (both strictly).
bool verifyScore(const std::string& chapter, int levelId, int secondsLeft, const std::vector<int>& awardTimes);
/// Unlocks what follows a finished level: the next level of the chapter, or the first of
/// the next chapter after level `levelCount` of "M" and "C"; nothing after "S" and "F".
void unlockAfterGoal(const std::string& chapter, int levelId, int levelCount);
/// A stored number of seconds as a whole number: truncated, and held within the range of
/// int (a record edited by hand may hold 1e308).
int wholeSeconds(double seconds);
/// The chapter being played (the store's "currentScene"; "M" when none is stored).
std::string currentChapter();

}  // namespace zub
