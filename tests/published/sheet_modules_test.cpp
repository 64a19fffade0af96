// The game's sprite-sheet modules read the art pipeline's frame data: pinned records,
// the name map, counts, and the registry the level runtime finds them in.
#include <gtest/gtest.h>

#include <set>

#include "Published/MegaRing.h"
#include "Published/MysticForest.h"
#include "Published/sheet_modules.h"
#include "engine/engine_fixture.h"
#include "level/sheet.h"

namespace {

using zub::Published::MegaRing;
using zub::Published::MysticForest;

class SheetModulesTest : public testing_support::EngineTest {};

// Frame numbers start at 1, and a name is looked up in its own module alone: MFMegaRing is frame 1
// of the ring sheet but unknown to the forest sheet.
TEST_F(SheetModulesTest, FrameIndexesByName) {
    struct Case {
        const zub::Published::PublishedSheet& module;
        const char* name;
        // Empty stands for a name the module does not have, so an unknown name cannot be mistaken
        // for a frame number.
        std::optional<int> index;
    };
    const Case cases[] = {
        {MegaRing(), "MFMegaRing", 1},      {MysticForest(), "MFcarryGhostRight", 1},
        {MysticForest(), "zubBall1", 2},    {MysticForest(), "MFjumpDot", 6},
        {MysticForest(), "MFMegaRing", {}}, {MegaRing(), "zub", {}},
        {MysticForest(), "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.module.getFrameForName(c.name), c.index);
    }
}

TEST_F(SheetModulesTest, CountsMapsAndPinnedRecords) {
    EXPECT_EQ(MegaRing().getFramesCount(), 1);
    EXPECT_EQ(MysticForest().getFramesCount(), 196);

    const auto names = MysticForest().getFrameNamesMap();
    EXPECT_EQ(names.size(), 196u);
    // The set drops duplicates. 196 names giving 196 different numbers, with 1 the lowest and 196
    // the highest, leave no room for a gap or a shared frame.
    std::set<int> used;
    for (const auto& [name, index] : names) used.insert(index);
    EXPECT_EQ(used.size(), 196u);
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), 196);

    const auto ring = MegaRing().getSpriteSheetData();
    EXPECT_EQ(ring.sheetContentWidth, 276);
    EXPECT_EQ(ring.sheetContentHeight, 276);
    // Stops the test here on a wrong count, because the next line reads the first record.
    ASSERT_EQ(ring.frames.size(), 1u);
    const auto& r = ring.frames[0];
    EXPECT_EQ((std::vector<double>{r.x, r.y, r.width, r.height, r.sourceX, r.sourceY, r.sourceWidth, r.sourceHeight}),
              (std::vector<double>{2, 2, 273, 273, 0, 0, 273, 273}));

    const auto forest = MysticForest().getSpriteSheetData();
    EXPECT_EQ(forest.sheetContentWidth, 799);
    EXPECT_EQ(forest.sheetContentHeight, 801);
    ASSERT_EQ(forest.frames.size(), 196u);
    // index, x, y, width, height, sourceX, sourceY
    const double pinned[6][7] = {{1, 768, 542, 27, 53, 0, 0}, {2, 3, 510, 27, 50, 1, 0}, {3, 400, 355, 40, 48, 0, 0},
                                 {4, 329, 138, 19, 534, 0, 0}, {5, 183, 465, 29, 32, 0, 4}, {6, 376, 786, 8, 8, 0, 0}};
    for (const auto& p : pinned) {
        // Frame numbers start at 1 but the vector at 0, so frame 6 is read from position 5.
        const auto& f = forest.frames[static_cast<std::size_t>(p[0] - 1)];
        SCOPED_TRACE(p[0]);
        EXPECT_EQ((std::vector<double>{f.x, f.y, f.width, f.height, f.sourceX, f.sourceY}),
                  (std::vector<double>{p[1], p[2], p[3], p[4], p[5], p[6]}));
        // The source size equals the frame's own size even where the source offset is not zero, as
        // in frame 2 with sourceX 1 and frame 5 with sourceY 4.
        EXPECT_EQ(f.sourceWidth, f.width);
        EXPECT_EQ(f.sourceHeight, f.height);
    }
    EXPECT_TRUE(MysticForest().getPhysicsData().empty());
    EXPECT_TRUE(MegaRing().getPhysicsData().empty());
}

TEST_F(SheetModulesTest, TheRegistryFindsTheModulesByTheNameTilesetsLeadTo) {
    // Has to come before the lookups below, which search the registry by module name.
    zub::Published::registerSheetModules();
    // The slash turns into a dot and a .png ending is dropped, so a tileset may give its image
    // with or without the ending and still reach the same module. The image path keeps the slash
    // and gains the ending.
    EXPECT_EQ(eng::level::sheetModuleName("Published/MysticForest"), "Published.MysticForest");
    EXPECT_EQ(eng::level::sheetModuleName("Published/MysticForest.png"), "Published.MysticForest");
    EXPECT_EQ(eng::level::sheetImagePath("Published/MysticForest"), "Published/MysticForest.png");
    auto forest = eng::level::findSheetModule("Published.MysticForest");
    auto ring = eng::level::findSheetModule("Published.MegaRing");
    ASSERT_TRUE(forest && ring);
    EXPECT_EQ(forest->getFrameForName("zubBall1"), 2);
    EXPECT_EQ(ring->getFramesCount(), 1);
    // An unregistered name gives a result that tests false, which callers must check before using
    // the module.
    EXPECT_FALSE(eng::level::findSheetModule("Published.Nothing"));
}

}  // namespace
