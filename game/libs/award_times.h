// award_times: the award time of every level, by chapter. A finish earns a level's award
// when it leaves more seconds on the clock than this time; the level select shows a star
// for a best time at or above it. Chapters "M", "C" and "S" have 24 levels; every other
// chapter code (the bonus chapter "F") has one level with the award time 35.
#pragma once

#include <string>
#include <vector>

namespace zub {

/// The award times of a chapter, level 1 first; its length is the chapter's level count.
const std::vector<int>& awardTimesFor(const std::string& chapterCode);

}  // namespace zub
