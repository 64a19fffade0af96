// The end-of-level popup: layout choice, the chapter-end rule, the slide in, Next's way
// through the chapters, the failure banner and its reseeding, and the buttons' actions.
#include "classes/end_level_popup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "core/random.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "mydata.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;
using zub::EndLevelPopup;
using zub::Outcome;
using Layout = EndLevelPopup::Layout;

// Exercises the end-of-level popup against a simulated engine whose time moves only when a test
// calls ms() or frames(). The store, sound switch and clock are set first, then make() builds a
// hidden popup and show() picks the layout from an outcome. Tests that press a button first let
// 300 ms pass, so the popup has finished sliding, and then read the scene entries the fixture
// recorded. Two tables drive the layout and Next checks, one row per test.
class PopupTest : public OverlayTest {
protected:
    // Builds the popup without showing it. Whatever construction reads, such as the sound switch
    // or the wall clock, has to be set before this call.
    eng::Ref<EndLevelPopup> make(std::optional<int> level = 7) {
        return zub::newEndLevelPopup({.g = view(), .levelId = level});
    }
};

struct LayoutCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    const char* chapter;
    Outcome outcome;
    std::optional<double> m10;  ///< the level record "M10", absent when none
    Layout layout;
    bool next;
    bool stamp;
    // Compared only when the layout shows the line; rows that hide it leave it empty.
    const char* timeLine;
    const char* bestLine;
};
/// Printed by its name in test listings, not as a dump of its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Every row runs on a popup made for level 7, so the chapter end follows the outcome's second
// number: in "S", 24 hides Next and brings the stamp while 23 does not. In "F" even level 1 counts
// as the end. A third number of 0 or 42 means failure, even with a best time present, and 100
// without the optional numbers means the return layout, where Next needs an "M10" above zero.
const LayoutCase kLayouts[] = {
    {"lostWithNumbers", "M", {false, 5, 0, 30}, {}, Layout::Failure, false, false, "", ""},
    {"lostPlain", "M", {false, {}, 0, {}}, {}, Layout::Failure, false, false, "", ""},
    {"exactly42", "M", {false, 5, 42, 42}, {}, Layout::Failure, false, false, "", ""},
    {"completion", "M", {false, 5, 7, 33}, {}, Layout::Completion, true, false, "CURRENT TIME: 7", "BEST TIME: 33"},
    {"award", "C", {true, 5, 38, 38}, {}, Layout::Award, true, false, "CURRENT TIME: 38", "BEST TIME: 38"},
    {"awardInF", "F", {true, 1, 40, 40}, {}, Layout::Award, false, true, "CURRENT TIME: 40", "BEST TIME: 40"},
    {"completionInF", "F", {false, 1, 12, 20}, {}, Layout::Completion, false, true, "CURRENT TIME: 12", "BEST TIME: 20"},
    {"awardS24", "S", {true, 24, 39, 39}, {}, Layout::Award, false, true, "CURRENT TIME: 39", "BEST TIME: 39"},
    {"awardS23", "S", {true, 23, 39, 39}, {}, Layout::Award, true, false, "CURRENT TIME: 39", "BEST TIME: 39"},
    {"returnM10Absent", "M", {false, {}, 100, {}}, {}, Layout::Return, false, false, "WELCOME BACK!!  ", ""},
    {"returnM10Zero", "M", {false, {}, 100, {}}, 0.0, Layout::Return, false, false, "WELCOME BACK!!  ", ""},
    {"returnM10Set", "M", {false, {}, 100, {}}, 30.0, Layout::Return, true, false, "WELCOME BACK!!  ", ""},
};

class PopupLayoutTest : public PopupTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PopupLayoutTest, ShowsTheLayoutTheOutcomeCallsFor) {
    const LayoutCase& c = GetParam();
    zub::databox().set("currentScene", c.chapter);
    // Written only when the row has a value, which keeps an absent record distinct from a stored
    // 0; both must hide Next.
    if (c.m10) zub::databox().set("M10", *c.m10);
    auto popup = make();
    popup->show(c.outcome);

