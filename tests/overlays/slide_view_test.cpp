// The slide view and the help deck: swiping with its threshold and limits, the tween-
// cancel rule, the navigation bar, fitting the images, and the deck that keeps its slide.
#include "slideView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "classes/end_level_popup.h"
#include "classes/sidebar.h"
#include "libs/databox.h"
#include "mydata.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;
using zub::SlideView;

// Starts each test with the shared help deck open on its first slide. The deck comes from the
// game's data, not from a constructor call here, and is the same object that showDeck() makes
// visible.
class SlideViewTest : public OverlayTest {
protected:
    SlideViewTest() {
        deck = zub::mydata().s;
        zub::mydata().showDeck();
    }
    /// Swipes to slide `n` from the first, one full swipe at a time.
    void goTo(int n) {
        // A swipe of 200 is well past the threshold, and 450 ms let its tweens end before the next
        // one starts. Slide 3 takes two swipes, slide 1 none.
        for (int i = 1; i < n; ++i) {
            drag(500, 600, -200);
            ms(450);
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // would go on with the wrong slide.
        ASSERT_EQ(deck->index(), n);
    }
    void expectRestingOn(int n) {
        SCOPED_TRACE("resting on slide " + std::to_string(n));
        EXPECT_EQ(deck->index(), n);
        EXPECT_EQ(deck->pageText(), std::to_string(n) + " of 8");
        EXPECT_DOUBLE_EQ(deck->slide(n)->x, SlideView::kCentreX);
        // The first slide has no left neighbour and the last no right one, so each check is
        // skipped at its end of the deck.
        if (n > 1) {
            EXPECT_DOUBLE_EQ(deck->slide(n - 1)->x, SlideView::kLeftX);
        }
        if (n < 8) {
            EXPECT_DOUBLE_EQ(deck->slide(n + 1)->x, SlideView::kRightX);
        }
    }
    eng::Ref<SlideView> deck;
};

TEST_F(SlideViewTest, TheDeckHoldsTheEightHelpImagesAboveTheScenes) {
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->parent(), &e().root()) << "outside the scene layer";
    EXPECT_NE(deck->parent(), &e().scenes().stage());
    EXPECT_DOUBLE_EQ(deck->x, 0);
    EXPECT_DOUBLE_EQ(deck->y, 0);
    ASSERT_EQ(deck->count(), 8);
    // The order is the order of the slides. The array counts from 0 and the slides from 1, hence
    // the i - 1 below.
    const char* files[] = {"HelpScreen",      "HelpJumpScreen",    "HelpScreen2",      "HelpScreen2-1",
                           "HelpScreen4-1",   "HelpScreenBlueOrb", "HelpScreenRedOrb", "HelpScreenYellowOrb"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(deck->slide(i)->path(), std::string("images/") + files[i - 1] + ".png");
        EXPECT_DOUBLE_EQ(deck->slide(i)->y, 480);
        // The deck's own pages are whole screens; the cards it shares with the help panels
        // are smaller than the view and show at their natural size.
        EXPECT_DOUBLE_EQ(deck->slide(i)->width(), i <= 3 ? 640 : 512);
        EXPECT_DOUBLE_EQ(deck->slide(i)->height(), i <= 3 ? 960 : 512);
    }
    expectRestingOn(1);
    EXPECT_TRUE(deck->closeButton()->isRound);
    ASSERT_EQ(deck->buttons().size(), 1u);
    // The backdrop covers the view from its origin, faint black.
    const eng::Bounds b = deck->backdrop()->contentBounds();
    EXPECT_NEAR(b.xMin, 0, 1e-9);
    EXPECT_NEAR(b.yMin, 0, 1e-9);
    EXPECT_NEAR(b.xMax, 640, 1e-9);
    EXPECT_NEAR(b.yMax, 960, 1e-9);
    EXPECT_DOUBLE_EQ(deck->backdrop()->alpha, 0.1);
}

