// pad_play: playing a level with a keyboard or a gamepad. It drives the same touch path as
// a finger: holding an action key (space, enter, gamepad A) grabs Zub (a touch that
// begins on Zub), the arrow keys or the left stick move the aim point (the finger),
// releasing the key lets go (the touch ends) and Zub flies toward the aim point. The
// number keys 1 to 3 (gamepad X, Y and the right shoulder) tap the power orbs above a
// resting Zub; escape or the gamepad's menu button presses the pause button.
// It acts on the play scene that shows: the scene hands itself over as a PadTarget when
// Zub is set up and takes itself back when it leaves; the keys act only while the target
// accepts them (no panel of its own and not the help deck open) and no scene transition
// runs.
#pragma once

#include <string>
#include <vector>

#include "core/button.h"
#include "core/input.h"
#include "core/listeners.h"
#include "core/touch.h"

namespace zub {

/// What a showing play scene gives the pad play to act on.
class PadTarget {
public:
    virtual ~PadTarget() = default;
    /// True while the player may act on the scene: it plays and nothing is open over it.
    virtual bool acceptsPad() const = 0;
    /// Zub, or null when it is gone.
    virtual eng::DisplayObject* padZub() const = 0;
    /// The power orbs still in Zub's orb box.
    virtual std::vector<eng::DisplayObject*> padOrbs() const = 0;
    /// The pause button, or null.
    virtual eng::Button* padPauseButton() const = 0;
};

class PadPlay {
public:
    /// The touch id of the presses and drags made here, apart from every finger.
    static constexpr std::int64_t kTouchId = -78;
    static constexpr double kKeySpeed = 9;     ///< aim point units per frame for a held arrow key
    static constexpr double kStickSpeed = 14;  ///< units per frame at full stick deflection
    static constexpr double kStartAbove = 200; ///< the aim point starts this far above Zub

    PadPlay();
    ~PadPlay();

    /// The scene that now shows hands itself over; it stays the target until it is taken back.
    static void show(PadTarget& target);
    /// The scene leaves: it is no longer acted on (nothing when another scene took its place).
    static void hide(const PadTarget& target);

    bool isAiming() const { return aiming_; }
    eng::Vec2 aimPoint() const { return aim_; }

    void onKey(const eng::KeyEvent& e);
    void onAxis(const eng::AxisEvent& e);
    void onFrame();

private:
    /// The showing play scene when the player may act on it, else nullptr.
    PadTarget* activeTarget() const;
    void beginAim(PadTarget& target);
    void moveAim();
    void endAim();
    void tapOrb(PadTarget& target, std::size_t index);
    void pressPause(PadTarget& target);

    eng::ListenerId keyListener_ = 0, axisListener_ = 0, frameListener_ = 0;
    bool aiming_ = false;
    std::string grabKey_;
    eng::Vec2 aim_;
    int left_ = 0, right_ = 0, up_ = 0, down_ = 0;
    double stickX_ = 0, stickY_ = 0;
};

PadPlay& padPlay();

}  // namespace zub
