// The whole first chapter in one sitting, as a new player meets it: from the splash and
// the main menu through the intro, the help panels and all 24 levels, each won with its
// stored solution and left through its popup's Next, to the boss room's goal, which
// finishes the chapter and opens the next one. Then the ways on from there, on an asset
// root of the test's own: the bonus level reached from the chapter select after the
// forest, and a chapter without documents, which ends the autoplay at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/autoplay.h"
#include "base/context.h"
#include "app/startup.h"
#include "audio/player.h"
#include "e2e/new_player.h"
#include "libs/databox.h"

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
    for (int frame = 0; frame < 60 * 60 * 20 && !zub::autoplayFinished(); ++frame) engine.step();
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

TEST(ChapterAutoplay, TheForestsLastPopupLeadsIntoTheNextChapter) {
    // A stand-in Castle: the forest's levels and solutions under the Castle's codes.
    std::map<std::string, std::string> castle;
    for (int n = 1; n <= 24; ++n) {
        const std::string m = "M" + std::to_string(n), c = "C" + std::to_string(n);
        castle["levels/" + c + ".json"] = "levels/" + m + ".json";
        castle["solutions/C/" + c + ".txt"] = "solutions/M/" + m + ".txt";
    }
    castle["levels/C24-2.json"] = "levels/M24-2.json";
    castle["solutions/C/C24-2.txt"] = "solutions/M/M24-2.txt";
    const Played p = autoplay(forestOnlyAssets("zub-autoplay-castle", castle), {"M", "C"},
                              [] { EXPECT_TRUE(zub::databox().has("S1")) << "the Castle's boss room opens the Swamp"; });
    EXPECT_EQ(p.status, 0);
    ASSERT_EQ(p.levels.size(), 48u);
    for (const auto& level : p.levels) EXPECT_TRUE(level.won) << level.code << ": " << level.note;
    EXPECT_EQ(p.levels[24].code, "C1");
    EXPECT_EQ(p.levels.back().code, "C24");
}

TEST(ChapterAutoplay, AChapterWithoutItsDocumentsEndsAtOnceAndSaysWhy) {
    const Played p = autoplay(forestOnlyAssets("zub-autoplay-missing", {}), {"C"});
    EXPECT_EQ(p.status, 1);
    ASSERT_EQ(p.levels.size(), 1u);
    EXPECT_FALSE(p.levels[0].won);
    EXPECT_EQ(p.levels[0].note, "chapter C cannot be played: levels/C1.json is missing");
}

}  // namespace
