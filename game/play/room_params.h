// The room parameters handed from a level (or a room) to the room its gateway leads to:
// the level number, the seconds left at the hand-over (positive infinity from a sky
// room), and one entry per power orb of the level, 1 not picked, 0 picked.
#pragma once

#include <vector>

namespace zub {

struct RoomParams {
    int levelId = 1;
    double timeLeft = 0;
    std::vector<int> orbLeft;
};

}  // namespace zub
