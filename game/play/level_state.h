// LevelState: the flags and counters of one entry into a level or room, at their initial
// values on every entry. Zub's control, the contact rules and the end-level watch read and
// change them; the names are the game's own.
#pragma once

#include "level/node.h"

namespace zub {

struct LevelState {
    int greenCount = 0;    ///< green orbs collected
    int redBroken = 0;     ///< red obstacles broken, at most one per entry
    int yellowPassed = 0;  ///< yellow obstacles passed, at most one per entry
    bool hasBluePower = false, hasRedPower = false, hasYellowPower = false;  ///< for the coming flight
    bool isLevelOver = false;       ///< death, goal or gateway has ended play
    bool isLaunched = false;        ///< touched or launched since the last perching
    bool waitingForResume = false;  ///< halted, waiting for the resume handshake
    bool isFirstLaunch = true;
    eng::Ref<eng::level::Node> lastPerch;
    bool hasLaunchPoint = false;
    double launchX = 0, launchY = 0;
    bool isSendBackPending = false;
    /// The exit of the portal Zub last entered (rooms).
    eng::Ref<eng::level::Node> currentPortalExit;
};

}  // namespace zub
