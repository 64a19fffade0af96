#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/button.h"
#include "core/render.h"
#include "core/scroll_view.h"
#include "core/shapes.h"
#include "engine_fixture.h"

using eng::Phase;
using eng::TouchEvent;
using testing_support::EngineTest;

class TouchTest : public EngineTest {
protected:
    // Each call passes the same values after the position, so successive calls act as phases of
    // one touch.
    void touch(Phase p, double x, double y) { e().touch.dispatch(TouchEvent{p, x, y, 0, 0, 0, nullptr}); }
};

TEST_F(TouchTest, TopMostFirstAndHandledStops) {
    std::vector<std::string> log;
    auto below = eng::newRect(nullptr, 100, 100, 50, 50);
    // Created later, so it lies on top. The point (105, 105) is inside both rects, and returning
    // false lets the touch go on to the one below.
    auto above = eng::newRect(nullptr, 110, 110, 50, 50);
    below->touchListener = [&](TouchEvent&) { log.push_back("below"); return true; };
    above->touchListener = [&](TouchEvent&) { log.push_back("above"); return false; };
    touch(Phase::Began, 105, 105);
    EXPECT_EQ(log, (std::vector<std::string>{"above", "below"}));
    log.clear();
    // A hidden object is passed over even though it is still the topmost one at that point.
    above->isVisible = false;
    touch(Phase::Began, 105, 105);
    EXPECT_EQ(log, (std::vector<std::string>{"below"}));
}

TEST_F(TouchTest, FocusRoutesLaterPhasesAndSwallowerBlocks) {
    std::vector<std::string> log;
    auto r = eng::newRect(nullptr, 100, 100, 50, 50);
    r->touchListener = [&](TouchEvent& ev) {
        log.push_back(eng::phaseName(ev.phase));
        // From here the touch with this id goes to the rect wherever it moves, until the null
        // focus set on Ended releases it.
        if (ev.phase == Phase::Began) e().touch.setFocus(ev.target, ev.id);
        if (ev.phase == Phase::Ended) e().touch.setFocus(nullptr, ev.id);
        return true;
    };
    touch(Phase::Began, 100, 100);
    touch(Phase::Moved, 500, 900);  // far away, still delivered through the focus
    touch(Phase::Ended, 500, 900);
    touch(Phase::Moved, 500, 900);  // focus released: nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended"}));

    // Covers the rect, as it spans 320 ± 562.5 by 480 ± 1218. It is fully transparent and has no
    // listener, yet with both flags set it still keeps the touch from what lies below.
    auto shade = eng::newRect(nullptr, 320, 480, 1125, 2436);
    shade->alpha = 0;
    shade->swallowsTouches = true;
    shade->isHitTestable = true;
    log.clear();
    touch(Phase::Began, 100, 100);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, ButtonActsOnReleaseInsideOnly) {
    int released = 0;
    eng::ButtonDef d;
    d.width = 100;
    d.height = 50;
    d.onRelease = [&](eng::Button&) { ++released; };
    // Covers x 150 to 250 and y 175 to 225, so (240, 210) below counts as inside and (400, 400) as
    // outside.
    auto b = eng::newButton(nullptr, d, 200, 200);
    touch(Phase::Began, 200, 200);
    touch(Phase::Moved, 400, 400);
    touch(Phase::Ended, 400, 400);
    EXPECT_EQ(released, 0);
    // The release outside must leave no state behind that spoils the next press.
    touch(Phase::Began, 200, 200);
    touch(Phase::Ended, 240, 210);
    EXPECT_EQ(released, 1);
    touch(Phase::Began, 600, 600);  // began elsewhere, ends on the button
    touch(Phase::Ended, 200, 200);
    EXPECT_EQ(released, 1);
    b->setEnabled(false);
    touch(Phase::Began, 200, 200);
    touch(Phase::Ended, 200, 200);
    EXPECT_EQ(released, 1);
}

