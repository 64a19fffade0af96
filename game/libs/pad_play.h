// pad_play: playing a level with a keyboard or a gamepad. It drives the same touch path as
// a finger: holding an action key (space, enter, gamepad A) grabs Zub (a touch that
// begins on Zub), the arrow keys or the left stick move the aim point (the finger),
// releasing the key lets go (the touch ends) and Zub flies toward the aim point. The
// number keys 1 to 3 (gamepad X, Y and the right shoulder) tap the power orbs above a
// resting Zub; escape or the gamepad's menu button presses the pause button.
// It acts only while a play scene is showing with none of its panels open over it, the
// help deck closed and no scene transition running.
#pragma once

#include <string>

#include "core/input.h"
#include "core/listeners.h"
#include "core/touch.h"

namespace zub {

class PlayScene;

class PadPlay {
public:
    /// The touch id of the presses and drags made here, apart from every finger.
    static constexpr std::int64_t kTouchId = -78;
    static constexpr double kKeySpeed = 9;     ///< aim point units per frame for a held arrow key
    static constexpr double kStickSpeed = 14;  ///< units per frame at full stick deflection
    static constexpr double kStartAbove = 200; ///< the aim point starts this far above Zub

    PadPlay();
    ~PadPlay();

    bool isAiming() const { return aiming_; }
    eng::Vec2 aimPoint() const { return aim_; }

    void onKey(const eng::KeyEvent& e);
    void onAxis(const eng::AxisEvent& e);
    void onFrame();

private:
    /// The showing play scene when the player may act on it, else nullptr.
    PlayScene* activeScene() const;
    void beginAim(PlayScene& scene);
    void moveAim();
    void endAim();
    void tapOrb(PlayScene& scene, std::size_t index);
    void pressPause(PlayScene& scene);

    eng::ListenerId keyListener_ = 0, axisListener_ = 0, frameListener_ = 0;
    bool aiming_ = false;
    std::string grabKey_;
    eng::Vec2 aim_;
    int left_ = 0, right_ = 0, up_ = 0, down_ = 0;
    double stickX_ = 0, stickY_ = 0;
};

PadPlay& padPlay();

}  // namespace zub
