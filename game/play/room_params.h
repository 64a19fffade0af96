// The room parameters handed from a level (or a room) to the room its gateway leads to:
// the level number, the seconds left at the hand-over (positive infinity from a sky
// room), and one entry per power orb of the level, 1 not picked, 0 picked.
#pragma once

#include <any>
#include <vector>

namespace zub {

struct RoomParams {
    int levelId = 1;
    double timeLeft = 0;
    std::vector<int> orbLeft;
};

/// The room parameters a room scene was entered with, or null.
inline const RoomParams* roomParamsOf(const std::any& params) { return std::any_cast<RoomParams>(&params); }

}  // namespace zub
