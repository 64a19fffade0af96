/*
 * Keeps the chapters in one constant table and answers by searching it. Text becomes a level code
 * only through parse, which checks it against the table, while chapterOf turns any unknown code
 * into the last row.
 */
#include "libs/chapters.h"

#include "libs/databox.h"

namespace zub {

std::string Chapter::helpImage(int level) const {
    for (const auto& [n, image] : helpScreens)
        if (n == level) return image;
    return {};
}

const std::vector<Chapter>& chapters() {
    // Built on the first call and constant afterwards, so pointers and references to its rows stay
    // valid. Order matters: the first row is the chapter when none is stored, and the last answers
    // for unknown codes.
    static const std::vector<Chapter> table = {
        {"M", "C",
         {37, 34, 35, 36, 35, 35, 33, 35, 33, 32, 27, 32, 31, 33, 34, 37, 34, 35, 33, 36, 36, 35, 30, 38},
         "images/ForestIcon.png", "background_music",
         {{3, "images/HelpScreenBlueOrb.png"}, {6, "images/HelpScreenRedOrb.png"}, {10, "images/HelpScreenYellowOrb.png"}},
         true},
        {"C", "S",
         {30, 32, 35, 28, 35, 30, 32, 32, 32, 36, 30, 30, 36, 30, 28, 37, 34, 34, 31, 37, 31, 30, 38, 35},
         "images/CastleIcon.png", "background_music", {{1, "images/HelpScreen2-1.png"}}, true},
        {"S", "",
         {30, 31, 28, 34, 32, 35, 33, 28, 36, 34, 31, 28, 28, 32, 27, 32, 31, 27, 34, 30, 27, 33, 32, 26},
         "images/SwampIcon.png", "swamp_background_music", {{1, "images/HelpScreen4-1.png"}}, true},
        {"F", "", {35}, "images/ComingSoonIcon.png", "swamp_background_music", {}, false},
    };
    return table;
}

const Chapter* findChapter(const std::string& code) {
    for (const Chapter& c : chapters())
        if (c.code == code) return &c;
    return nullptr;
}

const Chapter& chapterOf(const std::string& code) {
    if (const Chapter* c = findChapter(code)) return *c;
    return chapters().back();
}

const std::vector<int>& awardTimesFor(const std::string& code) { return chapterOf(code).awardTimes; }

std::optional<LevelCode> LevelCode::parse(const std::string& text) {
    // "M7" and "S24" pass; "M" and "M100" stop here, which also guarantees that digits[0] exists.
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    const Chapter* chapter = findChapter(text.substr(0, 1));
    const std::string digits = text.substr(1);
    if (!chapter || digits[0] < '1' || digits[0] > '9') return std::nullopt;  // no sign, no leading zero
    int level = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // For "M24" the value goes from 2 to 2 * 10 + 4 = 24.
        level = level * 10 + (c - '0');
    }
    if (level > chapter->levelCount()) return std::nullopt;
    return LevelCode{chapter->code, level};
}

std::optional<LevelCode> levelAfter(const LevelCode& code) {
    const Chapter& chapter = chapterOf(code.chapter);
    if (code.level < chapter.levelCount()) return LevelCode{code.chapter, code.level + 1};
    // M24 leads to C1; S24 and F1 lead nowhere.
    if (code.level == chapter.levelCount() && !chapter.next.empty()) return LevelCode{chapter.next, 1};
    return std::nullopt;
}

void ensureLevelRecord(const LevelCode& code) {
    const std::string key = code.text();
    // Without this test a replayed level would lose its best time to 0.
    if (!databox().has(key)) databox().set(key, 0);
}

std::string currentChapter() {
    auto c = databox().getString("currentScene");
    // A stored value that is not a string also reads as the first chapter.
    return c && !c->empty() ? *c : chapters().front().code;
}

void setCurrentChapter(const std::string& code) { databox().set("currentScene", code); }

}  // namespace zub
