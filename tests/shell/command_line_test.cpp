// The zub executable as a player or a script starts it: command lines that must fail say
// why in one line on standard error and exit with 2; a run without a display says how to
// run headless instead of running unseen; a save that cannot be written is said once and
// the run goes on; a stored overscan that would hide every scene is taken as 0; and
// `make play` builds only what the game needs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "sdl/sdl_fixture.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(ZUB_BINARY_DIR) / "zub";

struct GameRun {
    int status = -1;
    std::string err;
    int lines() const { return static_cast<int>(std::count(err.begin(), err.end(), '\n')); }
};

std::string q(const std::string& s) { return "'" + s + "'"; }

/// Runs the game with `args` under `env` (assignments and unsets for env(1)), at most 60 s.
GameRun runGame(const std::string& args, const std::string& env, const fs::path& dir) {
    const fs::path errFile = dir / "stderr.txt";
    // Under the sanitizers the game's own exit is what is tested, not the leaks of the
    // system libraries it loads (the test binary has its suppressions, the game none).
    const std::string cmd = "cd " + q(dir.string()) + " && env " + env + " ASAN_OPTIONS=detect_leaks=0 timeout 60 " +
                            q(kGame.string()) + " " + args + " >/dev/null 2>" + q(errFile.string()) + " </dev/null";
    const int status = std::system(cmd.c_str());
    GameRun r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::ostringstream text;
    text << in.rdbuf();
    r.err = text.str();
    return r;
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kGame)) GTEST_SKIP() << "zub is not built";
    }
    ~CommandLineTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    GameRun headless(const std::string& args) {
        return runGame("--headless --documents " + q((dir / "docs").string()) + " " + args, "", dir);
    }
    fs::path dir = shell_testing::makeTempDir("zub-command-line");
};

TEST_F(CommandLineTest, BadCommandLinesSayWhyAndExitWith2) {
    fs::create_directories(dir / "scripts");
    // A resource root without levels, so that the level asked for is missing whatever ships.
    fs::create_directories(dir / "no-levels");
    struct Case {
        std::string args;
        std::string says;
        std::string env;
    };
    const Case cases[] = {
        {"--documents --headless --quit-after 100", "--documents needs a value"},
        {"--headless --overscan 0x10 --quit-after 100", "--overscan needs a number"},
        {"--headless --overscan 1000 --quit-after 100", "--overscan needs a number"},
        {"--headless --quit-after 0x10", "--quit-after needs a time"},
        {"--headless --script " + q((dir / "scripts").string()), "cannot read the script"},
        {"--headless --level C12 --quit-after 100", "--level C12: there is no level levels/C12.json",
         "ZUB_ASSETS=" + q((dir / "no-levels").string())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const GameRun r = runGame(c.args, c.env, dir);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.lines(), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "--headless")) << "no folder named after an option";
}

TEST_F(CommandLineTest, WithoutADisplayTheGameSaysHowToRunHeadlessAndStops) {
    if (access("/dev/dri/card0", R_OK | W_OK) == 0) GTEST_SKIP() << "this machine has a screen of its own";
    const GameRun r = runGame("--documents " + q((dir / "docs").string()),
                              "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER", dir);
    EXPECT_EQ(r.status, 2) << "timeout(1) gives 124 for a run that never stops";
    EXPECT_EQ(r.lines(), 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(CommandLineTest, ASaveThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn) {
    const fs::path file = dir / "a-file";
    std::ofstream(file) << "not a folder";
    const GameRun r = runGame("--headless --documents " + q(file.string()) + " --quit-after 3500", "", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
}

TEST_F(CommandLineTest, AStoredOverscanThatHidesEverySceneIsTakenAsZero) {
    fs::create_directories(dir / "docs");
    for (const char* stored : {"20", "1e308"}) {
        SCOPED_TRACE(stored);
        std::ofstream(dir / "docs" / "databox.json")
            << "{\"isSoundOn\":true,\"isMusicOn\":true,\"isIntroShown\":false,\"isHelpShown\":false,"
               "\"isResume\":false,\"bestScore\":0,\"M1\":0,\"overscanValue\":"
            << stored << "}";
        const fs::path shot = dir / "menu.png";
        const GameRun r = headless("--screenshot 3500:" + q(shot.string()) + " --quit-after 3500");
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.err.find("overscan: "), std::string::npos) << r.err;
        testing_support::Picture picture(shot);
        ASSERT_TRUE(picture.loaded());
        EXPECT_NE(picture.at(320, 480), (testing_support::Rgb{0, 0, 0})) << "the menu shows";
        EXPECT_NE(picture.at(320, 10), (testing_support::Rgb{0, 0, 0})) << "no frame";
    }
}

}  // namespace

// `make play` builds the game alone before it starts it: no tests, benchmarks or tools.
TEST(MakePlay, BuildsOnlyTheGame) {
    const std::string cmd = "make -n -C '" + std::string(ZUB_SOURCE_DIR) + "' play 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string plan;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) plan.append(buf, n);
    if (pclose(p) != 0) GTEST_SKIP() << "make is not installed";
    std::istringstream lines(plan);
    int builds = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("cmake --build") == std::string::npos) continue;
        ++builds;
        EXPECT_NE(line.find("--target zub "), std::string::npos) << line;
    }
    EXPECT_EQ(builds, 1) << plan;
    EXPECT_NE(plan.find("build/release/zub"), std::string::npos) << plan;
}

// The README's way to the options is a command that works as written.
TEST_F(CommandLineTest, TheReadmesHelpCommandWorks) {
    std::ifstream in(fs::path(ZUB_SOURCE_DIR) / "README.md");
    std::ostringstream readme;
    readme << in.rdbuf();
    ASSERT_NE(readme.str().find("`build/release/zub --help`"), std::string::npos);
    const std::string cmd = "cd '" + std::string(ZUB_SOURCE_DIR) + "' && build/release/zub --help >/dev/null 2>&1";
    if (!fs::exists(fs::path(ZUB_SOURCE_DIR) / "build" / "release" / "zub")) GTEST_SKIP() << "not a release build";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}