    // The static rule and the shown popup are checked separately, so a show() that strays from
    // layoutFor() is caught.
    EXPECT_EQ(EndLevelPopup::layoutFor(c.outcome), c.layout);
    EXPECT_EQ(popup->layout(), c.layout);
    const bool failed = c.layout == Layout::Failure;
    const bool medalled = c.layout == Layout::Award || c.layout == Layout::Return;
    EXPECT_EQ(popup->background->isVisible, !failed);
    EXPECT_EQ(popup->banner->isVisible, failed);
    EXPECT_EQ(popup->title->isVisible, !failed);
    EXPECT_EQ(popup->failedTitle->isVisible, failed);
    EXPECT_EQ(popup->medal->isVisible, medalled);
    // The failure layout is expected to leave this flag set too, because it follows the medal
    // alone and not the background.
    EXPECT_EQ(popup->noMedal->isVisible, !medalled);
    EXPECT_EQ(popup->timeLine->isVisible, !failed);
    EXPECT_EQ(popup->bestLine->isVisible, c.layout == Layout::Award || c.layout == Layout::Completion);
    if (popup->timeLine->isVisible) {
        EXPECT_EQ(popup->timeLine->text(), c.timeLine);
    }
    if (popup->bestLine->isVisible) {
        EXPECT_EQ(popup->bestLine->text(), c.bestLine);
    }
    EXPECT_EQ(popup->next->isVisible, c.next);
    // Four layouts share three sounds: Award and Return both play "award".
    const char* sound = c.layout == Layout::Completion ? "win" : c.layout == Layout::Failure ? "fail" : "award";
    // Each sound is tested for having played or not, so a second sound on top of the right one
    // also fails.
    for (const char* name : {"award", "win", "fail"})
        EXPECT_EQ((zub::sounds().playCount(name) > 0), std::string(name) == sound) << name;
    for (const auto& b : {popup->help, popup->menu, popup->restart}) EXPECT_TRUE(b->isVisible);

