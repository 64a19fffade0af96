// The store on disk: first launch, merge, write-through, removal, the cloud copy rules,
// sanitising of defaults, damaged files, failed writes and crash safety of saves.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "shell_fixture.h"

namespace {

using nlohmann::json;
using shell_testing::ShellTest;

const json kFirstLaunch = {{"isSoundOn", true},   {"isMusicOn", true},    {"isIntroShown", false},
                           {"isHelpShown", false}, {"isResume", false},    {"overscanValue", 0},
                           {"bestScore", 0},       {"M1", 0}};

class DataboxTest : public ShellTest {};

TEST_F(DataboxTest, FirstLaunchWritesTheDefaultsOnce) {
    for (const char* platform : {"Android", "Linux", "WinPhone"}) {
        SCOPED_TRACE(platform);
        std::filesystem::remove(saveFile());
        writes.clear();
        e().device.platform = platform;
        zub::databox().call(zub::storeDefaults());
        EXPECT_EQ(readJson(saveFile()), kFirstLaunch);
        EXPECT_EQ(writes["databox.json"], 1);
        EXPECT_FALSE(std::filesystem::exists(cloudFile()));
        EXPECT_EQ(zub::databox().tableJson(), kFirstLaunch);
        EXPECT_TRUE(zub::databox().getBool("isSoundOn"));
        EXPECT_EQ(zub::databox().number("M1"), 0);
        EXPECT_FALSE(zub::databox().has("M2"));
    }
    // Whole numbers are written as JSON integers.
    EXPECT_NE(eng::Files::readFile(saveFile())->find("\"M1\":0"), std::string::npos);
}

TEST_F(DataboxTest, MergeWritesOnlyWhenADefaultIsMissing) {
    json stored = kFirstLaunch;
    stored.erase("isResume");
    stored["isSoundOn"] = false;  // a stored value that differs from its default
    stored["M7"] = 12.5;
    writeText(saveFile(), stored.dump());

    zub::databox().call(zub::storeDefaults());
    EXPECT_EQ(writes["databox.json"], 1);
    json expected = stored;
    expected["isResume"] = false;
    EXPECT_EQ(readJson(saveFile()), expected);
    EXPECT_FALSE(zub::databox().getBool("isSoundOn", true));

    // The next, ordinary launch writes nothing.
    relaunch();
    zub::databox().call(zub::storeDefaults());
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(readJson(saveFile()), expected);
    EXPECT_EQ(zub::databox().number("M7"), 12.5);

    // A call without a table merges the defaults installed before.
    writeText(saveFile(), json{{"M3", 4}}.dump());
    zub::databox().call();
    EXPECT_EQ(writes["databox.json"], 1);
    EXPECT_EQ(zub::databox().number("M3"), 4);
    EXPECT_EQ(zub::databox().getBool("isSoundOn", false), true);
}

TEST_F(DataboxTest, AssignmentAndRemovalReachTheFileAtOnce) {
    zub::Databox& box = zub::databox();
    box.call(zub::storeDefaults());
    writes.clear();

    box.set("M5", 31);
    EXPECT_EQ(readJson(saveFile())["M5"], 31);
    box.set("currentScene", "C");
    EXPECT_EQ(readJson(saveFile())["currentScene"], "C");
    box.set("isIntroShown", true);
    EXPECT_EQ(readJson(saveFile())["isIntroShown"], true);
    EXPECT_EQ(writes["databox.json"], 3);

    box.remove("M5");
    EXPECT_FALSE(readJson(saveFile()).contains("M5"));
    EXPECT_FALSE(box.has("M5"));
    EXPECT_EQ(writes["databox.json"], 4);
    // Assigning nothing to an absent key still saves; the file stays equal to memory.
    box.set("M6", zub::StoreValue());
    EXPECT_EQ(writes["databox.json"], 5);
    EXPECT_EQ(readJson(saveFile()), box.tableJson());
}

TEST_F(DataboxTest, UnknownMembersOfTheFileAreKeptAndWrittenBack) {
    const json stored = {{"isSoundOn", true}, {"fromAnUpdate", "x"}, {"list", {1, 2}}, {"record", {{"a", 1}}}};
    writeText(saveFile(), stored.dump());
    zub::databox().call(json::object());
    EXPECT_TRUE(writes.empty());
    zub::databox().set("M2", 0);
    json expected = stored;
    expected["M2"] = 0;
    EXPECT_EQ(readJson(saveFile()), expected);
    // A member the table cannot hold counts as present: a default does not replace it.
    relaunch();
    zub::databox().call(json{{"list", 5}});
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(zub::databox().has("list"));
}

TEST_F(DataboxTest, DefaultsOfOtherKindsAreDroppedWithTheConsoleLine) {
    const json defaults = {{"nested", {1, {2, 3}}}, {"record", {{"a", 1}}}, {"operation", {{"$function", true}}},
                           {"absent", nullptr},     {"isSoundOn", true},   {"M1", 0}};
    zub::databox().call(defaults);
    EXPECT_EQ(consoleTexts(), (std::vector<std::string>{"databox: Values of type \"table\" are not supported.",
                                                        "databox: Values of type \"function\" are not supported.",
                                                        "databox: Values of type \"table\" are not supported."}));
    EXPECT_EQ(readJson(saveFile()), (json{{"isSoundOn", true}, {"M1", 0}}));
    EXPECT_EQ(zub::databox().defaults().size(), 2u);
}

TEST_F(DataboxTest, DefaultsThatAreNoRecordInstallNothing) {
    zub::databox().call(json::array({1, 2, 3}));
    EXPECT_TRUE(consoleTexts().empty());
    EXPECT_EQ(readJson(saveFile()), json::object());
}

TEST_F(DataboxTest, ADamagedFileIsKeptAsideAndTheGameStarts) {
    const std::vector<std::string> damaged = {"{\"isSoundOn\": fal", "", "[1, 2]", "42"};
    for (std::size_t n = 0; n < damaged.size(); ++n) {
        SCOPED_TRACE(damaged[n]);
        writeText(saveFile(), damaged[n]);
        relaunch();
        zub::databox().call(zub::storeDefaults());
        EXPECT_EQ(readJson(saveFile()), kFirstLaunch);
        EXPECT_EQ(writes["databox.json"], 1);
        // Earlier damaged files are kept: each one goes to a new name.
        const std::string aside = n == 0 ? "databox.json.damaged" : "databox.json.damaged." + std::to_string(n + 1);
        EXPECT_EQ(eng::Files::readFile(documents() / aside), damaged[n]);
    }
    EXPECT_TRUE(consoleTexts().empty());
}

// What stands at "databox.json" and is no save: kept aside, and the game starts from the
// defaults at once (without crashing on deep nesting, reading without end or waiting on a
// FIFO for ever).
TEST_F(DataboxTest, HostileSaveFilesAreDamagedAndKeptAside) {
    const std::string deep = "{\"M1\":0,\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string huge = "{\"M1\":0,\"pad\":\"" + std::string(2u << 20, 'x') + "\"}";
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"nested 100 000 deep", [&](const auto& p) { writeText(p, deep); }},
        {"a valid save of 2 MB", [&](const auto& p) { writeText(p, huge); }},
        {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }},
        {"a FIFO", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        std::filesystem::remove_all(documents(), ec);
        std::filesystem::create_directories(documents());
        c.make(saveFile());
        relaunch();
        testing::internal::CaptureStderr();
        zub::databox().call(zub::storeDefaults());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(zub::databox().tableJson(), kFirstLaunch);
        EXPECT_EQ(readJson(saveFile()), kFirstLaunch) << "a new save in its place";
        EXPECT_TRUE(std::filesystem::symlink_status(documents() / "databox.json.damaged").type() !=
                    std::filesystem::file_type::not_found);
        EXPECT_NE(err.find("kept as \"databox.json.damaged\""), std::string::npos) << err;
    }
}

