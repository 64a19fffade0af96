// The chapter table: rows that refer to each other exist, the levels follow one another
// from the first chapter to the end of the game, and an unknown code reads as the bonus
// chapter.
#include <gtest/gtest.h>

#include <set>

#include "libs/chapters.h"

namespace {

TEST(Chapters, RowsAreWholeAndReferToEachOther) {
    std::set<std::string> codes;
    for (const zub::Chapter& c : zub::chapters()) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(codes.insert(c.code).second) << "a code stands twice";
        EXPECT_GT(c.levelCount(), 0);
        if (!c.next.empty()) {
            EXPECT_NE(zub::findChapter(c.next), nullptr);
        }
        for (const auto& [level, image] : c.helpScreens) {
            EXPECT_TRUE(level >= 1 && level <= c.levelCount()) << level;
            EXPECT_FALSE(image.empty());
        }
        EXPECT_FALSE(c.icon.empty());
        EXPECT_FALSE(c.music.empty());
    }
}

TEST(Chapters, LevelsFollowFromTheFirstLevelToTheEndOfTheLastStoryChapter) {
    std::vector<std::string> walked;
    for (std::optional<zub::LevelCode> code = zub::LevelCode{"M", 1}; code; code = zub::levelAfter(*code)) {
        ASSERT_EQ(zub::LevelCode::parse(code->text()), code) << "levelAfter left the table";
        walked.push_back(code->text());
    }
    ASSERT_EQ(walked.size(), 72u);
    EXPECT_EQ(walked[23], "M24");
    EXPECT_EQ(walked[24], "C1");
    EXPECT_EQ(walked[48], "S1");
    EXPECT_EQ(walked.back(), "S24");
    EXPECT_EQ(zub::levelAfter({"F", 1}), std::nullopt);
}

TEST(Chapters, AnUnknownCodeReadsAsTheBonusChapter) {
    for (const char* code : {"", "X", "m"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(zub::findChapter(code), nullptr);
        EXPECT_EQ(&zub::chapterOf(code), zub::findChapter("F"));
    }
}

}  // namespace
