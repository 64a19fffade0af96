// Hostile save files: whatever "databox.json" holds or is, the game starts (from the
// defaults when the file cannot be used, keeping it aside) or refuses with one clear line,
// never crashes or hangs, never loses a good save, and its memory stays bounded.
// In-process: every truncation and a bit flip in every byte of a real save. End to end
// (the game's own executable, headless): the kinds of file a player's disk can hold.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/engine.h"
#include "engine/engine_fixture.h"
#include "hostile/game_process.h"
#include "hostile/stderr_capture.h"
#include "libs/databox.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::GameRun;
using testing_support::GameLaunch;
using testing_support::runGameProcess;

const std::string kGoodSave =
    R"({"isSoundOn":false,"isMusicOn":true,"isIntroShown":true,"isHelpShown":true,"isResume":false,)"
    R"("overscanValue":1,"bestScore":0,"currentScene":"M","M1":31.5,"M2":12,"M3":0,"M3helpScreen":true,)"
    R"("notes":[1,2,{"a":"b"}]})";

void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Whether the folder still holds `bytes` as a file, or the store took in every member.
bool keptSomewhere(const fs::path& folder, const std::string& bytes) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && readText(entry.path()) == bytes) return true;
    const json original = json::parse(bytes, nullptr, false);
    const json now = json::parse(readText(folder / "databox.json"), nullptr, false);
    if (!original.is_object() || !now.is_object()) return false;
    for (auto it = original.begin(); it != original.end(); ++it)
        if (!it->is_null() && (!now.contains(it.key()) || now[it.key()] != *it)) return false;
    return true;
}

class HostileSaveTest : public testing_support::EngineTest {
protected:
    HostileSaveTest() {
        folder_ = testing_support::processTempDir("zub-hostile-save");
        e().files.documentsDir = folder_;
        e().device.platform = "Linux";
    }
    ~HostileSaveTest() override { fs::remove_all(folder_); }

    /// Starts a store on a save holding `bytes` and checks what the player would find.
    void startOn(const std::string& bytes, const std::string& what) {
        SCOPED_TRACE(what);
        for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
        writeText(folder_ / "databox.json", bytes);
        std::vector<std::string> lines;
        {
            testing_support::StderrCapture capture;
            zub::Databox box;
            box.call(zub::storeDefaults());
            EXPECT_TRUE(box.has("M1"));
            lines = capture.lines();
        }
        EXPECT_LE(lines.size(), 1u) << (lines.empty() ? "" : lines.front());
        EXPECT_TRUE(keptSomewhere(folder_, bytes)) << "the save as it was is gone";
        EXPECT_TRUE(json::parse(readText(folder_ / "databox.json"), nullptr, false).is_object())
            << "no readable save after the start";
    }

    fs::path folder_;
};

TEST_F(HostileSaveTest, ASaveCutShortAtEveryOffsetStartsAndIsKept) {
    for (std::size_t n = 0; n < kGoodSave.size(); ++n) startOn(kGoodSave.substr(0, n), "cut at " + std::to_string(n));
}

TEST_F(HostileSaveTest, ABitFlippedInAnyByteStartsAndIsKept) {
    for (std::size_t i = 0; i < kGoodSave.size(); ++i) {
        std::string flipped = kGoodSave;
        flipped[i] = static_cast<char>(flipped[i] ^ (1 << (i % 8)));
        startOn(flipped, "bit " + std::to_string(i % 8) + " of byte " + std::to_string(i));
    }
}

// ---- End to end ---------------------------------------------------------------------------

/// What a case expects of the run.
enum class Expect {
    Starts,         ///< exit 0, at the main menu, at most one line on standard error
    SaysOneLine,    ///< exit 0 at the main menu with exactly one line, or exit 2 with one line
};

