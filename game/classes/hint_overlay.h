// hint_overlay: one launch of a level's stored solution drawn over the halted level, for
// the hint of the failure layout: a ring where the drag starts (on Zub), the drag line to
// a numbered ring where the finger lets go, the dotted path the launch flies, a ring on
// each power orb to tap first, and a caption ("HINT 1 OF 3"). Drawing only: the level
// stays halted under its popup.
#pragma once

#include "core/display.h"
#include "core/image.h"
#include "libs/hints.h"

namespace zub {

class HintOverlay {
public:
    /// Draws launch `number` (from 1) of `count` in `parent`, whose content coordinates
    /// the hint's points are given in; replaces what the overlay showed before.
    void show(eng::Group& parent, const HintLaunch& launch, int number, int count);
    void clear();
    bool isShown() const { return static_cast<bool>(group_); }
    eng::Ref<eng::Group> group() const { return group_; }
    /// The caption's text ("" when nothing is shown).
    std::string caption() const;

private:
    eng::Ref<eng::Group> group_;
    eng::Ref<eng::Text> caption_;
};

}  // namespace zub