TEST_F(DataboxTest, TemporaryFilesOfInterruptedSavesGoWhenTheStoreLoads) {
    for (const char* stale : {".databox.json.a1B2c3", ".databox.json.zzzzzz"}) writeText(documents() / stale, "{");
    writeText(documents() / ".databox.json.toolong", "{");  // not one of the save's own names
    writeText(documents() / "notes.txt", "mine");
    zub::databox().call(zub::storeDefaults());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(documents()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".databox.json.toolong", "databox.json", "notes.txt"}));
}

// A save that cannot be written loses progress: one line on standard error when saving
// first fails, none while it goes on failing, one again after a save has worked.
TEST_F(DataboxTest, FailingSavesAreReportedOnceEachTimeTheyStartFailing) {
    zub::databox().call(zub::storeDefaults());
    auto failuresWhile = [&](bool fail, const std::vector<std::string>& keys) {
        failWrites = fail;
        testing::internal::CaptureStderr();
        for (const auto& k : keys) zub::databox().set(k, 1);
        const std::string err = testing::internal::GetCapturedStderr();
        int lines = 0;
        for (std::size_t at = 0; (at = err.find("databox: cannot write", at)) != std::string::npos; ++at) ++lines;
        return lines;
    };
    EXPECT_EQ(failuresWhile(true, {"M5", "M6", "M7"}), 1);
    EXPECT_EQ(failuresWhile(false, {"M8"}), 0);
    EXPECT_EQ(failuresWhile(true, {"M9", "M10"}), 1);
    EXPECT_EQ(zub::databox().number("M10"), 1) << "the game goes on with the value";
}

