// relayout: the anchor rule, stretching, the backward walk that drops destroyed objects,
// listeners and the root moved to the screen origin; overscan's frame and scene group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/shapes.h"
#include "libs/overscan.h"
#include "libs/relayout.h"
#include "shell_fixture.h"

namespace {

class RelayoutTest : public shell_testing::ShellTest {
protected:
    zub::Relayout& rl() { return zub::relayout(); }
    eng::Ref<eng::Rect> rectAt(double x, double y, double w = 10, double h = 10) {
        return eng::newRect(nullptr, x, y, w, h);
    }
};

TEST_F(RelayoutTest, AnchorsToTheNearestOfNinePoints) {
    const double reach = 0.33 * 960;  // the larger visible dimension decides
    struct Case {
        double x, y;
        bool anchored;
        double ax, ay, ox, oy;
    };
    const Case cases[] = {
        {630, 480, true, 1, 0.5, -10, 0},
        {5, 950, true, 0, 1, 5, -10},
        {330, 470, true, 0.5, 0.5, 10, -10},
        {160, 0, true, 0, 0, 160, 0},      // as near to (0, 0) as to (320, 0): the earlier wins
        {320, 240, true, 0.5, 0, 0, 240},  // as near to (320, 0) as to (320, 480)
        {-reach + 0.01, 480, true, 0, 0.5, -reach + 0.01, 0},
        {-reach, 480, false, 0, 0, 0, 0},  // exactly at reach: no anchor
        {700, 2000, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        auto obj = rectAt(c.x, c.y);
        const zub::RelayoutRecord r = rl().add(obj);
        EXPECT_EQ(r.hasAnchor, c.anchored);
        if (c.anchored) {
            EXPECT_EQ(r.anchorX, c.ax);
            EXPECT_EQ(r.anchorY, c.ay);
            EXPECT_DOUBLE_EQ(r.offsetX, c.ox);
            EXPECT_DOUBLE_EQ(r.offsetY, c.oy);
        }
        EXPECT_FALSE(r.width);
        EXPECT_FALSE(r.height);
        EXPECT_TRUE(rl().recordOf(obj.get()).has_value());
    }
}

TEST_F(RelayoutTest, AResizePutsObjectsBackAndStretchesFullSizeOnes) {
    auto edge = rectAt(630, 480);
    auto far = rectAt(-400, 480, 640, 960);  // no anchor, but both size flags
    auto bar = rectAt(320, 0, 640, 20);
    rl().add(edge);
    const zub::RelayoutRecord farRecord = rl().add(far);
    EXPECT_FALSE(farRecord.hasAnchor);
    EXPECT_TRUE(farRecord.width && farRecord.height);
    EXPECT_TRUE(rl().add(bar).width);

    e().resizeWindow(720, 960);
    EXPECT_EQ(rl().W, 720);
    EXPECT_EQ(rl().H, 960);
    EXPECT_EQ(rl().CX, 360);
    EXPECT_EQ(rl().CY, 480);
    EXPECT_DOUBLE_EQ(edge->x, 710);
    EXPECT_DOUBLE_EQ(edge->y, 480);
    EXPECT_DOUBLE_EQ(far->x, -400);
    EXPECT_DOUBLE_EQ(far->width(), 720);
    EXPECT_DOUBLE_EQ(far->height(), 960);
    EXPECT_DOUBLE_EQ(bar->x, 360);
    EXPECT_DOUBLE_EQ(bar->width(), 720);
    EXPECT_DOUBLE_EQ(bar->height(), 20);
    // The root follows the screen origin (40 units of bar on each side).
    EXPECT_DOUBLE_EQ(e().root().x, -40);
    EXPECT_DOUBLE_EQ(e().root().y, 0);

    e().resizeWindow(640, 1280);  // bars above and below
    EXPECT_DOUBLE_EQ(rl().H, 1280);
    EXPECT_DOUBLE_EQ(edge->x, 630);
    EXPECT_DOUBLE_EQ(edge->y, 640);
    EXPECT_DOUBLE_EQ(e().root().x, 0);
    EXPECT_DOUBLE_EQ(e().root().y, -160);
}

TEST_F(RelayoutTest, TheRootMovesEvenWithoutListeners) {
    rl();
    EXPECT_FALSE(rl().isSubscribed());
    e().resizeWindow(1280, 960);
    EXPECT_DOUBLE_EQ(e().root().x, -320);
    EXPECT_DOUBLE_EQ(rl().W, 1280);
}

TEST_F(RelayoutTest, DestroyedObjectsAreDroppedUntouchedAtTheNextResize) {
    auto kept = rectAt(630, 480);
    auto gone = rectAt(10, 10);
    rl().add(kept);
    rl().add(gone);
    eng::DisplayObject* goneObject = gone.get();
    gone->removeSelf();
    EXPECT_EQ(rl().size(), 2u);
    e().resizeWindow(720, 960);
    EXPECT_EQ(rl().size(), 1u);
    EXPECT_FALSE(rl().recordOf(goneObject).has_value());
    EXPECT_DOUBLE_EQ(goneObject->x, 10);  // still in memory until the flush point, not moved
    EXPECT_DOUBLE_EQ(kept->x, 710);

    kept->removeSelf();
    e().resizeWindow(640, 960);
    EXPECT_TRUE(rl().hasList());  // emptied by the walk: the list and the walker stay
    EXPECT_EQ(rl().size(), 0u);
    EXPECT_TRUE(rl().isSubscribed());
}

TEST_F(RelayoutTest, ObjectsGoneWithoutAResizeDoNotPileUp) {
    // Every entry into a level anchors a new shade and panels; the ones of the scenes
    // already left are dropped as new ones come, resize or none.
    auto kept = rectAt(630, 480);
    rl().add(kept);
    for (int i = 0; i < 50; ++i) {
        auto shade = rectAt(10, 10);
        rl().add(shade);
        shade->removeSelf();
        e().advanceFrames(1);
    }
    rl().add(rectAt(20, 20));
    EXPECT_EQ(rl().size(), 2u);
    EXPECT_TRUE(rl().recordOf(kept.get()).has_value());
}

class Relayouter : public zub::RelayoutListener {
public:
    explicit Relayouter(std::vector<std::string>& log) : log_(log) {}
    void relayout() override { log_.push_back("object"); }

private:
    std::vector<std::string>& log_;
};

TEST_F(RelayoutTest, ListenersRunLastToFirstAfterTheUpdate) {
    std::vector<std::string> log;
    rl();  // loading it subscribes its own update for the whole run
    const std::size_t before = e().resize.size();
    auto first = rl().add([&] { log.push_back("first W=" + std::to_string(int(rl().W))); });
    EXPECT_EQ(e().resize.size(), before + 1);
    rl().add(std::make_shared<Relayouter>(log));
    auto last = rl().add([&] {
        log.push_back("last");
        rl().remove(first);  // taken out before the walk reaches it
    });
    e().resizeWindow(720, 960);
    EXPECT_EQ(log, (std::vector<std::string>{"last", "object"}));
    log.clear();
    e().resizeWindow(640, 960);
    EXPECT_EQ(log, (std::vector<std::string>{"last", "object"}));

    rl().removeAll();
    EXPECT_EQ(e().resize.size(), before);
    EXPECT_FALSE(rl().hasList());
    auto only = rl().add([&] { log.push_back("again"); });
    e().resizeWindow(640, 960);
    EXPECT_EQ(log.back(), "again");
    rl().remove(only);
    EXPECT_FALSE(rl().isSubscribed());
}

TEST_F(RelayoutTest, RemovingAnObjectByItsPointer) {
    auto a = rectAt(630, 480);
    rl().add(a);
    rl().remove(a.get());
    EXPECT_FALSE(rl().hasList());
    e().resizeWindow(720, 960);
    EXPECT_DOUBLE_EQ(a->x, 630);
}

// Overscan, on the 640 x 960 visible area unless a case resizes.
using OverscanTest = RelayoutTest;

TEST_F(OverscanTest, TwoStepsFrameTheScenesInBlack) {
    zub::Overscan& os = zub::overscan();
    os.compensate(2);
    EXPECT_EQ(os.value, 2);
    ASSERT_TRUE(os.overlay);
    eng::Polygon& frame = *os.overlay;
    eng::Group& stage = e().scenes().stage();
    EXPECT_EQ(frame.parent(), &e().root());
    EXPECT_EQ(e().root().indexOf(&frame), e().root().indexOf(&stage) + 1);
    EXPECT_EQ(frame.fill.kind, eng::Paint::Kind::Solid);
    EXPECT_EQ(frame.fill.color, (eng::Color{0, 0, 0, 1}));
    const std::vector<eng::Vec2> expected = {{0, 0},   {640, 0},   {640, 960}, {0, 960},     {0, 48},
                                             {32, 48}, {32, 912}, {608, 912}, {608, 47.999}, {0, 47.999}};
    ASSERT_EQ(frame.vertices().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(frame.x + frame.vertices()[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(frame.y + frame.vertices()[i].y, expected[i].y, 1e-9);
    }
    EXPECT_DOUBLE_EQ(stage.xScale, 0.9);
    EXPECT_DOUBLE_EQ(stage.yScale, 0.9);
    EXPECT_DOUBLE_EQ(stage.x, 32);
    EXPECT_DOUBLE_EQ(stage.y, 48);
    EXPECT_DOUBLE_EQ(e().root().x, 0);
    EXPECT_DOUBLE_EQ(e().root().y, 0);
}

TEST_F(OverscanTest, ZeroAndNegativeStepsDrawNoFrame) {
    zub::Overscan& os = zub::overscan();
    eng::Group& stage = e().scenes().stage();
    os.compensate(2);
    eng::Ref<eng::Polygon> first = os.overlay;
    os.compensate(4);  // replaces the frame
    EXPECT_FALSE(first);
    EXPECT_TRUE(os.overlay);
    EXPECT_DOUBLE_EQ(stage.xScale, 0.8);

    os.compensate(0);
    EXPECT_FALSE(os.overlay);
    EXPECT_DOUBLE_EQ(stage.xScale, 1);
    EXPECT_DOUBLE_EQ(stage.x, 0);
    EXPECT_DOUBLE_EQ(stage.y, 0);

    os.compensate(-2);
    EXPECT_FALSE(os.overlay);
    EXPECT_EQ(e().root().numChildren(), 1);
    EXPECT_DOUBLE_EQ(stage.xScale, 1.1);
    EXPECT_DOUBLE_EQ(stage.x, -32);
    EXPECT_DOUBLE_EQ(stage.y, -48);
}

TEST_F(OverscanTest, StepsThatLeaveNoSceneAreSaidAndTakenAsZero) {
    for (double steps : {20.0, 1000.0, 1e308, double(INFINITY), double(NAN)}) {
        SCOPED_TRACE(steps);
        zub::overscan().compensate(2);
        testing::internal::CaptureStderr();
        zub::overscan().compensate(steps);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("overscan: ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(zub::overscan().value, 0);
        EXPECT_FALSE(zub::overscan().overlay);
        EXPECT_DOUBLE_EQ(e().scenes().stage().xScale, 1);
    }
    testing::internal::CaptureStderr();
    zub::overscan().compensate(19.5);  // a sliver of scene is still a scene
    zub::overscan().compensate(-3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_DOUBLE_EQ(e().scenes().stage().xScale, 1.15);
}

TEST_F(OverscanTest, TheFrameFollowsTheVisibleAreaAtTheTimeOfTheCall) {
    rl();
    e().resizeWindow(720, 960);
    zub::overscan().compensate(2);
    eng::Group& stage = e().scenes().stage();
    EXPECT_DOUBLE_EQ(stage.x, 36);
    EXPECT_DOUBLE_EQ(stage.y, 48);
    EXPECT_DOUBLE_EQ(zub::overscan().overlay->width(), 720);
    EXPECT_DOUBLE_EQ(zub::overscan().overlay->x, 360);
}

TEST_F(OverscanTest, BeforeAnyResizeALetterboxedScreenIsFramedAtItsEdges) {
    // A screen 800 units wide at launch: the root still stands at (0, 0) and the screen's
    // left edge lies at x = -80.
    e().screen.setPixelSize(800, 960);
    zub::overscan().compensate(2);
    const eng::Polygon& frame = *zub::overscan().overlay;
    EXPECT_DOUBLE_EQ(frame.x - frame.width() / 2, -80);
    EXPECT_DOUBLE_EQ(frame.width(), 800);
    eng::Group& stage = e().scenes().stage();
    // The screen's left edge (x = -80) lands on the inner edge of the left band, 40 in.
    EXPECT_DOUBLE_EQ(stage.x + stage.xScale * -80, -80 + 40);
    EXPECT_DOUBLE_EQ(stage.x + stage.xScale * 720, 720 - 40);
    EXPECT_DOUBLE_EQ(stage.y, 48);

    // After a resize has moved the root to the origin, the numbers are the plain ones.
    e().resizeWindow(800, 960);
    zub::overscan().compensate(2);
    EXPECT_DOUBLE_EQ(zub::overscan().overlay->x, 400);
    EXPECT_DOUBLE_EQ(stage.x, 40);
}

}  // namespace