TEST_F(SlideViewTest, TheCloseButtonCoversNoButtonOfThePanelsBeneath) {
    const eng::Bounds close = deck->closeButton()->contentBounds();
    EXPECT_GT(close.xMin, 320) << "at the right";
    EXPECT_LT(close.yMax, 480) << "in the upper half";
    // Two boxes overlap when they do so on both axes. The comparisons are strict, so boxes that
    // merely share an edge count as clear of each other.
    auto overlaps = [](const eng::Bounds& a, const eng::Bounds& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    // Empty handles and hidden buttons are passed over, since neither can be covered. The id in
    // the message names the button that failed.
    auto expectClear = [&](const std::vector<eng::Ref<eng::Button>>& buttons) {
        for (const auto& b : buttons)
            if (b && b->isVisible) {
                EXPECT_FALSE(overlaps(close, b->contentBounds())) << b->id();
            }
    };
    zub::databox().set("currentScene", "M");
    {
        SCOPED_TRACE("pause panel");
        auto bar = zub::newSidebar({.g = view(), .levelId = 2});
        bar->show();
        // The pause panel slides in from the left, so its buttons are measured only once it has
        // arrived.
        ms(300);
        expectClear(bar->buttons());
    }
    // Outcomes with and without a level, and with and without time left, as the buttons a popup
    // shows may differ between them.
    const zub::Outcome outcomes[] = {{true, 5, 38, 38}, {false, 5, 20, 30}, {false, {}, 100, {}}, {false, {}, 0, {}}};
    for (const zub::Outcome& o : outcomes) {
        SCOPED_TRACE(testing::Message() << "popup with " << o.timeLeft << " seconds left");
        auto popup = zub::newEndLevelPopup({.g = view(), .levelId = 5});
        popup->show(o);
        ms(300);
        expectClear(popup->buttons());
    }
}

TEST_F(SlideViewTest, PageIndicatorIsWhiteOverABlackCopyUpAndLeft) {
    // Collects the bar's texts in child order. Later children lie above earlier ones, so the black
    // copy has to come first for the white text to stay readable.
    std::vector<eng::Text*> texts;
    eng::Group* bar = deck->navBar().get();
    for (int i = 0; i < bar->numChildren(); ++i)
        if (auto* t = dynamic_cast<eng::Text*>(bar->child(i))) texts.push_back(t);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->color, (eng::Color{0, 0, 0, 1}));
    EXPECT_EQ(texts[1]->color, (eng::Color{1, 1, 1, 1}));
    // Content y grows downwards, so one less on both axes is up and to the left: the white text
    // stands at x = 320 and the black at 319.
    EXPECT_DOUBLE_EQ(texts[0]->x, texts[1]->x - 1);
    EXPECT_DOUBLE_EQ(texts[0]->y, texts[1]->y - 1);
    EXPECT_DOUBLE_EQ(texts[1]->x, 320);
    EXPECT_DOUBLE_EQ(texts[1]->style.size, 14);
    EXPECT_EQ(texts[0]->text(), "1 of 8");
    EXPECT_EQ(texts[1]->text(), "1 of 8");
}

// One swipe: the slide it starts on, the signed distance, where a negative one goes left and so
// towards higher slides, and the slide it should end on.
struct SwipeCase {
    const char* name;
    int from;
    double dx;
    int to;
};
/// Printed by its name in test listings, not as a dump of its bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

// The threshold itself doesn't count: 40 snaps back and 41 moves on, in either direction. At the
// two ends even a drag of 500 must stay on the same slide.
const SwipeCase kSwipes[] = {
    {"exactly40LeftSnapsBack", 1, -40, 1}, {"exactly40RightSnapsBack", 2, 40, 2},
    {"41LeftAdvances", 1, -41, 2},         {"41RightGoesBack", 3, 41, 2},
    {"firstNeverGoesBack", 1, 500, 1},     {"lastNeverAdvances", 8, -500, 8},
    {"lastGoesBack", 8, 300, 7},           {"shortDragInTheMiddle", 5, -12, 5},
};