struct StartCase {
    std::string name;
    /// Prepares the documents folder (or what stands in its place); returns the arguments.
    std::function<std::vector<std::string>(const fs::path& folder)> setup;
    Expect expect = Expect::Starts;
    bool asNobody = false;
    /// The save the player had, which must still be there afterwards ("" for none).
    std::string goodSave;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> documents(const fs::path& folder) { return {"--documents", folder.string()}; }

std::vector<StartCase> startCases() {
    auto withSave = [](std::string bytes) {
        return [bytes](const fs::path& folder) {
            fs::create_directories(folder);
            writeText(folder / "databox.json", bytes);
            return documents(folder);
        };
    };
    // The big saves are made when their case runs: the cases are built whenever the
    // test program starts, for every test it runs and to list them.
    auto withSaveMadeBy = [](std::string (*make)()) {
        return [make](const fs::path& folder) {
            fs::create_directories(folder);
            writeText(folder / "databox.json", make());
            return documents(folder);
        };
    };
    auto deep = +[] { return R"({"M1":0,"k":)" + std::string(100000, '[') + std::string(100000, ']') + "}"; };
    auto huge = +[] { return R"({"M1":0,"padding":")" + std::string(100u << 20, 'x') + "\"}"; };
    return {
        {"EmptyFile", withSave(""), Expect::SaysOneLine},
        {"Garbage", withSave(std::string("\x89PNG\r\n\x1a\n\0\0garbage", 18)), Expect::SaysOneLine},
        {"NotAnObject", withSave("[1, 2, 3]"), Expect::SaysOneLine},
        {"DeepNesting", withSaveMadeBy(deep), Expect::SaysOneLine},
        {"HugeValidSave", withSaveMadeBy(huge), Expect::SaysOneLine},
        {"WrongTypesForKnownKeys",
         withSave(R"({"isSoundOn":"yes","isMusicOn":7,"isIntroShown":[1],"overscanValue":"big","currentScene":5,)"
                  R"("M1":true,"M2":{"a":1},"M3":"12","bestScore":null})"),
         Expect::Starts},
        {"EnormousNumbers",
         withSave(R"({"M1":1e308,"M2":-1e308,"M3":4.9e-324,"bestScore":1e308,"overscanValue":-1e308})"),
         Expect::Starts},
        {"OverscanLeavingNoScene", withSave(R"({"M1":0,"overscanValue":20})"), Expect::SaysOneLine},
        {"OverscanBeyondAnyScreen", withSave(R"({"M1":0,"overscanValue":1e308})"), Expect::SaysOneLine},
        {"SaveIsADirectory",
         [](const fs::path& folder) {
             fs::create_directories(folder / "databox.json" / "inside");
             return documents(folder);
         },
         Expect::SaysOneLine},
        {"SaveIsAFifo",
         [](const fs::path& folder) {
             fs::create_directories(folder);
             mkfifo((folder / "databox.json").c_str(), 0644);
             return documents(folder);
         },
         Expect::SaysOneLine},
        {"SaveIsDevZero",
         [](const fs::path& folder) {
             fs::create_directories(folder);
             fs::create_symlink("/dev/zero", folder / "databox.json");
             return documents(folder);
         },
         Expect::SaysOneLine},
        {"DocumentsIsAFile",
         [](const fs::path& folder) {
             writeText(folder, "not a folder");
             return documents(folder);
         },
         Expect::SaysOneLine},
        {"DocumentsCannotBeMade", [](const fs::path&) { return documents("/proc/zub-documents"); },
         Expect::SaysOneLine},
        {"UnwritableEmptyFolder",
         [](const fs::path& folder) {
             fs::create_directories(folder);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             return documents(folder);
         },
         Expect::SaysOneLine, true},
        {"ReadOnlyFolderWithAGoodSave",
         [](const fs::path& folder) {
             fs::create_directories(folder);
             writeText(folder / "databox.json", kGoodSave);
             fs::permissions(folder / "databox.json", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             return documents(folder);
         },
         Expect::SaysOneLine, true, kGoodSave},
    };
}

class HostileStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(HostileStart, TheGameStartsOrRefusesInOneLine) {
    const StartCase& c = GetParam();
    if (c.asNobody && !testing_support::nobodyCanRunTheGame())
        GTEST_SKIP() << "running as root in a checkout that user \"nobody\" cannot reach: folder permissions "
                        "cannot be made to apply here";
    const fs::path base = testing_support::processTempDir("zub-hostile-start");
    const fs::path folder = base / c.name;
    fs::remove_all(folder);
    GameLaunch launch;
    launch.args = c.setup(folder);
    // The splash gives way to the main menu after about three seconds.
    launch.args.insert(launch.args.end(), {"--quit-after", "4000"});
    launch.asNobody = c.asNobody;
    const GameRun run = runGameProcess(launch);
    ASSERT_TRUE(run.exited) << run.describe();
    if (c.expect == Expect::Starts) {
        EXPECT_EQ(run.status, 0) << run.describe();
        EXPECT_LE(run.errorLines.size(), 1u) << run.describe();
    } else {
        EXPECT_TRUE(run.status == 0 || run.status == 2) << run.describe();
        EXPECT_EQ(run.errorLines.size(), 1u) << run.describe();
    }
    if (run.status == 0) {
        ASSERT_TRUE(run.report.is_object()) << run.describe();
        EXPECT_EQ(run.report["scene"], "mainMenu") << run.describe();
    }
    if (!c.goodSave.empty()) {
        EXPECT_EQ(readText(folder / "databox.json"), c.goodSave) << "the good save was lost";
    }
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(base, ec);
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileStart, ::testing::ValuesIn(startCases()),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
