// Hostile level documents and particle files, end to end: the game's own executable starts
// a level from a resource root where one document is hostile. A level the game cannot use
// sends the player back to the level select with a line naming the document (the loader's
// line and the play scene's), and zub-check refuses the same document; a particle file with
// extreme values plays without hanging, crashing or growing without bound.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/engine_fixture.h"
#include "hostile/game_process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::GameRun;
using testing_support::GameLaunch;
using testing_support::runGameProcess;

// Runs the game as a child process on one hostile level or particle config per case and judges it
// from outside. Each test makes a temporary resource root where one folder is its own and the rest
// are linked, writes the hostile text there, launches the game with ZUB_ASSETS set to that root,
// then checks the exit status, the lines on standard error and, for levels, the run report. Level
// documents start from the shipped M1 map; particle files are put together from short element
// strings. The folder is removed last, so a failed ASSERT leaves it in place.
json shippedM1() {
    std::ifstream in(fs::path(ZUB_SOURCE_DIR) / "assets" / "levels" / "M1.json");
    return json::parse(in);
}

/// The first object of the "walls" layer: the top wall, a static body.
json& topWall(json& map) { return map["layers"][1]["objects"][0]; }

// The name is both the test's suffix and its temporary folder, so it must be unique and fit
// GoogleTest's rules for names. The text comes from a function, so listing the cases stays cheap
// and the largest document exists only while its case runs.
struct LevelCase {
    std::string name;
    /// Writes the hostile "levels/M1.json" (as text, so that it can hold what JSON
    /// libraries would not write).
    std::function<std::string()> document;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

// Reads M1 afresh on each call, so no case sees another's edit. Values must be finite: dump()
// writes infinity as null.
std::string withWall(const std::function<void(json&)>& change) {
    json map = shippedM1();
    change(topWall(map));
    return map.dump();
}

std::vector<LevelCase> levelCases() {
    return {
        {"HugeX", [] { return withWall([](json& o) { o["x"] = 1e300; }); }},
        {"HugeHeight", [] { return withWall([](json& o) { o["height"] = 1e78; }); }},
        {"HugeRotation", [] { return withWall([](json& o) { o["rotation"] = 1e300; }); }},
        {"NegativeHugeY", [] { return withWall([](json& o) { o["y"] = -1e300; }); }},
        {"HugePolygonPoint",
         [] {
             return withWall([](json& o) {
                 o["polygon"] = json::array({{{"x", 0}, {"y", 0}}, {{"x", 1e300}, {"y", 0}}, {{"x", 0}, {"y", 50}}});
             });
         }},
        {"NumberBeyondDouble",
         [] {
             // 1e400 is above the largest double (about 1.8e308), so a json value cannot carry it.
             // A nine-digit marker is dumped instead and then swapped for the literal in the text.
             std::string text = withWall([](json& o) { o["x"] = 123456789; });
             const std::size_t at = text.find("123456789");
             return text.replace(at, 9, "1e400");
         }},
        {"HugeGravityProperty",
         [] {
             json map = shippedM1();
             map["properties"] = json::array({{{"name", "gravityY"}, {"type", "float"}, {"value", 1e300}}});
             return map.dump();
         }},
        {"DeepGroupLayers",
         [] {
             json map = shippedM1();
             json layer = {{"id", 99}, {"name", "g"}, {"type", "group"}, {"layers", json::array()}};
             std::string open, close;
             // Each pass opens a group object and its layers array, so 20000 passes nest 40000
             // brackets deep around an empty innermost array.
             for (int i = 0; i < 20000; ++i) {
                 open += R"({"id":99,"name":"g","type":"group","layers":[)";
                 close += "]}";
             }
             std::string text = map.dump();
             // dump() without an indent writes no spaces, so the key matches exactly. The new
             // layer goes in ahead of the existing ones, hence the comma after it.
             const std::string key = "\"layers\":[";
             const std::size_t at = text.find(key) + key.size();
             return text.insert(at, open + close + ",");
         }},
        {"MillionObjects",
         [] {
             json map = shippedM1();
             std::string objects;
             // An object takes about 96 bytes, so a million need some 96 MB; reserving 100 MiB
             // avoids repeated copying as the string grows.
             objects.reserve(100u << 20);
             for (int i = 0; i < 1000000; ++i) {
                 if (i) objects += ",";
                 objects += R"({"id":)" + std::to_string(1000 + i) +
                            R"(,"name":"o","type":"","x":1,"y":2,"width":3,"height":4,"rotation":0,"visible":true})";
             }
             std::string text = map.dump();
             const std::string key = "\"objects\":[";
             const std::size_t at = text.find(key) + key.size();
             return text.insert(at, objects + ",");
         }},
        {"TilesetOutsideTheRoot",
         [] {
             json map = shippedM1();
             // The map lies one folder below the root, so the second step up already leaves it.
             map["tilesets"][0]["source"] = "../../../../../etc/passwd";
             return map.dump();
         }},
        {"TilesetAbsolutePath",
         [] {
             json map = shippedM1();
             // No step up to notice here: joining an absolute path onto a folder with
             // std::filesystem drops the folder.
             map["tilesets"][0]["source"] = "/etc/passwd";
             return map.dump();
         }},
        {"ImageLayerOutsideTheRoot",
         [] {
             json map = shippedM1();
             map["layers"][0]["image"] = "../../../../../../etc/hostname";
             return map.dump();
         }},
    };
}

class HostileLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(HostileLevel, TheGameGoesBackToTheLevelSelectAndZubCheckRefusesIt) {
    const LevelCase& c = GetParam();
    const fs::path base = testing_support::processTempDir("zub-hostile-level") / c.name;
    // Naming "levels" keeps it from being linked; through a link, the write below would land in
    // the shipped assets.
    const fs::path root = testing_support::assetsWith(base / "assets", {"levels"});
    fs::create_directories(root / "levels");
    std::ofstream(root / "levels" / "M1.json", std::ios::binary) << c.document();

