// PlayState: what one entry into a level or a room holds while it plays: the level and
// its markers, Zub, the clock, the panels, the flags and counters, and the launches made.
// The play scene owns it and alone changes it; tools, drivers and tests read it through
// `PlayScene::playState()`, a const view.
#pragma once

#include <string>
#include <vector>

#include "classes/end_level_popup.h"
#include "classes/sidebar.h"
#include "core/button.h"
#include "level/level.h"
#include "play/countdown.h"
#include "play/level_state.h"
#include "play/watch.h"
#include "play/zub.h"

namespace zub {

/// A launch as the player made it: the drag from Zub to the release point, in content
/// coordinates (the hints are recorded from it).
struct LaunchRecord {
    eng::Vec2 from, to;
    std::vector<eng::Vec2> orbs;  ///< the power orbs tapped since the launch before, where they were
};

struct PlayState {
    std::string chapter;  ///< the store's "currentScene"
    int levelId = 1;
    eng::Ref<eng::level::Level> levelRoot;
    Zub zub;
    NodeRef MFbigRedRing;
    std::vector<NodeRef> jumpObject;
    std::vector<int> orbLeft;
    NodeRef demo;  ///< the drag hint ("DEMO" in levels, "INTRO" in the rooms)
    std::vector<int> awardTimes;
    LevelState state;
    Countdown clock;  ///< secondsLeft, clockText, countDownTimer
    EndLevelWatch endLevelWatch;
    eng::Ref<EndLevelPopup> endLevelPopup;
    eng::Ref<Sidebar> sidebar;
    eng::Ref<eng::Button> PauseButton;
    /// The rooms' carried time (the room parameters' `timeLeft`).
    double timeLeft = 0;
    /// Every launch of this entry, in order.
    std::vector<LaunchRecord> launches;

    double secondsLeft() const { return clock.secondsLeft; }
};

}  // namespace zub
