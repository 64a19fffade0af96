/*
 * Answers a chapter code with a reference to one of four constant tables, where level n is at
 * index n - 1. The match is exact, so the empty code, like every code but the three tested, gets
 * the one-entry table.
 */
#include "libs/award_times.h"

namespace zub {

namespace {
const std::vector<int> kMysticForest{37, 34, 35, 36, 35, 35, 33, 35, 33, 32, 27, 32,
                                     31, 33, 34, 37, 34, 35, 33, 36, 36, 35, 30, 38};
const std::vector<int> kCastle{30, 32, 35, 28, 35, 30, 32, 32, 32, 36, 30, 30,
                               36, 30, 28, 37, 34, 34, 31, 37, 31, 30, 38, 35};
const std::vector<int> kSwamp{30, 31, 28, 34, 32, 35, 33, 28, 36, 34, 31, 28,
                              28, 32, 27, 32, 31, 27, 34, 30, 27, 33, 32, 26};
const std::vector<int> kBonus{35};
}  // namespace

const std::vector<int>& awardTimesFor(const std::string& chapterCode) {
    if (chapterCode == "M") return kMysticForest;
    if (chapterCode == "C") return kCastle;
    if (chapterCode == "S") return kSwamp;
    return kBonus;
}

}  // namespace zub
