// The store side of finishing a level: the level record key, the score check that keeps a
// new best time and decides the award, and the unlock of the following level.
#pragma once

#include <string>
#include <vector>

#include "libs/chapters.h"

namespace zub {

/// Stores `secondsLeft` as the new best time when it beats the record; true when it also
/// beats the level's award time (both strictly).
bool verifyScore(const std::string& chapter, int levelId, int secondsLeft, const std::vector<int>& awardTimes);
/// Unlocks what follows a finished level (`levelAfter`): the next level of the chapter, or
/// the first of the next chapter after its last level.
void unlockAfterGoal(const LevelCode& code);
/// A stored number of seconds as a whole number: truncated, and held within the range of
/// int (a record edited by hand may hold 1e308).
int wholeSeconds(double seconds);

}  // namespace zub
