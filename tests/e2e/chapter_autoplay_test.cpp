// The chapters as a new player meets them. The first chapter in one sitting: from the
// splash and the main menu through the intro, the help panels and all 24 levels, each won
// with its stored solution and left through its popup's Next, to the boss room's goal,
// which finishes the chapter and opens the next one. The Castle and the Swamp each from
// their first level to their boss room's popup, and the whole game from a new save to the
// bonus level. Then two ways on an asset root of the test's own: the bonus level reached
// from the chapter select after the forest, and a chapter without documents, which ends
// the autoplay at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/autoplay.h"
#include "base/context.h"
#include "app/startup.h"
#include "audio/player.h"
#include "classes/end_level_popup.h"
#include "core/engine.h"
#include "e2e/new_player.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "play/play_scene.h"

namespace {

TEST(ChapterAutoplay, ANewPlayerCanPlayTheMysticForestFromTheMenuToTheBossRoom) {
    eng::Engine engine{testing_support::newPlayerConfig("zub-chapter-autoplay")};
    eng::audio::Player audio;
    zub::Context context;
    zub::startup();
    int status = -1;
    zub::startAutoplay({.onFinished = [&status](int s) { status = s; }});
    // Twenty minutes of game time is far more than the chapter needs.
    for (int frame = 0; frame < 60 * 60 * 20 && !zub::autoplayFinished(); ++frame) engine.step();

    ASSERT_TRUE(zub::autoplayFinished()) << "the autoplay never ended";
    const auto& levels = zub::autoplayLevels();
    for (const auto& level : levels) EXPECT_TRUE(level.won) << level.code << ": " << level.note;
    EXPECT_EQ(status, 0);
    ASSERT_EQ(levels.size(), 24u);
    for (int n = 1; n <= 24; ++n) EXPECT_GT(zub::databox().getNumber("M" + std::to_string(n)), 0) << "M" << n;
    // The first play showed the intro and the three help panels, and the boss room's
    // goal opened the next chapter.
    EXPECT_TRUE(zub::databox().getBool("isIntroShown"));
    for (const char* mark : {"M3helpScreen", "M6helpScreen", "M10helpScreen"}) EXPECT_TRUE(zub::databox().getBool(mark));
    EXPECT_TRUE(zub::databox().has("C1"));
    engine.scenes().shutdown();
}

/// An asset root of the shipped assets with chapter M's levels and solutions only, and
/// `extra` files (path under the root -> the shipped file it stands for), all links.
std::filesystem::path forestOnlyAssets(const std::string& name, const std::map<std::string, std::string>& extra) {
    namespace fs = std::filesystem;
    const fs::path shipped = testing_support::sourceDir() / "assets";
    const fs::path root = testing_support::processTempDir(name) / "assets";
    fs::remove_all(root);
    fs::create_directories(root / "levels");
    fs::create_directories(root / "solutions");
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const std::string n = entry.path().filename().string();
        if (n != "levels" && n != "solutions") fs::create_symlink(entry.path(), root / n);
    }
    for (const auto& entry : fs::directory_iterator(shipped / "levels"))
        if (entry.path().filename().string().rfind("M", 0) == 0)
            fs::create_symlink(entry.path(), root / "levels" / entry.path().filename());
    fs::create_symlink(shipped / "solutions" / "M", root / "solutions" / "M");
    for (const auto& [path, from] : extra) {
        fs::create_directories((root / path).parent_path());
        fs::create_symlink(shipped / from, root / path);
    }
    return root;
}

struct Played {
    int status = -1;
    std::vector<zub::AutoplayLevel> levels;
};

/// Runs the autoplay of `chapters` on `assets` from a new save until it ends.
Played autoplay(const std::filesystem::path& assets, const std::vector<std::string>& chapters,
                const std::function<void()>& check = {}) {
    eng::EngineConfig config = testing_support::newPlayerConfig("zub-autoplay-" + chapters.front());
    config.resourceRoot = assets;
    eng::Engine engine{config};
    eng::audio::Player audio;
    zub::Context context;
    zub::StartupOptions startup;
    if (chapters.front() != "M") startup.level = zub::LevelCode{chapters.front(), 1};
    zub::startup(startup);
    Played out;
    zub::startAutoplay({.chapters = chapters, .onFinished = [&out](int s) { out.status = s; }});
    // Twenty minutes of game time a chapter is far more than any needs.
    const int frames = 60 * 60 * 20 * static_cast<int>(chapters.size());
    for (int frame = 0; frame < frames && !zub::autoplayFinished(); ++frame) engine.step();
    EXPECT_TRUE(zub::autoplayFinished()) << "the autoplay never ended";
    out.levels = zub::autoplayLevels();
    if (check) check();
    engine.scenes().shutdown();
    return out;
}

TEST(ChapterAutoplay, AfterTheForestTheBonusLevelOpensFromTheChapterSelect) {
    // A stand-in bonus level: the forest's first, under the bonus chapter's code.
    const auto assets = forestOnlyAssets("zub-autoplay-bonus", {{"levels/F1.json", "levels/M1.json"},
                                                                {"solutions/F/F1.txt", "solutions/M/M1.txt"}});
    const Played p = autoplay(assets, {"M", "F"}, [] {
        EXPECT_GT(zub::databox().getNumber("F1"), 0);
        EXPECT_EQ(zub::databox().getString("currentScene").value_or(""), "F");
    });
    EXPECT_EQ(p.status, 0);
    ASSERT_EQ(p.levels.size(), 25u);
    EXPECT_EQ(p.levels.back().code, "F1");
    EXPECT_TRUE(p.levels.back().won) << p.levels.back().note;
}