TEST_F(TouchTest, ScrollViewTapPressesDragScrolls) {
    eng::ScrollViewDef sd;
    sd.width = 640;
    sd.height = 400;
    sd.scrollHeight = 1200;
    // The view spans y 100 to 500 on screen, and its content starts at its top left corner, which
    // puts content y 60 at screen y 160.
    auto sv = eng::newScrollView(nullptr, sd, 320, 300);
    int pressed = 0;
    eng::ButtonDef d;
    d.width = 80;
    d.height = 80;
    d.onRelease = [&](eng::Button&) { ++pressed; };
    eng::newButton(&sv->content(), d, 100, 60);  // content (100, 60) -> screen (100, 160)
    touch(Phase::Began, 100, 160);
    touch(Phase::Ended, 100, 160);
    EXPECT_EQ(pressed, 1);
    touch(Phase::Began, 100, 160);
    // The content follows the finger up by 100, so the button's centre is at y 60, under the
    // finger again, at the end. The drag must still not count as a press.
    touch(Phase::Moved, 100, 60);
    touch(Phase::Ended, 100, 60);
    EXPECT_EQ(pressed, 1);
    EXPECT_NEAR(sv->scrollY(), -100, 1e-9);
    // Scrolling down gives negative values; the lowest is the view height less the content height,
    // 400 - 1200 = -800.
    sv->scrollToY(-5000);
    EXPECT_NEAR(sv->scrollY(), -(1200 - 400), 1e-9);  // clamped at the bottom
    touch(Phase::Began, 100, 10);  // outside the view: the clipped content is not hit
    touch(Phase::Ended, 100, 10);
    EXPECT_EQ(pressed, 1);
}

TEST_F(TouchTest, ListenerRemovingItselfAndRemovedHandles) {
    auto g = eng::newGroup(nullptr);
    auto r = eng::newRect(g.get(), 50, 50, 20, 20);
    // A second handle to the same object, to show that removal through the event's target is seen
    // by other handles too.
    eng::Ref<eng::Rect> kept = r;
    r->touchListener = [&](TouchEvent& ev) {
        ev.target->removeSelf();
        return true;
    };
    touch(Phase::Began, 50, 50);
    // The handle tests false as soon as the dispatch returns; get() is checked after one more
    // frame.
    EXPECT_FALSE(kept);
    frames(1);
    EXPECT_EQ(kept.get(), nullptr);
    auto child = eng::newRect(g.get(), 0, 0, 1, 1);
    g->removeSelf();
    EXPECT_FALSE(child);  // removing a group removes its children
    EXPECT_DEBUG_DEATH(child->x = 3, "a gone object was reached");  // harmless without assertions
}

// A listener that lets a touch go on (returns false) may have changed the children still to
// be walked: a removed one is passed over, one moved to the front is still reached in the
// order the walk began with, and a group removed by a listener inside it is not handed the
// touch afterwards (under the sanitizers a read of anything freed would also stop here).
TEST_F(TouchTest, ListenersThatChangeTheTreeAndLetTheTouchGoOn) {
    std::vector<std::string> log;
    auto g = eng::newGroup(nullptr);
    auto bottom = eng::newRect(g.get(), 100, 100, 50, 50);
    auto middle = eng::newRect(g.get(), 100, 100, 50, 50);
    auto inner = eng::newGroup(g.get());
    auto top = eng::newRect(inner.get(), 100, 100, 50, 50);
    bottom->touchListener = [&](TouchEvent&) { log.push_back("bottom"); return false; };
    middle->touchListener = [&](TouchEvent&) { log.push_back("middle"); return false; };
    inner->touchListener = [&](TouchEvent&) { log.push_back("inner"); return false; };

    top->touchListener = [&](TouchEvent&) {
        log.push_back("top removes middle");
        if (auto* m = middle.get()) m->removeSelf();
        return false;
    };
    touch(Phase::Began, 110, 110);
    EXPECT_EQ(log, (std::vector<std::string>{"top removes middle", "inner", "bottom"}));

    log.clear();
    top->touchListener = [&](TouchEvent&) {
        log.push_back("top lifts bottom");
        bottom->toFront();
        return false;
    };
    touch(Phase::Began, 110, 110);
    EXPECT_EQ(log, (std::vector<std::string>{"top lifts bottom", "inner", "bottom"}));

    log.clear();
    top->touchListener = [&](TouchEvent&) {
        log.push_back("top removes its group");
        inner->removeSelf();
        return false;
    };
    touch(Phase::Began, 110, 110);
    frames(1);  // what was removed is let go at the end of the frame
    touch(Phase::Began, 110, 110);
    // (bottom is on top since the last case; the removed group is not handed the touch)
    EXPECT_EQ(log, (std::vector<std::string>{"bottom", "top removes its group", "bottom"}));
}

