// What the player sees of a drag and a flight: the strength gauge beside Zub (the push the
// release would give, with the long-drag drop), the dots of the last flight (kept until
// the next launch), the ring that goes with a quick launch, and the clock that slides in
// with its plank. None of it may change a push.
#include <cmath>
#include <limits>

#include "core/engine.h"
#include "libs/databox.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

using zub::AimGauge;
constexpr double kInf = std::numeric_limits<double>::infinity();

class AimFeedback : public PlayTest {
protected:
    zub::PlayScene& ready(const std::string& kind) {
        if (kind == "game") enterLevel("M", 1);
        if (kind == "skyRoom") enterRoom("skyRoom", "M", {1, kInf, {}});
        settle();
        frames(60);
        return play();
    }
    /// A drag from Zub to (dx, dy) from it that has not been released.
    void aim(double dx, double dy) {
        const eng::Vec2 from = toContent(play().playState().zub.node->x, play().playState().zub.node->y);
        const eng::Vec2 to = toContent(play().playState().zub.node->x + dx, play().playState().zub.node->y + dy);
        e().touch.dispatch({eng::Phase::Began, from.x, from.y});
        e().touch.dispatch({eng::Phase::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2});
        e().touch.dispatch({eng::Phase::Moved, to.x, to.y});
    }
    void release(double dx, double dy) {
        const eng::Vec2 to = toContent(play().playState().zub.node->x + dx, play().playState().zub.node->y + dy);
        e().touch.dispatch({eng::Phase::Ended, to.x, to.y});
    }
};

TEST_F(AimFeedback, TheGaugeShowsThePushTheReleaseGives) {
    struct Case {
        const char* scene;
        double dx, dy;
        bool blue;
        double factor;  ///< the share of the drag the gauge must show as push
    };
    const Case cases[] = {
        {"game", 0, -300, false, 1},      {"game", 0, -480, false, 1},   {"game", 0, -500, false, 0.65},
        {"game", 200, -700, false, 0.65}, {"game", 0, -701, false, 0.43}, {"game", 0, -600, true, 1},
        {"skyRoom", 0, -600, false, 1},  // no long-drag drop in the rooms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " drag (" << c.dx << ", " << c.dy << ")");
        auto& s = ready(c.scene);
        zub::PlayArrange::state(s).hasBluePower = c.blue;
        aim(c.dx, c.dy);
        ASSERT_TRUE(s.aimGauge().isShown());
        const double length = std::hypot(c.dx, c.dy);
        EXPECT_NEAR(s.aimGauge().pushShare(), std::min(1.0, c.factor * length / AimGauge::kFullPush), 1e-9);
        release(c.dx, c.dy);
        EXPECT_FALSE(s.aimGauge().isShown()) << "the gauge goes with the release";
        if (!c.blue) {
            ASSERT_FALSE(pushes().empty());
            // The gauge told the truth: the force is the factor times the drag.
            EXPECT_NEAR(std::hypot(pushes().back().x, pushes().back().y), c.factor * length, 1e-6);
        }
    }
}

TEST_F(AimFeedback, TheLastFlightStaysDottedUntilTheNextLaunch) {
    auto& s = ready("game");
    EXPECT_EQ(s.flightPath().dotCount(), 0);
    dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 200);
    EXPECT_TRUE(s.flightPath().isRecording());
    ms(3000);  // up and back onto the start perch
    ASSERT_FALSE(s.playState().state.isLaunched);
    EXPECT_FALSE(s.flightPath().isRecording()) << "perching ends the recording";
    const int dots = s.flightPath().dotCount();
    EXPECT_GE(dots, 2 * 200 / static_cast<int>(zub::FlightPath::kSpacing) - 2) << "up 200 and down again";
    ms(2000);
    EXPECT_EQ(s.flightPath().dotCount(), dots) << "the dots stay while Zub rests";
    dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 50);
    EXPECT_LE(s.flightPath().dotCount(), 1) << "a launch clears the last flight";
}

TEST_F(AimFeedback, AQuickLaunchTakesTheRingWithIt) {
    auto& s = ready("game");
    const NodeRef ring = s.playState().zub.MFblueRing;
    s.smokeShow();  // as a perching does; the ring comes back 650 ms later unless Zub has gone
    ms(300);
    dragZubTo(s.playState().zub.node->x + 100, s.playState().zub.node->y - 300);
    EXPECT_FALSE(ring->isVisible);
    ms(400);  // past the puff's 650 ms, Zub still in the air
    ASSERT_TRUE(s.playState().state.isLaunched);
    EXPECT_FALSE(ring->isVisible) << "no ring left hanging where the finger let go";
}

TEST_F(AimFeedback, TheClockSlidesInWithItsPlank) {
    e().scenes().gotoScene("levelselect");
    frames(1);
    zub::databox().set("currentScene", "M");
    e().scenes().gotoScene("bossRoom", {eng::Effect::SlideLeft, 800, zub::RoomParams{24, 17, {1, 1, 1}}});
    frames(20);
    auto* s = dynamic_cast<zub::PlayScene*>(e().scenes().getScene("bossRoom"));
    ASSERT_TRUE(s && s->playState().clock.clockText && s->playState().PauseButton);
    auto digitsAt = [&] {
        eng::Text& t = *s->playState().clock.clockText;
        return t.parent()->localToContent(t.x, t.y);
    };
    ASSERT_GT(s->view().x, 100) << "still sliding";
    const eng::Vec2 plank = s->view().localToContent(zub::Countdown::kX, zub::Countdown::kY);
    EXPECT_NEAR(digitsAt().x, plank.x, 1e-9);
    EXPECT_GT(digitsAt().x, 640) << "off to the right with the sliding room";
    ms(1000);
    EXPECT_NEAR(digitsAt().x, zub::Countdown::kX, 1e-9);
    EXPECT_NEAR(digitsAt().y, zub::Countdown::kY, 1e-9);
}

}  // namespace
}  // namespace play_testing