    EXPECT_EQ(static_cast<bool>(popup->passed), c.stamp);
    if (c.stamp) {
        // The last child is drawn last, so the stamp must be added after everything else in the
        // popup.
        EXPECT_EQ(popup->child(popup->numChildren() - 1), popup->passed.get()) << "the stamp lies on top";
        EXPECT_DOUBLE_EQ(popup->passed->xScale, 4);
        // The stamp shrinks from scale 4 to 1. It has to be moving by 1000 ms and exactly at rest
        // by 2010 ms.
        ms(1000);
        EXPECT_NE(popup->passed->xScale, 4);
        ms(1010);
        EXPECT_DOUBLE_EQ(popup->passed->xScale, 1);
        EXPECT_DOUBLE_EQ(popup->passed->yScale, 1);
        EXPECT_DOUBLE_EQ(popup->passed->width(), 415.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PopupLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, SlidesFromTheTopToTheCentreOverAShade) {
    auto popup = make();
    EXPECT_FALSE(popup->isVisible);
    // Something of the scene above the popup, so that the show has to bring it forward.
    eng::newRect(view(), 320, 480, 10, 10);
    popup->show({true, 7, 38, 38});
    EXPECT_TRUE(popup->isVisible);
    // Asserted rather than expected, because the lines below dereference the shade.
    ASSERT_TRUE(popup->shade);
    // Counted after show(), which adds the shade and reorders the view. The popup must come last
    // with its shade directly beneath it, covering the rectangle added above.
    const int n = view()->numChildren();
    EXPECT_EQ(view()->child(n - 1), popup.get());
    EXPECT_EQ(view()->child(n - 2), popup->shade.get());

    EXPECT_DOUBLE_EQ(popup->x, 320);
    EXPECT_DOUBLE_EQ(popup->y, 0);
    ms(100);
    EXPECT_GT(popup->y, 400) << "an exponential ease-out covers most of the way early";
    EXPECT_LT(popup->y, 480);
    // 260 ms in all, by which time the slide is over and y is exactly 480; this is why the other
    // tests wait 300 ms before measuring or tapping.
    ms(160);
    EXPECT_DOUBLE_EQ(popup->y, 480);
    // With the popup's origin at 480, the background reaches 480 further down, to the screen's
    // lower edge at 960.
    EXPECT_NEAR(popup->background->contentBounds().yMax, 960, 1e-9);
    EXPECT_NEAR(popup->background->contentBounds().width(), 640, 1e-9);
    EXPECT_TRUE(popup->shade) << "the popup never hides its shade";
}

// Measures after the slide, since the bounds move with the popup. A banner 143 high ending at 960
// starts at 817, so every visible button must lie between those two heights.
TEST_F(PopupTest, FailureBannerSitsOnTheLowerEdgeOnceArrived) {
    auto popup = make();
    popup->show({false, {}, 0, {}});
    ms(300);
    const eng::Bounds b = popup->banner->contentBounds();
    EXPECT_NEAR(b.yMax, 960, 1e-9);
    EXPECT_NEAR(b.width(), 640, 1e-9);
    EXPECT_NEAR(b.height(), 143, 1e-9);
    // The banner carries the row: every shown button stands on it and is drawn above it.
    for (const auto& btn : popup->buttons())
        if (btn->isVisible) {
            EXPECT_GE(btn->contentBounds().yMin, b.yMin);
            EXPECT_LE(btn->contentBounds().yMax, b.yMax);
            // A higher child index is drawn later, so a button with a lower index than the banner
            // would be hidden behind it.
            EXPECT_GT(popup->indexOf(btn.get()), popup->indexOf(popup->banner.get()));
        }
}

TEST_F(PopupTest, ButtonsAreRoundAndListedForTheController) {
    auto popup = make();
    // Both sound buttons are listed although only one is visible at a time, so code that walks
    // buttons() has to check isVisible, as the row tests here do.
    expectButtons(popup->buttons(), {popup->menu, popup->restart, popup->help, popup->next, popup->sound.on,
                                     popup->sound.off});
    EXPECT_FALSE(popup->next->isVisible) << "Next is hidden until the layout decides";
}

struct NextCase {
    const char* name;
    const char* chapter;
    int level;
    // Store entries written before the popup is made.
    std::vector<std::pair<std::string, double>> before;
    // An empty optional means the key must still be absent after the press.
    std::vector<std::pair<std::string, std::optional<double>>> after;
    const char* chapterAfter;
    int reloadsAt;  ///< the level reloaded, -1 for none
};
/// Printed by its name in test listings, not as a dump of its bytes.
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

// Next adds one to the level, and level 24 of "M" or "C" wraps to level 1 of the following
// chapter. The target's record is created as 0 only if missing: C8 at 33 and C1 at 12 survive.
// After S24 and in "F" nothing is written and no scene is entered.
const NextCase kNext[] = {
    {"opensTheNextLevel", "M", 7, {}, {{"M8", 0.0}}, "M", 8},
    {"keepsABestTime", "C", 7, {{"C8", 33}}, {{"C8", 33.0}}, "C", 8},
    {"lastButOneOfS", "S", 23, {}, {{"S24", 0.0}}, "S", 24},
    {"forestToCastle", "M", 24, {}, {{"C1", 0.0}}, "C", 1},
    {"forestToCastleKeepsC1", "M", 24, {{"C1", 12}}, {{"C1", 12.0}}, "C", 1},
    {"castleToSwamp", "C", 24, {}, {{"S1", 0.0}}, "S", 1},
    {"swampEndGoesNowhere", "S", 24, {}, {{"S25", {}}, {"F1", {}}}, "S", -1},
    {"bonusGoesNowhere", "F", 1, {}, {{"F2", {}}}, "F", -1},
};

class PopupNextTest : public PopupTest, public ::testing::WithParamInterface<NextCase> {};

// Uses the return layout because the others hide Next at a chapter's end, which would leave rows
// such as S24 with no button to press.
TEST_P(PopupNextTest, LeadsOnByChapterAndLevel) {
    const NextCase& c = GetParam();
    zub::Databox& store = zub::databox();
    store.set("currentScene", c.chapter);
    for (const auto& [key, value] : c.before) store.set(key, value);
    // The return layout shows Next whatever the chapter, once "M10" holds a time.
    store.set("M10", 30);
    auto popup = make(c.level);
    popup->show({false, {}, 100, {}});
    ms(300);
    // Stops here if Next is hidden, since the checks after the tap would then say nothing about
    // where it leads.
    ASSERT_TRUE(popup->next->isVisible);
    tap(popup->next);
    frames(1);

    for (const auto& [key, value] : c.after) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.number(key), value);
    }
    // Changes only when the press crosses into another chapter; the reloaded level is looked up
    // under it.
    EXPECT_EQ(store.getString("currentScene"), c.chapterAfter);
    if (c.reloadsAt < 0) {
        EXPECT_TRUE(entries.empty());
    } else {
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].scene, "reload_game");
        EXPECT_EQ(levelOf(entries[0]), c.reloadsAt);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, PopupNextTest, ::testing::ValuesIn(kNext),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, MenuCrossFadesToTheLevelSelect) {
    auto popup = make(7);
    popup->show({false, {}, 0, {}});
    ms(300);
    tap(popup->menu);
    frames(1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].scene, "levelselect");
    EXPECT_TRUE(e().scenes().isTransitioning());
    // One frame and 300 ms fall short of the 333 ms fade, and 50 ms more pass its end.
    ms(300);
    EXPECT_TRUE(e().scenes().isTransitioning()) << "the cross-fade takes 333 ms";
    ms(50);
    EXPECT_FALSE(e().scenes().isTransitioning());
}

TEST_F(PopupTest, RestartReloadsThePopupsLevelAtOnce) {
    // Level 9 differs from the fixture's default of 7, so a fixed level number could not pass.
    auto popup = make(9);
    popup->show({false, {}, 0, {}});
    ms(300);
    tap(popup->restart);
    frames(1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].scene, "reload_game");
    EXPECT_EQ(levelOf(entries[0]), 9);
    EXPECT_FALSE(e().scenes().isTransitioning());
}

