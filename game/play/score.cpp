#include "play/score.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "libs/databox.h"

namespace zub {

std::string levelRecordKey(const std::string& chapter, int levelId) { return chapter + std::to_string(levelId); }

void ensureLevelRecord(const std::string& chapter, int levelId) {
    const std::string key = levelRecordKey(chapter, levelId);
    if (!databox().has(key)) databox().set(key, 0);
}

bool verifyScore(const std::string& chapter, int levelId, int secondsLeft, const std::vector<int>& awardTimes) {
    const std::string key = levelRecordKey(chapter, levelId);
    const double best = databox().getNumber(key, 0);
    if (best < secondsLeft) {
        databox().set(key, secondsLeft);
        const std::size_t i = static_cast<std::size_t>(levelId - 1);
        if (levelId >= 1 && i < awardTimes.size() && awardTimes[i] < secondsLeft) return true;
    }
    return false;
}

void unlockAfterGoal(const std::string& chapter, int levelId, int levelCount) {
    if (chapter == "F") return;
    if (levelId < levelCount) {
        ensureLevelRecord(chapter, levelId + 1);
    } else if (levelId == 24 && chapter == "M") {
        ensureLevelRecord("C", 1);
    } else if (levelId == 24 && chapter == "C") {
        ensureLevelRecord("S", 1);
    }
}

int wholeSeconds(double seconds) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (std::isnan(seconds)) return 0;
    return static_cast<int>(std::clamp(std::trunc(seconds), lo, hi));
}

std::string currentChapter() {
    auto c = databox().getString("currentScene");
    return c && !c->empty() ? *c : std::string("M");
}

}  // namespace zub
