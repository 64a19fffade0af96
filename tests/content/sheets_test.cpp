// The baked sprite sheets under assets/Published/: every output and source
// matches the bake manifest (so nothing is missing or stale), the frame data
// holds the right names, the fixed records and a clean packing, and the
// images and Tiled tilesets agree with the data.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/sha256.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kRoot = ZUB_SOURCE_DIR;
const fs::path kPublished = kRoot / "assets" / "Published";
const char* const kRebake = " (run `make art` to rebake the sheets)";

// An unopenable file and malformed JSON both give nullopt. Passing false to parse() turns
// exceptions off, so a syntax error comes back as a discarded value.
std::optional<json> readJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// Width and height from a PNG's IHDR chunk (big-endian at bytes 16 to 23).
std::optional<std::pair<unsigned, unsigned>> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    // A file shorter than 24 bytes fails the read, so the checks below never judge a partly filled
    // header.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Bytes 8 to 11 hold the chunk length and are not checked. Bytes 12 to 15 must say IHDR,
    // because the size is read at fixed offsets after them.
    if (!std::equal(signature, signature + 8, head) || std::string(head + 12, head + 16) != "IHDR") {
        return std::nullopt;
    }
    // Each byte is widened to unsigned before the shift, so a byte of 0x80 or more does not land
    // in the sign bit of an int. Bytes 00 00 03 1F give 3 * 256 + 31 = 799, the forest sheet's
    // width.
    auto be32 = [&](int at) {
        return (unsigned(head[at]) << 24) | (unsigned(head[at + 1]) << 16) | (unsigned(head[at + 2]) << 8) |
               unsigned(head[at + 3]);
    };
    return std::make_pair(be32(16), be32(20));
}

// Manifest lookups are exact string matches, so the path is made relative to kRoot and written
// with forward slashes on all platforms.
std::string repoPath(const fs::path& p) { return fs::relative(p, kRoot).generic_string(); }

// Loads the manifest afresh before each test. A fatal failure in SetUp() makes GoogleTest skip the
// test body, so tests that read only frame data need the manifest too.
class Sheets : public ::testing::Test {
protected:
    void SetUp() override {
        auto m = readJson(kPublished / "sheets.manifest.json");
        ASSERT_TRUE(m) << "assets/Published/sheets.manifest.json is missing or malformed" << kRebake;
        manifest_ = *m;
    }
    // Each group read from it maps repository paths to hex digests. On this non-const value
    // operator[] would insert a null for an absent key, so check with contains() first.
    json manifest_;
};

// Every generator script, SVG source and baked output still has the content
// it was baked with, and no source, script or output exists that the bake
// did not see.
TEST_F(Sheets, BakedFilesMatchTheirSourcesAndGenerators) {
    // This loop goes from manifest to disk and finds missing or changed files; the directory walks
    // below go from disk to manifest and find unlisted ones. Those lookups rely on the group
    // checks made here.
    for (const char* group : {"generators", "sources", "outputs"}) {
        ASSERT_TRUE(manifest_.contains(group) && manifest_[group].is_object()) << group;
        // An empty group would let the loop below pass without comparing a file.
        ASSERT_FALSE(manifest_[group].empty()) << group;
        for (const auto& [path, digest] : manifest_[group].items()) {
            auto actual = content::sha256File(kRoot / path);
            if (!actual) {
                ADD_FAILURE() << group << ": " << path << " is missing" << kRebake;
            } else if (*actual != digest.get<std::string>()) {
                ADD_FAILURE() << group << ": " << path << " changed since the last bake" << kRebake;
            }
        }
    }
    auto listed = [&](const char* group, const fs::path& p) { return manifest_[group].contains(repoPath(p)); };
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "art" / "sheet")) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            EXPECT_TRUE(listed("sources", entry.path())) << repoPath(entry.path()) << " was never baked" << kRebake;
        }
    }
    for (const auto& entry : fs::directory_iterator(kRoot / "tools" / "art")) {
        const std::string name = entry.path().filename().string();
        // A name such as sheet_x.py must be listed, while sheet_x_check.py is left out.
        // bake_sheets.py is named separately because it lacks the sheet_ prefix.
        bool generator = name == "bake_sheets.py" ||
                         (name.starts_with("sheet_") && name.ends_with(".py") && !name.ends_with("_check.py"));
        if (generator) {
            EXPECT_TRUE(listed("generators", entry.path())) << name << " is not in the manifest" << kRebake;
        }
    }
    // The animation tilesets beside the sheets ("...Animations.tsj") come from the level
    // tools, which name Zub's animations over these frames; they are not baked here.
    // The pre-parsed forms (".pre") come from zub-preparse, which tests/level/preparsed_test.cpp
    // keeps current.
    auto fromLevelTools = [](const fs::path& p) { return p.filename().string().ends_with("Animations.tsj"); };
    auto preparsed = [](const fs::path& p) { return p.extension() == ".pre"; };
    // The manifest does not list itself, so it is skipped by name. Other files, at any depth, must
    // be listed, which catches leftovers of frames no longer baked.
    for (const auto& entry : fs::recursive_directory_iterator(kPublished)) {
        if (entry.is_regular_file() && entry.path().filename() != "sheets.manifest.json" &&
            !fromLevelTools(entry.path()) && !preparsed(entry.path())) {
            EXPECT_TRUE(listed("outputs", entry.path())) << repoPath(entry.path()) << " is not a baked output";
        }
    }
}