TEST_F(TouchTest, DeliverPressHandsBothPhasesToTheObjectAtItsCentre) {
    auto g = eng::newGroup(nullptr);
    g->setPosition(100, 40);
    // The centre is (100 + 10, 40 + 20) = (110, 60) on screen, the position both phases must
    // report.
    auto target = eng::newRect(g.get(), 10, 20, 30, 30);
    const auto targetObject = target.weak().lock();  // kept, so it can be pressed once removed
    auto cover = eng::newRect(nullptr, 110, 60, 200, 200);  // would win any hit test
    cover->swallowsTouches = true;
    std::vector<std::string> seen;
    bool removeOnBegan = false;
    target->touchListener = [&](TouchEvent& ev) {
        seen.push_back(std::string(eng::phaseName(ev.phase)) + " " + std::to_string(int(ev.x)) + "," +
                       std::to_string(int(ev.y)) + " #" + std::to_string(ev.id));
        if (removeOnBegan) ev.target->removeSelf();
        return true;
    };
    eng::deliverPress(*target, -7);
    EXPECT_EQ(seen, (std::vector<std::string>{"began 110,60 #-7", "ended 110,60 #-7"}));
    EXPECT_EQ(e().touch.focus(-7), nullptr) << "no focus is taken";

    seen.clear();
    // The listener now removes the target during Began, so Ended must not follow and the log stops
    // at one entry.
    removeOnBegan = true;
    eng::deliverPress(*target, -7);
    EXPECT_EQ(seen, (std::vector<std::string>{"began 110,60 #-7"})) << "nothing reaches a removed object";
    eng::deliverPress(*targetObject, -7);  // gone from the tree: not pressed at all
    EXPECT_EQ(seen.size(), 1u);
}

TEST(Triangulate, ConcaveFrameThroughASlitCoversItsArea) {
    const double W = 640, H = 960, dx = 32, dy = 48;
    // Walks the outer rectangle, enters the hole through a slit 0.001 high at the left edge, goes
    // round the hole and returns. This makes a frame with a hole into one simple outline.
    std::vector<eng::Vec2> v = {{0, 0}, {W, 0}, {W, H}, {0, H}, {0, dy}, {dx, dy}, {dx, H - dy}, {W - dx, H - dy},
                                {W - dx, dy - 0.001}, {0, dy - 0.001}};
    auto idx = eng::triangulate(v);
    // The loop below reads three indices at a time, so an incomplete triangle must end the test
    // first.
    ASSERT_EQ(idx.size() % 3, 0u);
    double area = 0;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        auto a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
        // Half the cross product's absolute value, so winding does not matter. Missing triangles
        // lower the sum; overlaps or a filled hole raise it.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // 614400 - 576 * 864 = 116736. The slit and the raised top of the hole take 608 * 0.001 =
    // 0.608 off the outline's area, which the tolerance of 1 allows for.
    const double frame = W * H - (W - 2 * dx) * (H - 2 * dy);
    EXPECT_NEAR(area, frame, 1.0);
}
