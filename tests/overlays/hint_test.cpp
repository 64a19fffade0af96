// The hint of the failure layout: the failure streak that calls for it, the hints file it
// reads, the button beside the row (which stays where it was) and the launches that each
// press draws over the halted level, counted in the store and nowhere else.
#include <gtest/gtest.h>

#include "classes/end_level_popup.h"
#include "libs/databox.h"
#include "libs/hints.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;
using zub::Hints;

TEST_F(OverlayTest, ThreeFailuresInARowOnOneLevelCallForAHint) {
    struct Step {
        const char* level;  ///< "M7"
        bool failed;
        int streak;  ///< the failures in a row of that level afterwards
        bool offered;
    };
    const Step steps[] = {
        {"M7", true, 1, false}, {"M7", true, 2, false}, {"M7", true, 3, true},  {"M7", true, 4, true},
        {"M7", false, 0, false},  // a finish ends the streak
        {"M7", true, 1, false},   {"M7", true, 2, false}, {"M8", true, 1, false},  // another level starts anew
        {"M7", true, 1, false},
    };
    Hints& h = zub::hints();
    for (const Step& s : steps) {
        const int level = std::stoi(std::string(s.level).substr(1));
        h.noteOutcome("M", level, s.failed);
        EXPECT_EQ(h.failuresInARow("M", level), s.streak) << s.level;
        EXPECT_EQ(h.offersHint("M", level), s.offered) << s.level;
    }
    // A level without hints never offers one, however often it fails.
    for (int i = 0; i < 4; ++i) h.noteOutcome("F", 2, true);
    EXPECT_FALSE(h.offersHint("F", 2));
    EXPECT_FALSE(zub::databox().has("hintsUsed")) << "the streak lives in the run, not in the store";
}

TEST_F(OverlayTest, HintsFilesAreReadStrictly) {
    const zub::ChapterHints hints = {{"M1", {{{1, 2}, {3, 4.5}, {{1, 2}, {5, 6}}, {}}}},
                                     {"M2", {{{0, 0}, {1, 1}, {{0, 0}}, {{7, 8}}}}}};
    const auto back = zub::hintsFromJson(zub::hintsToJson(hints));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_DOUBLE_EQ(back->at("M1")[0].to.y, 4.5);
    EXPECT_EQ(back->at("M1")[0].path.size(), 2u);
    EXPECT_EQ(back->at("M2")[0].orbs.size(), 1u);
    for (const char* bad : {R"([1, 2])", R"({"M1": [{"from": [1, 2], "to": [3]}]})",
                            R"({"M1": [{"from": [1, 2], "to": [3, 4], "path": [[1, "x"]]}]})",
                            R"({"M1": [{"from": [1, 2], "to": [3, 4]}]})"}) {
        EXPECT_FALSE(zub::hintsFromJson(nlohmann::json::parse(bad))) << bad;
    }
}

class HintPopupTest : public OverlayTest {
protected:
    /// The level scene's popup of level `level`, shown with a failure.
    eng::Ref<zub::EndLevelPopup> fail(int level, bool offersHints = true) {
        auto popup = zub::newEndLevelPopup({.g = view(), .levelId = level, .offersHints = offersHints});
        popup->show({false, {}, 0, {}});
        ms(300);
        return popup;
    }
};

TEST_F(HintPopupTest, TheThirdFailureOffersAHintBesideTheRowThatStaysPut) {
    zub::databox().set("currentScene", "M");
    auto first = fail(7);
    EXPECT_FALSE(first->hint->isVisible);
    fail(7);
    auto third = fail(7);
    ASSERT_TRUE(third->hint->isVisible);
    // The row stands where the first failure put it; the hint is to its right, on the banner.
    for (const auto& [a, b] : {std::pair{first->help, third->help}, std::pair{first->restart, third->restart}}) {
        EXPECT_DOUBLE_EQ(a->contentBounds().xMin, b->contentBounds().xMin);
        EXPECT_DOUBLE_EQ(a->contentBounds().yMin, b->contentBounds().yMin);
    }
    const eng::Bounds hint = third->hint->contentBounds(), restart = third->restart->contentBounds();
    const eng::Bounds banner = third->banner->contentBounds();
    EXPECT_GT(hint.xMin, restart.xMax);
    EXPECT_LE(hint.xMax, 640);
    EXPECT_GE(hint.yMin, banner.yMin);
    EXPECT_LE(hint.yMax, banner.yMax);

    // Rooms' popups and finishes never offer it.
    EXPECT_FALSE(fail(7, false)->hint->isVisible);
}

TEST_F(HintPopupTest, EachPressShowsTheNextLaunchOverTheLevelAndIsCounted) {
    zub::databox().set("currentScene", "M");
    fail(7);
    fail(7);
    auto popup = fail(7);
    const zub::LevelHints* launches = zub::hints().forLevel("M", 7);
    ASSERT_TRUE(launches);
    ASSERT_EQ(launches->size(), 2u) << "M7's stored solution has two launches";
    tap(popup->hint);
    EXPECT_EQ(popup->hintShown(), 1);
    EXPECT_EQ(popup->hintOverlay().caption(), "HINT 1 OF 2");
    EXPECT_EQ(zub::databox().number("hintsUsed"), 1);
    const eng::Ref<eng::Group> drawn = popup->hintOverlay().group();
    ASSERT_TRUE(drawn);
    // Over the level and its shade, under the popup, whose failure title makes room.
    EXPECT_EQ(view()->indexOf(drawn.get()) + 1, view()->indexOf(popup.get()));
    EXPECT_GT(view()->indexOf(drawn.get()), view()->indexOf(popup->shade.get()));
    EXPECT_FALSE(popup->failedTitle->isVisible);
    tap(popup->hint);
    EXPECT_EQ(popup->hintOverlay().caption(), "HINT 2 OF 2");
    EXPECT_FALSE(drawn) << "the first launch's drawing went";
    EXPECT_EQ(zub::databox().number("hintsUsed"), 2);
    tap(popup->hint);
    EXPECT_EQ(popup->hintOverlay().caption(), "HINT 1 OF 2") << "after the last, the first again";
}

}  // namespace