// One frame record: x, y, w and h place it in the sheet, sx and sy are its source offset, sw and
// sh its source size. Initialisers are positional, so the member order must stay in step with
// frames() and the expected records below.
struct Rect {
    std::string name;
    int x, y, w, h, sx, sy, sw, sh;
};

// Keeps the order of the data, which the fixed-record and tileset tests depend on. A missing key
// makes at() throw, which GoogleTest reports as a failure of the running test.
std::vector<Rect> frames(const json& data) {
    std::vector<Rect> out;
    for (const auto& f : data.at("frames")) {
        out.push_back({f.at("name").get<std::string>(), f.at("x"), f.at("y"), f.at("width"), f.at("height"),
                       f.at("sourceX"), f.at("sourceY"), f.at("sourceWidth"), f.at("sourceHeight")});
    }
    return out;
}

struct SheetCase {
    const char* name;
    int width, height;
    std::size_t count;
};

// The 196 forest frames must agree with ForestNamesAreTheFamilies, which expects 193 listed names
// and 3 extras. A change in the number of frames touches both.
const SheetCase kSheets[] = {{"MysticForest", 799, 801, 196}, {"MegaRing", 276, 276, 1}};

// Each sheet: its size, its frame count, rectangles inside the sheet with at
// least a unit between neighbours, untrimmed sizes equal to the packed ones,
// and sheet images and per-frame images of the right pixel sizes.
TEST_F(Sheets, FramesArePackedInsideTheSheetWithoutOverlap) {
    for (const auto& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        auto data = readJson(kPublished / (std::string(sheet.name) + ".json"));
        ASSERT_TRUE(data) << sheet.name << ".json is missing or malformed";
        EXPECT_EQ(data->at("sheetContentWidth"), sheet.width);
        EXPECT_EQ(data->at("sheetContentHeight"), sheet.height);
        auto rects = frames(*data);
        ASSERT_EQ(rects.size(), sheet.count);
        std::set<std::string> names;
        for (const auto& r : rects) {
            // Names must be unique because each is also the file name of an editor image; second
            // is false for a repeat.
            EXPECT_TRUE(names.insert(r.name).second) << "duplicate frame " << r.name;
            // The far edge may equal the sheet size but not pass it: MFMegaRing ends at 2 + 273 =
            // 275 in a sheet of 276.
            EXPECT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= sheet.width &&
                        r.y + r.h <= sheet.height)
                << r.name << " lies outside the sheet";
            EXPECT_EQ(r.sw, r.w) << r.name;
            EXPECT_EQ(r.sh, r.h) << r.name;
            // Offsets may be nonzero although source and packed sizes are equal: zubBall4 is 29 by
            // 32 in both and has sourceY 4.
            EXPECT_TRUE(r.sx >= 0 && r.sx <= 5 && r.sy >= 0 && r.sy <= 5) << r.name;
            auto size = pngSize(kPublished / sheet.name / (r.name + ".png"));
            ASSERT_TRUE(size) << "no editor image for " << r.name;
            EXPECT_EQ(*size, std::make_pair(unsigned(r.w), unsigned(r.h))) << r.name;
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const Rect& a = rects[i];
                const Rect& b = rects[j];
                // A gap on one axis is enough. A frame at x 2 with width 10 ends at 12: a
                // neighbour at 12 touches it and one at 13 is apart, so <= here would let touching
                // frames pass.
                bool apart = a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y;
                EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap or touch";
            }
        }
        for (unsigned scale : {1u, 2u, 4u}) {
            std::string file = std::string(sheet.name) + (scale == 1 ? "" : "@" + std::to_string(scale) + "x") + ".png";
            auto size = pngSize(kPublished / file);
            ASSERT_TRUE(size) << file << " is missing or not a PNG";
            EXPECT_EQ(*size, std::make_pair(sheet.width * scale, sheet.height * scale)) << file;
        }
    }
}

