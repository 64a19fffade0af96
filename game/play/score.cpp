/*
 * Keeps each level's best time in the databox as seconds left, so a higher number is a better
 * finish, and opens the level that follows.
 */
#include "play/score.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "libs/databox.h"

namespace zub {

bool verifyScore(const std::string& chapter, int levelId, int secondsLeft, const std::vector<int>& awardTimes) {
    const std::string key = LevelCode{chapter, levelId}.text();
    const double best = databox().getNumber(key, 0);
    if (best < secondsLeft) {
        databox().set(key, secondsLeft);
        const std::size_t i = static_cast<std::size_t>(levelId - 1);
        // With record 10 and award time 15, finishing with 20 stores it and returns true, while 12
        // is stored but returns false.
        if (levelId >= 1 && i < awardTimes.size() && awardTimes[i] < secondsLeft) return true;
    }
    return false;
}

void unlockAfterGoal(const LevelCode& code) {
    if (auto following = levelAfter(code)) ensureLevelRecord(*following);
}

int wholeSeconds(double seconds) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (std::isnan(seconds)) return 0;
    return static_cast<int>(std::clamp(std::trunc(seconds), lo, hi));
}

}  // namespace zub