    GameLaunch launch;
    // The game is told to quit by itself, so a normal exit is expected. A hang runs into the
    // 30-second limit of GameLaunch instead and ends by a signal, which the first assertion
    // catches.
    launch.args = {"--documents", (base / "docs").string(), "--level", "M1", "--quit-after", "1500"};
    launch.env["ZUB_ASSETS"] = root.string();
    const GameRun run = runGameProcess(launch);
    ASSERT_TRUE(run.exited) << run.describe();
    EXPECT_EQ(run.status, 0) << run.describe();
    EXPECT_GE(run.errorLines.size(), 1u) << run.describe();
    EXPECT_LE(run.errorLines.size(), 2u) << run.describe();
    for (const std::string& line : run.errorLines) {
        EXPECT_NE(line.find("levels/M1.json"), std::string::npos) << run.describe();
    }
    // Without a report this is null, and reading a key from a const null json value is an error,
    // so the test stops here first.
    ASSERT_TRUE(run.report.is_object()) << run.describe();
    EXPECT_EQ(run.report["scene"], "levelselect") << run.describe();

    const fs::path check = fs::path(ZUB_BINARY_DIR) / "zub-check";
    const std::string cmd = "'" + check.string() + "' --root '" + root.string() + "' '" +
                            (root / "levels" / "M1.json").string() + "' > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    // The shell turns a crash into an exit status of 128 plus the signal, such as 139 for signal
    // 11, so only exactly 1 counts as a refusal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "zub-check calls the document clean or crashes";
    fs::remove_all(base);
}

INSTANTIATE_TEST_SUITE_P(Documents, HostileLevel, ::testing::ValuesIn(levelCases()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

// ---- Particle files -----------------------------------------------------------------------

struct PexCase {
    std::string name;
    std::string fields;  ///< the elements inside <particleEmitterConfig>
};

void PrintTo(const PexCase& c, std::ostream* os) { *os << c.name; }

class HostilePex : public ::testing::TestWithParam<PexCase> {};

TEST_P(HostilePex, TheLevelPlaysOnWithoutHangingOrGrowing) {
    const PexCase& c = GetParam();
    const fs::path base = testing_support::processTempDir("zub-hostile-pex") / c.name;
    const fs::path root = testing_support::assetsWith(base / "assets", {"emitters"});
    fs::create_directories(root / "emitters");
    const fs::path shipped = fs::path(ZUB_SOURCE_DIR) / "assets" / "emitters";
    // The folder is not linked, so the textures have to be copied in beside the two configs, which
    // both get the same text.
    for (const char* png : {"texture.png", "texture@2x.png", "texture@4x.png"}) fs::copy_file(shipped / png, root / "emitters" / png);
    const std::string pex = "<particleEmitterConfig><texture name=\"texture.png\"/>" + c.fields + "</particleEmitterConfig>";
    for (const char* name : {"explosion.pex", "trace.pex"}) std::ofstream(root / "emitters" / name) << pex;

    // The stored way through M2 into its sky room, where Zub flies with its trail.
    fs::create_directories(base / "docs");
    std::ofstream(base / "docs" / "databox.json") << R"({"isIntroShown":true,"isHelpShown":true})";
    GameLaunch launch;
    // No --quit-after is given: a run that does not end within the default 30 seconds is stopped
    // by SIGALRM and fails the first assertion.
    launch.args = {"--documents", (base / "docs").string(), "--level", "M2", "--script",
                 (fs::path(ZUB_SOURCE_DIR) / "assets" / "solutions" / "M" / "M2-2.txt").string()};
    launch.env["ZUB_ASSETS"] = root.string();
    const GameRun run = runGameProcess(launch);
    ASSERT_TRUE(run.exited) << run.describe();
    EXPECT_EQ(run.status, 0) << run.describe();
    EXPECT_LE(run.errorLines.size(), 2u) << run.describe();
    fs::remove_all(base);
}

std::string field(const std::string& name, const std::string& value) {
    return "<" + name + " value=\"" + value + "\"/>";
}

// The values sit at different numeric edges. 1e-320 is above zero as a double but so small that
// 500 divided by it overflows to infinity. 2000000000 still fits a 32-bit int (at most
// 2147483647), so only a bound on the count itself keeps memory down, while 1e300 fits no integer
// type and must not be converted unchecked. The negative case covers counts, times and sizes below
// zero.
INSTANTIATE_TEST_SUITE_P(
    Emitters, HostilePex,
    ::testing::Values(PexCase{"TinyLifespan", field("particleLifeSpan", "1e-320") + field("maxParticles", "500")},
                      PexCase{"TwoBillionParticles", field("maxParticles", "2000000000")},
                      PexCase{"ParticlesBeyondInt", field("maxParticles", "1e300") + field("emitterType", "1e300")},
                      PexCase{"HugeEverything",
                              field("speed", "1e300") + field("particleLifeSpan", "1e300") + field("duration", "1e300") +
                                  field("startParticleSize", "1e300") + field("maxRadius", "1e300") +
                                  field("rotatePerSecond", "1e300") + field("blendFuncSource", "1e300")},
                      PexCase{"NegativeEverything",
                              field("maxParticles", "-5") + field("particleLifeSpan", "-1") +
                                  field("startParticleSize", "-1e300") + field("duration", "-1e300")}),
    [](const ::testing::TestParamInfo<PexCase>& info) { return info.param.name; });

}  // namespace
