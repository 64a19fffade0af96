// Search: finds the fastest winning launch sequence of a level on the real game.
//
// The states are the places where Zub comes to rest (the scene, the perch, where on it,
// the markers left, what has been collected, broken, passed or taken). From each state
// the candidate moves (candidates.h) are tried, each by replaying the whole script from
// the level's start (replay.h); a move either wins, loses, or leads to a resting state.
// States are expanded earliest first (a shortest-time search over game time), so the
// first states to win are the fast ones; the search stops when no state left can beat
// the best score, or when the budget of replays is spent.
#pragma once

#include <string>
#include <vector>

#include "replay.h"
#include "script.h"

namespace solve {

struct SearchOptions {
    int budget = 6000;  ///< replays per level
    bool verbose = true;
    Pacing pacing;
};

struct Step {
    Rest from;
    Move move;
};

struct LevelResult {
    std::string code;  ///< "M7"
    int awardTime = 0;
    bool solved = false;
    int score = 0;  ///< seconds left of the best solution, as the score check stores it
    bool award = false;
    std::vector<Step> steps;
    std::string script;
    int replays = 0;
    int states = 0;             ///< distinct resting states reached
    int firstMoves = 0;         ///< candidate first moves tried
    int firstMovesWinning = 0;  ///< of them, those from which the search found a win
    int outcomes[7] = {};       ///< replays by Observation::End
    double seconds = 0;         ///< wall time of the search
    std::string note;
};

LevelResult searchLevel(const ReplaySetup& setup, const SearchOptions& options);

}  // namespace solve
