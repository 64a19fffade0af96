// PlayLog: what the showing play did, for the tests that check it: every force and
// impulse Zub was given since the scene set Zub up, in order. It is kept only in a run
// that made it (a test's context); the game itself never makes one.
#pragma once

#include <vector>

#include "play/zub.h"

namespace zub {

struct PlayLog {
    std::vector<Push> pushes;
};

/// The run's play log, or null when nobody made one.
PlayLog* playLog();
/// Makes the run's play log (once), so that the play scenes fill it.
PlayLog& keepPlayLog();

}  // namespace zub
