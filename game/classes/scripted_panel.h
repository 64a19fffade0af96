// scripted_panel: an overlay panel that plays a fixed motion from the moment it is made
// and needs no input: the intro and the help panel. The level is halted while it shows;
// when the motion's last tween ends, the panel hides its shade, lets the level go
// (restarting its physics and writing true to "isResume") and writes true to its own
// store key, so that it is not shown again. If the panel goes with its scene first,
// nothing of this happens.
#pragma once

#include <functional>
#include <string>

#include "classes/panel.h"
#include "core/tweens.h"

namespace zub {

class ScriptedPanel : public Panel {
public:
    /// Makes the panel visible over a new shade, in front of the scene's view.
    void show() { showOverShade(); }
    /// True once the motion has run to its end.
    bool isFinished() const { return finished_; }
    bool isOpen() const override { return Panel::isOpen() && !finished_; }

protected:
    ScriptedPanel(eng::Group* g, std::function<void()> startPhysics, std::string doneKey);
    /// Starts the tween that closes the motion: the panel finishes when it completes.
    void lastTween(eng::Ref<eng::DisplayObject> target, eng::TweenDef def);

private:
    void finish();
    std::function<void()> startPhysics_;
    std::string doneKey_;
    bool finished_ = false;
};

}  // namespace zub
