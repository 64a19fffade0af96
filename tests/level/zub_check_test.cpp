// zub-check, run as the command designers and CI run: every contract problem and every
// unresolvable reference of the fixture documents, one line each, and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(ZUB_SOURCE_DIR) / "tests" / "fixtures";
// The tool is taken from the build directory, while the fixtures come from the source tree.
const fs::path kTool = fs::path(ZUB_BINARY_DIR) / "zub-check";

// The status stays -1 when the tool could not be started or did not exit normally, so it matches
// none of the statuses the tests expect.
struct ToolRun {
    int status = -1;
    std::string out;
};

// The arguments are pasted into a shell command as they are, so a caller must pass each path
// through q(). Only standard output is captured; standard error is dropped and never reaches the
// comparisons.
ToolRun run(const std::string& args) {
    ToolRun r;
    const std::string cmd = "'" + kTool.string() + "' " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // The pipe is read until fread returns 0, and only then closed. Closing it earlier could cut
    // the tool off while it is still writing, which would change both the text and the status.
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    // pclose waits for the command and returns a wait status, from which the exit code is
    // extracted.
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string q(const fs::path& p) { return "'" + p.string() + "'"; }

class ZubCheckTest : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test body from running at all, so no test tries to start a tool
    // that is not there.
    void SetUp() override {
        if (!fs::exists(kTool)) GTEST_SKIP() << "zub-check is not built";
    }
    // Ends with a space so that a quoted document path can be appended directly.
    const std::string common = "--root " + q(kFixtures) + " --sheet maps/tiny ";
};

TEST_F(ZubCheckTest, ReportsEveryContractProblemWithFileAndNode) {
    // A directory is given instead of a file, so one run covers all the level fixtures in it.
    // M1.json lies there too and adds no line, because it has no problems.
    const ToolRun r = run(common + q(kFixtures / "maps" / "levels"));
    EXPECT_EQ(r.status, 1);
    // The whole output is compared as one string, so wording, order and line ends all count. Files
    // come in byte order of their names: M2.json before M24-2.json because '.' sorts before '4',
    // then M3-2.json, and extra.json last because lower case follows upper case. A node can have
    // several lines: CastleBoostArrow2 is reported for its origin and again for its sensor body.
    EXPECT_EQ(r.out,
              // The Castle fixture C3.json: two arrows of one name, an arrow without a body, a turned-about-its-foot
              // sensor arrow, a second guard twice, once without its body and tag
              "maps/levels/C3.json: CastleBoostArrow: appears 2 times; the game uses the first\n"
              "maps/levels/C3.json: SwampGuard1: appears 2 times; the game uses the first\n"
              "maps/levels/C3.json: CastleBoostArrow1: has no body (property `body`)\n"
              "maps/levels/C3.json: CastleBoostArrow2: needs origin \"center\"\n"
              "maps/levels/C3.json: CastleBoostArrow2: has a sensor body: it never meets Zub\n"
              "maps/levels/C3.json: SwampGuard1: has no body (property `body`)\n"
              "maps/levels/C3.json: SwampGuard1: needs the first tag \"YELLOW\"\n"
              "maps/levels/M2.json: deco: unknown tile id 99\n"
              "maps/levels/M2.json: topWall: appears 2 times; the game uses the first\n"
              "maps/levels/M2.json: zub: needs origin \"center\"\n"
              "maps/levels/M2.json: zub: needs a dynamic body\n"
              "maps/levels/M2.json: zub: lacks the animation \"wait-B\"\n"
              "maps/levels/M2.json: zub: lacks the animation \"wait-R\"\n"
              "maps/levels/M2.json: zub: lacks the animation \"wait-Y\"\n"
              "maps/levels/M2.json: zub: lacks the animation \"shoot-B\"\n"
              "maps/levels/M2.json: zub: lacks the animation \"shoot-R\"\n"
              "maps/levels/M2.json: zub: lacks the animation \"shoot-Y\"\n"
              "maps/levels/M2.json: the required node \"MFblueRing\" is missing\n"
              "maps/levels/M2.json: the required node \"rightWall\" is missing\n"
              "maps/levels/M2.json: leftWall: needs origin \"center\"\n"
              "maps/levels/M2.json: no node is tagged \"JUMP\"\n"
              "maps/levels/M2.json: nodes are tagged \"ORB\" but the node \"MFOrbBox\" is missing\n"
              "maps/levels/M2.json: portalEntry2: has no \"portalExit2\"\n"
              "maps/levels/M2.json: blue: needs origin \"bottom\"\n"
              "maps/levels/M2.json: blue: has no body (property `body`)\n"
              "maps/levels/M24-2.json: the required node \"destination\" is missing\n"
              "maps/levels/M24-2.json: the required node \"buttomWall\" is missing\n"
              "maps/levels/M24-2.json: no node is tagged \"JUMP\"\n"
              "maps/levels/M3-2.json: portalEntry1: has no \"portalExitBase1\"\n"
              "maps/levels/extra.json: the name is not a level or room name (such as M7.json or M7-2.json)\n");
}

TEST_F(ZubCheckTest, ACompleteLevelPassesSilently) {
    const ToolRun r = run(common + q(kFixtures / "maps" / "levels" / "M1.json"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // Status 2 sets a wrong call apart from a document with problems (1) and one without (0).
    EXPECT_EQ(run("").status, 2);  // no document given
}

TEST_F(ZubCheckTest, FindsTheMissingPictureTiledStaysSilentAbout) {
    const fs::path root = fs::temp_directory_path() / ("zub-check-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The root must exist before the copy, since fs::copy creates root/maps but not its missing
    // parents.
    fs::create_directories(root);
    fs::copy(kFixtures / "maps", root / "maps", fs::copy_options::recursive);
    // The picture is removed from the scratch copy only, so the shared fixtures stay whole for the
    // other tests. M1.json passes with it in place, so the single line expected below comes from
    // this removal alone.
    fs::remove(root / "maps" / "tiny" / "ballBlink.png");
    const ToolRun r = run("--root " + q(root) + " --sheet maps/tiny " + q(root / "maps" / "levels" / "M1.json"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "maps/levels/M1.json: tileset tiny: missing image maps/tiny/ballBlink.png\n");
    // This half runs only where Tiled's renderer is installed; the check of zub-check's own report
    // above counts either way.
    if (fs::exists("/usr/bin/tmxrasterizer")) {
        const std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp tmxrasterizer " +
                                q(root / "maps" / "levels" / "M1.json") + " " + q(root / "out.png") + " >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        // Exit status 0 is the point here: the renderer reports success for the same map although
        // its picture is gone, so its status cannot stand in for zub-check.
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    }
    // Reached even when a check above fails, because EXPECT macros carry on; an ASSERT in this
    // test would return early and leave the copy behind.
    fs::remove_all(root);
}

}  // namespace