/// The level codes of a chapter in play order ("C1" ... "C24").
std::vector<std::string> codesOf(const std::string& chapter) {
    std::vector<std::string> out;
    for (int n = 1; n <= zub::chapterOf(chapter).levelCount(); ++n) out.push_back(chapter + std::to_string(n));
    return out;
}

/// Every level was won, in the order given, each of levels 1 to 23 with its award (their
/// stored solutions are the award solutions), and each holds its record.
void expectWonInOrder(const std::vector<zub::AutoplayLevel>& played, const std::vector<std::string>& codes) {
    ASSERT_EQ(played.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto& level = played[i];
        EXPECT_EQ(level.code, codes[i]);
        EXPECT_TRUE(level.won) << level.code << ": " << level.note;
        const bool bossLevel = level.code.size() > 1 && level.code.substr(1) == std::to_string(zub::kBossRoomLevel);
        if (!bossLevel && level.code != "F1") {
            EXPECT_TRUE(level.award) << level.code << " without its award";
        }
    }
}

/// The popup the boss room ended with, on the scene still showing it.
const zub::EndLevelPopup* finalPopup() {
    const auto* play = dynamic_cast<const zub::PlayScene*>(eng::engine().scenes().currentScene());
    if (!play || !play->playState().endLevelPopup) return nullptr;
    return play->playState().endLevelPopup.get();
}

class LaterChapter : public ::testing::TestWithParam<std::string> {};

// The Castle and the Swamp, each played alone from its level 1 as `--autoplay C` does,
// through its help panel and its 24 levels to the boss room's popup: the Castle's opens
// the Swamp and offers Next; the Swamp's is the end of the game, stamped Passed.
TEST_P(LaterChapter, PlaysFromItsFirstLevelToItsBossRoomsPopup) {
    const std::string chapter = GetParam();
    const Played p = autoplay(testing_support::sourceDir() / "assets", {chapter}, [&chapter] {
        EXPECT_TRUE(zub::databox().getBool(chapter + "1helpScreen")) << "the help panel of " << chapter << "1 was seen";
        const zub::EndLevelPopup* popup = finalPopup();
        ASSERT_NE(popup, nullptr) << "the run ended away from the boss room's popup";
        const bool next = popup->next && popup->next->isOnScreen();
        if (chapter == "C") {
            EXPECT_TRUE(zub::databox().has("S1")) << "the Castle's boss room opens the Swamp";
            EXPECT_TRUE(next);
            EXPECT_FALSE(popup->passed);
        } else {
            EXPECT_FALSE(next) << "the last chapter's popup leads nowhere";
            EXPECT_TRUE(popup->passed) << "the end of the game is stamped Passed";
        }
    });
    EXPECT_EQ(p.status, 0);
    expectWonInOrder(p.levels, codesOf(chapter));
}

INSTANTIATE_TEST_SUITE_P(Shipped, LaterChapter, ::testing::Values("C", "S"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The whole game in one sitting from a new save: the menu and the intro, the forest, Next
// into the Castle and through it, Next into the Swamp and through it to the Passed stamp,
// then the popup's Menu, the chapter select's six taps, and the bonus level.
TEST(ChapterAutoplay, ANewPlayerCanPlayTheWholeGameFromTheMenuToTheBonusLevel) {
    const Played p = autoplay(testing_support::sourceDir() / "assets", {"M", "C", "S", "F"}, [] {
        EXPECT_TRUE(zub::databox().getBool("isIntroShown"));
        for (const char* mark : {"M3helpScreen", "M6helpScreen", "M10helpScreen", "C1helpScreen", "S1helpScreen"})
            EXPECT_TRUE(zub::databox().getBool(mark)) << mark;
        for (const char* chapter : {"M", "C", "S", "F"})
            for (const std::string& code : codesOf(chapter))
                EXPECT_GT(zub::databox().getNumber(code), 0) << code << " holds no best time";
        EXPECT_EQ(zub::databox().getString("currentScene").value_or(""), "F");
    });
    EXPECT_EQ(p.status, 0);
    std::vector<std::string> codes;
    for (const char* chapter : {"M", "C", "S", "F"})
        for (const std::string& code : codesOf(chapter)) codes.push_back(code);
    expectWonInOrder(p.levels, codes);
}

TEST(ChapterAutoplay, AChapterWithoutItsDocumentsEndsAtOnceAndSaysWhy) {
    const Played p = autoplay(forestOnlyAssets("zub-autoplay-missing", {}), {"C"});
    EXPECT_EQ(p.status, 1);
    ASSERT_EQ(p.levels.size(), 1u);
    EXPECT_FALSE(p.levels[0].won);
    EXPECT_EQ(p.levels[0].note, "chapter C cannot be played: levels/C1.json is missing");
}

}  // namespace