class SlideSwipeTest : public SlideViewTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SlideSwipeTest, MovesOnOnlyPastTheThresholdAndWithinTheDeck) {
    const SwipeCase& c = GetParam();
    goTo(c.from);
    drag(320, 600, c.dx);
    EXPECT_EQ(deck->index(), c.to) << "the index changes on release";
    // A point in the middle of the motion. It holds for a snap back too: after a drag of -12 the
    // slide is still on its way back to the centre.
    ms(200);
    EXPECT_NE(deck->slide(c.to)->x, SlideView::kCentreX) << "still sliding";
    if (c.to != c.from) {
        // The slide that was showing glides out rather than jumping to its waiting place.
        const double x = deck->slide(c.from)->x;
        EXPECT_GT(x, SlideView::kLeftX);
        EXPECT_LT(x, SlideView::kRightX);
        EXPECT_NE(x, SlideView::kCentreX);
    }
    // 420 ms after the release, by when both the slide that left and the one that came must be
    // exactly in place.
    ms(220);
    expectRestingOn(c.to);
}

INSTANTIATE_TEST_SUITE_P(Swipes, SlideSwipeTest, ::testing::ValuesIn(kSwipes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlideViewTest, DragMovesTheSlideAndItsNeighboursWithTheFinger) {
    goTo(3);
    eng::TouchSystem& t = e().touch;
    t.dispatch({eng::Phase::Began, 300, 500});
    t.dispatch({eng::Phase::Moved, 270, 520});
    t.dispatch({eng::Phase::Moved, 250, 900});
    // The offset is taken from where the touch began: 300 to 270 to 250 gives -50. The finger's
    // way down from 500 to 900 has no effect.
    EXPECT_DOUBLE_EQ(deck->slide(3)->x, 320 - 50);
    EXPECT_DOUBLE_EQ(deck->slide(2)->x, -340 - 50);
    EXPECT_DOUBLE_EQ(deck->slide(4)->x, 980 - 50);
    EXPECT_DOUBLE_EQ(deck->slide(5)->x, 980) << "only the two neighbours follow";
    EXPECT_DOUBLE_EQ(deck->slide(3)->y, 480) << "the slides move sideways only";
    // The 50 to the left are more than the threshold of 40, so the release moves on from slide 3
    // to 4.
    t.dispatch({eng::Phase::Ended, 250, 900});
    ms(450);
    expectRestingOn(4);
}

TEST_F(SlideViewTest, AMoveCancelsOnlyTheLastSlideTweenStarted) {
    drag(500, 600, -100);  // advance: slide 1 to the left, then slide 2 to the centre
    frames(1);
    // One frame into the advance, slide 2 is still near the right. Its position is kept to compare
    // with after the touch.
    const double caught = deck->slide(2)->x;
    eng::TouchSystem& t = e().touch;
    t.dispatch({eng::Phase::Began, 300, 500});
    t.dispatch({eng::Phase::Moved, 310, 500});
    // The finger stays down all this time. A tween that was still alive would have ended long
    // before the checks below.
    ms(500);
    EXPECT_DOUBLE_EQ(deck->slide(1)->x, SlideView::kLeftX) << "the earlier tween ran on";
    EXPECT_DOUBLE_EQ(deck->slide(2)->x, caught + 10) << "the last tween stopped where the move caught it";
    EXPECT_DOUBLE_EQ(deck->slide(3)->x, SlideView::kRightX + 10);
    t.dispatch({eng::Phase::Ended, 310, 500});
    // The index was already 2 when the finger came down, and a drag of 10 is below the threshold,
    // so the release brings slide 2 to the centre.
    ms(450);
    expectRestingOn(2);
}

TEST_F(SlideViewTest, ATapTogglesTheBarAndADragHidesIt) {
    eng::Group* bar = deck->navBar().get();
    EXPECT_DOUBLE_EQ(bar->alpha, 1);
    tapAt(320, 600);
    ms(220);
    EXPECT_DOUBLE_EQ(bar->alpha, 0);
    EXPECT_EQ(deck->index(), 1);
    tapAt(320, 600);
    ms(220);
    EXPECT_DOUBLE_EQ(bar->alpha, 1);
    // 20 is too short to change the slide, so hiding the bar is due to the drag itself and not to
    // a page turn.
    drag(320, 600, 20);
    ms(450);
    EXPECT_DOUBLE_EQ(bar->alpha, 0);
    tapAt(320, 600);
    ms(220);
    EXPECT_DOUBLE_EQ(bar->alpha, 1);
}

TEST_F(SlideViewTest, TouchesOnTheDeckNeverReachTheSceneBeneath) {
    int presses = 0;
    // The button fills the whole view, so any touch that fell through the deck would be counted,
    // wherever it landed.
    eng::newButton(view(), eng::ButtonDef{.width = 640, .height = 960, .onRelease = [&](eng::Button&) { ++presses; }},
                   320, 480);
    tapAt(320, 700);
    drag(320, 700, -100);
    EXPECT_EQ(presses, 0);
}

TEST_F(SlideViewTest, ClosingKeepsTheSlideForTheNextOpening) {
    goTo(5);
    tap(deck->closeButton());
    EXPECT_FALSE(deck->isVisible);
    ms(1000);
    // The deck was only hidden, not made anew, so it comes back on slide 5 with its neighbours in
    // their waiting places.
    zub::mydata().showDeck();
    EXPECT_TRUE(deck->isVisible);
    expectRestingOn(5);
}

// Builds slide views of its own from images written by the test, and so doesn't start from the
// help deck.
class SlideFitTest : public OverlayTest {
protected:
    /// A PNG header with the given size is all the size reader needs.
    void writePng(const std::string& name, std::uint32_t w, std::uint32_t h) {
        std::ofstream out(documents / name, std::ios::binary);
        const unsigned char sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        out.write(reinterpret_cast<const char*>(sig), sizeof sig);
        for (std::uint32_t v : {w, h}) {
            // PNG stores its numbers with the highest byte first, whatever the machine's own
            // order: 1280 is written as 0, 0, 5, 0.
            const unsigned char be[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                        static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
            out.write(reinterpret_cast<const char*>(be), 4);
        }
    }
};

TEST_F(SlideFitTest, LargerImagesShrinkToFitKeepingProportionsSmallerOnesKeepTheirSize) {
    // Name, image size, then the size expected on screen. The scale is the smallest of 640 /
    // width, 960 / height and 1: for 1600 x 1200 the width asks for 0.4 and the height for 0.8, so
    // 0.4 wins and gives 640 x 480.
    const std::tuple<const char*, int, int, double, double> cases[] = {
        {"wide.png", 1280, 960, 640, 480},   {"tall.png", 640, 1920, 320, 960}, {"small.png", 100, 50, 100, 50},
        {"exact.png", 640, 960, 640, 960},   {"both.png", 1600, 1200, 640, 480},
    };
    std::vector<std::string> files;
    for (const auto& [name, w, h, dw, dh] : cases) {
        writePng(name, w, h);
        files.push_back(name);
    }
    // The slide view gets bare file names, so the resource root has to point at the folder the
    // images were written to before the view is made.
    e().files.resourceRoot = documents;
    auto view = zub::newSlideView(&e().root(), files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [name, w, h, dw, dh] = cases[i];
        SCOPED_TRACE(name);
        EXPECT_NEAR(view->slide(static_cast<int>(i) + 1)->width(), dw, 1e-9);
        EXPECT_NEAR(view->slide(static_cast<int>(i) + 1)->height(), dh, 1e-9);
    }
    EXPECT_EQ(view->pageText(), "1 of 5");
}

}  // namespace