TEST_F(DataboxTest, ADocumentsFolderThatCannotBeWrittenIsReportedAtStart) {
    writeText(documents() / "plain-file", "");
    for (const char* folder : {"missing", "plain-file"}) {
        SCOPED_TRACE(folder);
        e().files.documentsDir = documents() / folder;
        relaunch();
        testing::internal::CaptureStderr();
        zub::databox().call(zub::storeDefaults());  // a first launch: its save fails too
        zub::databox().set("M2", 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("databox: the documents folder"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(zub::databox().number("M2"), 0);
    }
}

TEST_F(DataboxTest, AFailedWriteKeepsMemoryAndTheOldFile) {
    zub::databox().call(zub::storeDefaults());
    failWrites = true;
    zub::databox().set("M5", 9);
    EXPECT_EQ(zub::databox().number("M5"), 9);
    EXPECT_EQ(readJson(saveFile()), kFirstLaunch);
    EXPECT_TRUE(consoleTexts().empty());
    // A documents folder that does not exist is the same case.
    failWrites = false;
    e().files.documentsDir = documents() / "missing";
    zub::databox().set("M6", 1);
    EXPECT_EQ(zub::databox().number("M6"), 1);
    EXPECT_FALSE(std::filesystem::exists(documents() / "missing"));
}

TEST_F(DataboxTest, ValuesTheFileCannotHoldAreNotWritten) {
    zub::databox().call(zub::storeDefaults());
    writes.clear();
    zub::databox().set("M5", std::nan(""));
    zub::databox().set("M5", INFINITY);
    zub::databox().set("M5", "\xff\xfe");
    zub::databox().set("\xc3", true);
    EXPECT_FALSE(zub::databox().has("M5"));
    EXPECT_FALSE(zub::databox().has("\xc3"));
    EXPECT_TRUE(writes.empty());
    // The store goes on saving what it can hold.
    zub::databox().set("M5", 3);
    EXPECT_EQ(readJson(saveFile())["M5"], 3);
}

// A save joins the members' texts the store keeps instead of encoding the whole table:
// after every kind of change the file must still be, byte for byte, the JSON encoding of
// the whole table.
TEST_F(DataboxTest, TheFileIsTheEncodingOfTheWholeTableAfterEveryChange) {
    writeText(saveFile(), R"({"list":[1,2],"record":{"a":"\"q\""},"M3":7.25,"zz":"x"})");
    zub::Databox& box = zub::databox();
    box.call(zub::storeDefaults());
    struct Case {
        std::string key;
        zub::StoreValue value;
    };
    const Case cases[] = {
        {"M5", 31.0},
        {"M5", 0.1},
        {"negativeZero", -0.0},
        {"huge", 1e300},
        {"wholeButLarge", 9.0e15},
        {"largestWritten", 8999999999999998.0},
        {"negative", -42.0},
        {"small", 1e-7},
        {"currentScene", std::string("C")},
        {"quote\"key", std::string("back\\slash")},
        {"controls", std::string("tab\tline\n\x01\x1f\x7f")},
        {"", std::string("")},
        {"accents", std::string("caf\xc3\xa9 \xe2\x86\x92")},
        {"isIntroShown", true},
        {"list", 5.0},  // a member kept from the file, replaced
        {"zz", zub::StoreValue()},
        {"M5", zub::StoreValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key \"" + c.key + "\"");
        box.set(c.key, c.value);
        EXPECT_EQ(*eng::Files::readFile(saveFile()), box.tableJson().dump());
    }
    EXPECT_EQ(readJson(saveFile())["record"], (json{{"a", "\"q\""}}));
    // The next launch encodes the members it reads from the file.
    relaunch();
    zub::Databox& next = zub::databox();
    next.call(zub::storeDefaults());
    next.set("M9", 0);
    EXPECT_EQ(*eng::Files::readFile(saveFile()), next.tableJson().dump());
}