// Pins the first records of the forest data by position as well as content, so a reordering fails
// even when the rectangles are unchanged.
TEST_F(Sheets, FixedRecordsAreExact) {
    const Rect expected[] = {
        {"MFcarryGhostRight", 768, 542, 27, 53, 0, 0, 27, 53},
        {"zubBall1", 3, 510, 27, 50, 1, 0, 27, 50},
        {"Monster2-14", 400, 355, 40, 48, 0, 0, 40, 48},
        {"SwampTreeTrunk", 329, 138, 19, 534, 0, 0, 19, 534},
        {"zubBall4", 183, 465, 29, 32, 0, 4, 29, 32},
        {"MFjumpDot", 376, 786, 8, 8, 0, 0, 8, 8},
    };
    auto forest = readJson(kPublished / "MysticForest.json");
    auto ring = readJson(kPublished / "MegaRing.json");
    ASSERT_TRUE(forest && ring);
    auto rects = frames(*forest);
    ASSERT_GE(rects.size(), std::size(expected));
    auto same = [](const Rect& a, const Rect& b) {
        return a.name == b.name && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.sx == b.sx &&
               a.sy == b.sy && a.sw == b.sw && a.sh == b.sh;
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The message counts from 1, so array element 0 is reported as index 1.
        EXPECT_TRUE(same(rects[i], expected[i])) << "index " << i + 1 << " should be " << expected[i].name
                                                 << ", found " << rects[i].name;
    }
    auto mega = frames(*ring);
    ASSERT_EQ(mega.size(), 1u);
    EXPECT_TRUE(same(mega[0], {"MFMegaRing", 2, 2, 273, 273, 0, 0, 273, 273}));
}

// The frame names of the forest sheet are exactly its families, plus three
// further forest scenery frames.
TEST_F(Sheets, ForestNamesAreTheFamilies) {
    // Builds the wanted names family by family, then compares in both directions. Matching is
    // letter for letter, so a name such as zubSuprise must stay exactly as the frame data has it.
    std::set<std::string> want;
    for (std::string colour : {"", "Blue", "Red", "Yellow"}) {
        for (std::string pose : {"", "Right", "Blink", "BlinkRight", "Suprise"}) want.insert("zub" + colour + pose);
    }
    want.insert({"zubLeft", "zubBlinkLeft", "zubBallRed"});
    // Three variants run to 5 and red stops at 4, which makes 5 * 3 + 4 = 19 names.
    for (int i = 1; i <= 5; ++i) {
        for (std::string colour : {"", "Blue", "Yellow"}) want.insert("zubBall" + colour + std::to_string(i));
        if (i <= 4) want.insert("zubBallRed" + std::to_string(i));
    }
    for (int m = 1; m <= 3; ++m) {
        for (int k = 1; k <= 24; ++k) want.insert("Monster" + std::to_string(m) + "-" + std::to_string(k));
    }
    want.insert({"MF1-1Instructions", "MF1-2Arrow", "MFFireFly", "MFFloatingPlatform", "MFGoldenKey", "MFLeaves",
                 "MFLeftGuardBranch", "MFMenuButton", "MFOrbBox", "MFReset", "MFRightGuardBranch",
                 "MFRightTreeBranch", "MFSmoke", "MFTreeTopCrop", "MFbigCloud", "MFbigRedRing", "MFblueOrb",
                 "MFblueRing", "MFcarryGhostLeft", "MFcarryGhostRight", "MFgoldGhostLeft", "MFgoldGhostRight",
                 "MFgreenOrb", "MFhill", "MFinfinity", "MFjumpDot", "MFleftTreeBranch", "MFmenuBox", "MFredOrb",
                 "MFsmallCloud", "MFsmallRedRing", "MFtreeTop", "MFtreeTrunk", "MFyellowOrb",
                 "MFzombieLeftFacing", "MFzombieRightFacing"});
    want.insert({"CastleBirdLeft", "CastleBirdRight", "CastleBomb", "CastleBoostArrow", "CastleFeatherLeft",
                 "CastleFeatherRight", "CastleGuardPlatformStandLeft", "CastleGuardPlatformStandRight",
                 "CastlePlatformStandLeft", "CastlePlatformStandRight", "CastleSpikes", "CastleWoodChips",
                 "CastleWoodPlatformLeft", "CastleWoodPlatformRight", "CastleWoodenPost"});
    want.insert({"SwampAlert", "SwampBigCloud", "SwampBranchLeft", "SwampBranchRight", "SwampDrop", "SwampGrass",
                 "SwampGuard", "SwampMonsterLeft", "SwampMonsterRight", "SwampSlimeMonsterLeft",
                 "SwampSlimeMonsterRight", "SwampSmallCloud", "SwampSpit", "SwampTreeTopLeft", "SwampTreeTopRight",
                 "SwampTreeTrunk"});
    want.insert({"LevelSelectBackButton", "LevelSelectDarkBall", "LevelSelectLightBall", "LevelSelectLockedLevel",
                 "LevelSelectNoStar", "LevelSelectStar", "LevelSelectUnlockedLevel"});
    want.insert({"ChapterSelectBackButton", "ChapterSelectCastleButton", "ChapterSelectComingSoonButton",
                 "ChapterSelectMysticForestButton", "ChapterSelectSwampButton"});
    // Guards the list itself: a set drops repeats silently, so a name entered twice would lower
    // the total. The sum is 20 poses, 3 singles, 19 balls, 72 monsters, 36 MF, 15 Castle, 16
    // Swamp, 7 LevelSelect and 5 ChapterSelect.
    ASSERT_EQ(want.size(), 193u);

    auto forest = readJson(kPublished / "MysticForest.json");
    ASSERT_TRUE(forest);
    std::set<std::string> have;
    for (const auto& r : frames(*forest)) have.insert(r.name);
    std::vector<std::string> extra;
    for (const auto& name : want) EXPECT_TRUE(have.count(name)) << "missing frame " << name;
    for (const auto& name : have) {
        if (!want.count(name)) extra.push_back(name);
    }
    // The further frames are held only to their number and the MF prefix; their exact names are
    // not checked here.
    ASSERT_EQ(extra.size(), 3u);
    for (const auto& name : extra) EXPECT_TRUE(name.starts_with("MF")) << name;
}

