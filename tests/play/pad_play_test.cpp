// Playing a level with keys or a gamepad: the same touch path as a finger.
#include "libs/controller.h"
#include "libs/pad_play.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

class PadPlayTest : public PlayTest {
protected:
    void key(const std::string& name, const std::string& phase) {
        e().dispatchKey(eng::KeyEvent{name, phase, keyboard});
    }
    eng::DevicePtr keyboard = std::make_shared<eng::InputDevice>(eng::InputDevice{"keyboard", "kb", 1, true});
};

TEST_F(PadPlayTest, HoldAimAndReleaseLaunchesLikeADrag) {
    zub::controller();
    zub::padPlay();
    enterLevel("M", 1);
    settle();
    const std::size_t before = pushes().size();
    key("space", "down");
    EXPECT_TRUE(zub::padPlay().isAiming());
    EXPECT_TRUE(play().playState().state.isLaunched);  // Zub took the touch: aiming
    key("up", "down");
    frames(10);  // the aim point climbs 9 units a frame above its start 200 over Zub
    key("up", "up");
    key("right", "down");
    frames(5);
    key("right", "up");
    key("space", "up");
    EXPECT_FALSE(zub::padPlay().isAiming());
    ASSERT_EQ(pushes().size(), before + 1);
    EXPECT_EQ(pushes().back(), (zub::Push{zub::Push::Kind::Force, 45, -290}));
    // In flight Zub cannot be grabbed again.
    key("space", "down");
    EXPECT_FALSE(zub::padPlay().isAiming());
    key("space", "up");
}

TEST_F(PadPlayTest, GamepadGrabsWithAAndAimsWithTheStick) {
    zub::controller();
    zub::padPlay();
    enterLevel("M", 1);
    settle();
    auto pad = std::make_shared<eng::InputDevice>(eng::InputDevice{"gamepad", "pad", 2, true});
    e().dispatchKey(eng::KeyEvent{"buttonA", "down", pad});
    e().dispatchAxis(eng::AxisEvent{"leftY", -1, pad});
    frames(10);  // 14 units a frame at full deflection
    e().dispatchAxis(eng::AxisEvent{"leftY", 0.1, pad});  // inside the dead zone: the aim stays
    frames(5);
    e().dispatchKey(eng::KeyEvent{"buttonA", "up", pad});
    ASSERT_FALSE(pushes().empty());
    EXPECT_EQ(pushes().back(), (zub::Push{zub::Push::Kind::Force, 0, -340}));
}

TEST_F(PadPlayTest, EscapePressesPauseAndThePanelTakesTheKeys) {
    zub::controller();
    zub::padPlay();
    enterLevel("M", 1);
    settle();
    key("escape", "down");
    EXPECT_TRUE(play().playState().state.waitingForResume);
    EXPECT_FALSE(zub::controller().visualButtons.empty());  // the pause panel's buttons
    key("space", "down");
    EXPECT_FALSE(zub::padPlay().isAiming());  // the keys now drive the panel, not Zub
}

}  // namespace
}  // namespace play_testing