TEST_F(DataboxTest, TvOSKeepsTheTableOnlyInTheCloudCopy) {
    e().device.platform = "tvOS";
    zub::databox().call(zub::storeDefaults());
    zub::databox().set("M5", 31);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(writes.count("databox.json"), 0u);
    json expected = kFirstLaunch;
    expected["M5"] = 31;
    EXPECT_EQ(readJson(cloudFile()), (json{{"databox", expected}}));

    // The next launch reads the cloud copy, writes nothing and still makes no file.
    relaunch();
    zub::databox().call(zub::storeDefaults());
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(zub::databox().number("M5"), 31);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
}

TEST_F(DataboxTest, OnAppleDesktopAndPhoneTheCloudCopyWinsAndBothAreWritten) {
    for (const char* platform : {"iPhone OS", "Mac OS X"}) {
        SCOPED_TRACE(platform);
        e().device.platform = platform;
        json file = kFirstLaunch, cloud = kFirstLaunch;
        file["M5"] = 3;
        cloud["M5"] = 7;
        writeText(saveFile(), file.dump());
        writeText(cloudFile(), json{{"databox", cloud}, {"other", 1}}.dump());
        relaunch();
        zub::databox().call(zub::storeDefaults());
        EXPECT_EQ(zub::databox().number("M5"), 7);
        EXPECT_TRUE(writes.empty());
        zub::databox().set("M6", 0);
        cloud["M6"] = 0;
        EXPECT_EQ(readJson(saveFile()), cloud);
        EXPECT_EQ(readJson(cloudFile()), (json{{"databox", cloud}, {"other", 1}}));
    }
}

TEST_F(DataboxTest, WithoutACloudCopyTheFileIsReadAndTheCloudCopyMade) {
    e().device.platform = "iPhone OS";
    json file = kFirstLaunch;
    file["M5"] = 3;
    writeText(saveFile(), file.dump());
    zub::databox().call(zub::storeDefaults());
    EXPECT_EQ(zub::databox().number("M5"), 3);
    EXPECT_TRUE(writes.empty());  // nothing was missing, so nothing is written yet
    zub::databox().set("M5", 4);
    file["M5"] = 4;
    EXPECT_EQ(readJson(cloudFile()), (json{{"databox", file}}));
}

// A child process saves in a loop and is killed at arbitrary moments of its saves; after
// every kill "databox.json" must still decode to a whole table.
TEST_F(DataboxTest, AKillDuringASaveNeverLeavesAnUnreadableFile) {
    zub::databox().call(zub::storeDefaults());
    constexpr int kKills = 25;
    for (int round = 0; round < kKills; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(progress[0]);
            zub::Databox& box = zub::databox();
            box.writeFile = eng::Files::writeFileAtomic;
            for (int i = 0;; ++i) {
                // A table that grows, so the writes have different lengths.
                box.set("M" + std::to_string(2 + i % 70), i);
                const char tick = 1;
                if (write(progress[1], &tick, 1) != 1) _exit(0);
            }
        }
        close(progress[1]);
        // Let the child finish a varying number of saves, then kill it in its next one.
        const int saves = 1 + (round * 7) % 23;
        char tick;
        for (int i = 0; i < saves; ++i) ASSERT_EQ(read(progress[0], &tick, 1), 1);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(progress[0]);
        const json saved = readJson(saveFile());
        ASSERT_TRUE(saved.is_object()) << "round " << round;
        EXPECT_EQ(saved["isSoundOn"], true);
    }
}

}  // namespace
