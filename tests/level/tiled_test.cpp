// The fixture maps are real Tiled 1.8 maps: Tiled's own renderer draws them headless, and
// a map that Tiled itself re-exports (tilesets embedded, templates detached) loads into
// the same nodes as the original. Skipped where the `tiled` package is not installed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "level/level_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kMaps = fs::path(ZUB_SOURCE_DIR) / "tests" / "fixtures" / "maps";

// Only /usr/bin is searched, so a tool installed elsewhere on the PATH counts as absent and its
// test is skipped.
bool haveTool(const char* name) { return fs::exists(fs::path("/usr/bin") / name); }

/// Runs a Tiled tool headless; its exit status.
int runTiled(const std::string& args) {
    // The offscreen Qt platform lets the tool start without a display. Both variables are set for
    // this one command only, and its output is thrown away, so the exit status is all a caller
    // learns.
    const std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be extracted. A
    // tool ended by a signal gives -1, which no real exit code (0 to 255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The process id keeps test processes running at the same time apart, and removing the directory
// first clears what an earlier process with the same id left. A second call with the same word in
// one process empties the first directory, and the caller deletes it when done.
fs::path scratch(const std::string& what) {
    fs::path p = fs::temp_directory_path() / ("zub-tiled-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

TEST(TiledMaps, TiledRendersTheFixtureMapsHeadless) {
    if (!haveTool("tmxrasterizer")) GTEST_SKIP() << "tmxrasterizer (package tiled) is not installed";
    const fs::path out = scratch("render");
    for (const char* map : {"basic.json", "perches.json"}) {
        SCOPED_TRACE(map);
        const fs::path png = out / (std::string(map) + ".png");
        EXPECT_EQ(runTiled("tmxrasterizer " + quoted(kMaps / map) + " " + quoted(png)), 0);
        // Has to stop the test here, because fs::file_size throws on a file that does not exist.
        ASSERT_TRUE(fs::exists(png));
        EXPECT_GT(fs::file_size(png), 100u);
    }
    // Tiled refuses malformed JSON, so the check above would catch a broken fixture.
    std::ofstream(out / "broken.json") << "{\"layers\": [";
    EXPECT_NE(runTiled("tmxrasterizer " + quoted(out / "broken.json") + " " + quoted(out / "broken.png")), 0);
    fs::remove_all(out);
}

class TiledExportTest : public testing_support::LevelTest {
protected:
    // The copy is made before the base class is constructed, which is why copyOfFixtures is
    // static: no member exists yet at that point.
    TiledExportTest() : LevelTest(copyOfFixtures()) {}
    // Deletes whatever resourceRoot names at the end, so a test must not point it at the real
    // fixtures. This also runs after a skipped or failed test.
    ~TiledExportTest() override { fs::remove_all(engine_.files.resourceRoot); }
    static fs::path copyOfFixtures() {
        const fs::path root = scratch("export");
        fs::copy(kMaps, root / "maps", fs::copy_options::recursive);
        return root;
    }
};

TEST_F(TiledExportTest, TiledsOwnExportLoadsIntoTheSameNodes) {
    if (!haveTool("tiled")) GTEST_SKIP() << "tiled is not installed";
    const fs::path maps = engine_.files.resourceRoot / "maps";
    // The export is written beside the original in the scratch copy, so both load from the same
    // resource root and the source tree stays untouched.
    ASSERT_EQ(runTiled("tiled --export-map json --embed-tilesets --detach-templates " + quoted(maps / "basic.json") +
                       " " + quoted(maps / "exported.json")),
              0);
    // The exported map gets a world of its own, so its bodies do not mix with the original's.
    // Declared before the loaded map, it also outlives it.
    eng::physics::World other;
    auto original = load("maps/basic.json");
    eng::level::LoadOptions o;
    o.world = &other;
    auto exported = eng::level::load("maps/exported.json", o);
    ASSERT_TRUE(original.ok()) << original.error();
    ASSERT_TRUE(exported.ok()) << exported.error();
    const auto& a = original.root->allNodes();
    const auto& b = exported.root->allNodes();
    // The loop indexes both lists by the first one's size, so unequal sizes must end the test.
    // Nodes are paired by position, which means a changed order fails too.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const eng::level::Node& x = *a[i];
        const eng::level::Node& y = *b[i];
        SCOPED_TRACE(x.uniqueName());
        EXPECT_EQ(x.uniqueName(), y.uniqueName());
        EXPECT_EQ(x.tags(), y.tags());
        EXPECT_EQ(x.kind(), y.kind());
        EXPECT_DOUBLE_EQ(x.x, y.x);
        EXPECT_DOUBLE_EQ(x.y, y.y);
        EXPECT_DOUBLE_EQ(x.width(), y.width());
        EXPECT_DOUBLE_EQ(x.height(), y.height());
        EXPECT_DOUBLE_EQ(x.rotation, y.rotation);
        EXPECT_EQ(x.isVisible, y.isVisible);
        EXPECT_EQ(x.sprite() ? x.sprite()->frameName() : "", y.sprite() ? y.sprite()->frameName() : "");
        EXPECT_EQ(x.animationNames(), y.animationNames());
        // Compares only whether each node has a body in its own world, not the body's shape or
        // type.
        EXPECT_EQ(world.bodyOf(x).valid(), other.bodyOf(y).valid());
    }
}

}  // namespace
