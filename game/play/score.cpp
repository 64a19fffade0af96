#include "play/score.h"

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

std::string currentChapter() {
    auto c = databox().getString("currentScene");
    return c && !c->empty() ? *c : std::string("M");
}

}  // namespace zub