// The Tiled tilesets list the frames in index order (tile id = index - 1),
// each with its own image and a "frame" property, and name their sheet.
TEST_F(Sheets, TilesetsFollowTheFrameData) {
    for (const auto& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        auto data = readJson(kPublished / (std::string(sheet.name) + ".json"));
        auto ts = readJson(kPublished / (std::string(sheet.name) + ".tsj"));
        ASSERT_TRUE(data && ts);
        auto rects = frames(*data);
        EXPECT_EQ(ts->at("type"), "tileset");
        EXPECT_EQ(ts->at("version"), "1.8");
        EXPECT_EQ(ts->at("name"), sheet.name);
        // Zero columns is how Tiled marks a tileset made of separate images instead of one sheet
        // image.
        EXPECT_EQ(ts->at("columns"), 0);
        EXPECT_FALSE(ts->contains("objectalignment"));
        EXPECT_EQ(ts->at("properties"),
                  json::parse(R"([{"name":"sheet","type":"string","value":"Published/)" + std::string(sheet.name) +
                              R"("}])"));
        // The tile size is the largest width and the largest height, which may come from different
        // frames. SwampTreeTrunk alone puts the forest tile height at 534 or more.
        int maxW = 0, maxH = 0;
        for (const auto& r : rects) {
            maxW = std::max(maxW, r.w);
            maxH = std::max(maxH, r.h);
        }
        EXPECT_EQ(ts->at("tilewidth"), maxW);
        EXPECT_EQ(ts->at("tileheight"), maxH);
        EXPECT_EQ(ts->at("tilecount"), rects.size());
        const auto& tiles = ts->at("tiles");
        // Fatal, because indexing a const json array has no bounds check.
        ASSERT_EQ(tiles.size(), rects.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const auto& t = tiles[i];
            const Rect& r = rects[i];
            // Position in the data fixes the id: MFcarryGhostRight comes first and has id 0. Tiled
            // maps refer to tiles by id, so reordering frames would change what a map shows.
            EXPECT_EQ(t.at("id"), i);
            EXPECT_EQ(t.at("image"), std::string(sheet.name) + "/" + r.name + ".png");
            EXPECT_EQ(t.at("imagewidth"), r.w);
            EXPECT_EQ(t.at("imageheight"), r.h);
            EXPECT_EQ(t.at("properties"),
                      json::parse(R"([{"name":"frame","type":"string","value":")" + r.name + R"("}])"));
        }
    }
}

}  // namespace