TEST_F(PopupTest, TheButtonRowIsCentredWithOrWithoutNext) {
    for (bool withNext : {false, true}) {
        auto popup = make();
        // The first outcome is a completion, which shows Next; the second is a failure, which
        // hides it.
        popup->show(withNext ? Outcome{false, 7, 20, 30} : Outcome{false, {}, 0, {}});
        ms(300);
        ASSERT_EQ(popup->next->isVisible, withNext);
        eng::Bounds row;
        // Joins the bounds of the visible buttons only. Hidden ones would shift the centre away
        // from 320, the middle of the 640-wide screen.
        for (const auto& b : popup->buttons())
            if (b->isVisible) row.add(b->contentBounds());
        EXPECT_NEAR((row.xMin + row.xMax) / 2, 320, 1e-9);
        EXPECT_GT(row.xMin, 0);
        EXPECT_LT(row.xMax, 640);
        // Takes this popup out of the view before the next pass builds another.
        popup->removeSelf();
    }
}

TEST_F(PopupTest, HelpOpensTheDeckAboveEverythingWithThePopupBeneath) {
    auto popup = make();
    popup->show({false, {}, 0, {}});
    ms(300);
    auto deck = zub::mydata().s;
    ASSERT_TRUE(deck);
    EXPECT_FALSE(deck->isVisible);
    tap(popup->help);
    EXPECT_TRUE(deck->isVisible);
    eng::Group& root = e().root();
    // The deck is the last child of the root, not of the scene's view, so it covers the popup
    // without hiding it.
    EXPECT_EQ(root.child(root.numChildren() - 1), deck.get());
    EXPECT_TRUE(popup->isVisible);
}

TEST_F(PopupTest, MakingAPopupCopiesTheSoundSwitchToTheStore) {
    for (bool on : {false, true}) {
        // Removed on each pass, so that finding the key afterwards proves construction wrote it.
        zub::databox().remove("isSoundOn");
        zub::sounds().isSoundOn = on;
        auto popup = make();
        EXPECT_TRUE(zub::databox().has("isSoundOn"));
        // The fallback is the opposite value, so a missing entry cannot pass as the right one.
        EXPECT_EQ(zub::databox().getBool("isSoundOn", !on), on);
        EXPECT_EQ(popup->sound.on->isVisible, on);
        EXPECT_EQ(popup->sound.off->isVisible, !on);
        EXPECT_DOUBLE_EQ(popup->sound.on->x, popup->sound.off->x);
        // Showing does not refresh: a switch changed elsewhere keeps the button as it was.
        zub::sounds().isSoundOn = !on;
        popup->show({false, {}, 0, {}});
        EXPECT_EQ(popup->sound.on->isVisible, on);
    }
}

// The digits are reversed first and six are then kept, so the seed comes from the fast-changing
// end of the time: 1700000123 ends in 000123 and gives 321000. Shorter numbers are not padded, so
// 120 becomes 021, which is 21.
TEST(ReversedTimeSeed, ReadsTheFirstSixDigitsBackwards) {
    const std::pair<std::int64_t, std::uint64_t> cases[] = {
        {1700000123, 321000}, {123456, 654321}, {987654321, 123456}, {120, 21}, {7, 7}, {0, 0},
    };
    for (const auto& [seconds, seed] : cases) EXPECT_EQ(zub::reversedTimeSeed(seconds), seed) << seconds;
}

// At namespace scope so that the clock lambda can read it without a capture while the loop changes
// it.
std::int64_t g_now = 0;

TEST_F(PopupTest, BannerIsOneOfElevenAndTheSharedGeneratorIsReseeded) {
    e().wallClockSeconds = [] { return g_now; };
    std::set<int> seen;
    for (int k = 0; k < 400; ++k) {
        // The step of 7919 shares no factor with 10, so the last six digits, and with them the
        // seeds, differ in all 400 passes. For k = 1 the time is 1700007919 and the seed 919700.
        g_now = 1700000000 + 7919LL * k;
        auto popup = make();
        const int n = popup->bannerNumber();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 11);
        EXPECT_EQ(popup->banner->path(), "images/GG" + std::to_string(n) + ".png");
        seen.insert(n);

        // A second generator with the same seed replays the popup's draws. Its first draw must be
        // the banner number, and its next must match the engine's, which fails if construction
        // draws anything more or uses a generator of its own.
        eng::Random expected(zub::reversedTimeSeed(g_now));
        EXPECT_EQ(expected.range(1, 11), n);
        EXPECT_EQ(e().random.range(0, 1000000), expected.range(0, 1000000)) << "later draws follow the new seed";
        popup->removeSelf();
    }
    EXPECT_EQ(seen.size(), 11u) << "every banner turns up";
}

}  // namespace
