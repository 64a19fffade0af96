// AimGauge: the strength cue beside Zub while the player aims. A small upright bar level
// with Zub, on the side away from the finger, shows how hard the release would push: its faint part
// is the length of the drag, its coloured part the push that the drag really gives, so a
// drag past the long-drag thresholds shows the drop at once (the coloured part shrinks and
// turns from green to orange, then red). It draws only; the push itself is the launch's.
#pragma once

#include "core/display.h"
#include "core/ref.h"
#include "core/shapes.h"

namespace zub {

class AimGauge {
public:
    static constexpr double kHeight = 96, kWidth = 18;
    /// The push (in content units of drag) that fills the bar.
    static constexpr double kFullPush = 620;
    /// How far beside Zub's centre the bar stands (clear of Zub's radius of 29).
    static constexpr double kAway = 56;

    /// Shows or updates the gauge in `parent` for Zub at `zub` and the finger at `finger`
    /// (both in `parent`'s coordinates); `factor` is the share of the drag that the
    /// release would give as push (1, or smaller past the long-drag thresholds).
    void show(eng::Group& parent, eng::Vec2 zub, eng::Vec2 finger, double factor);
    void hide();
    bool isShown() const { return static_cast<bool>(group_); }
    /// The coloured part's share of the bar, 0 to 1 (for tests).
    double pushShare() const { return pushShare_; }

private:
    eng::Ref<eng::Group> group_;
    eng::Ref<eng::Rect> reach_, push_;
    double pushShare_ = 0;
};

}  // namespace zub
