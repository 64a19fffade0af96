// Search: finds the fastest winning launch sequence of a level on the real game.
//
// The states are the places where Zub comes to rest (the scene, the perch, where on it,
// the markers left, what has been collected, broken, passed or taken). From each state
// the candidate moves (candidates.h) are tried, each by replaying the whole script from
// the level's start (replay.h); a move either wins, loses, or leads to a resting state.
// Where something moves, a rest is also a state after a wait on the perch (shares of
// the hazard's period), from which the throws that died are tried again. States are expanded earliest first, nudged toward the goal (a state nearer to the key
// comes a little sooner), so the first wins found are fast ones; the search stops when no
// state left can beat the best score, or when the budget of replays is spent.
#pragma once

#include <string>
#include <vector>

#include "replay.h"
#include "script.h"

namespace solve {

struct SearchOptions {
    int budget = 6000;  ///< replays per level
    /// How much nearer to the goal counts as how much earlier, when picking the next state.
    double msPerUnitToGoal = 1000.0 / 300;
    bool verbose = true;
    /// Try the fine fan from a state whose coarse fan led nowhere new.
    bool fineWhenStuck = true;
    /// End at the first win (the rooms, where there is no time to beat).
    bool stopAtFirstWin = false;
    /// Keep only wins that pass the proofs of proofs.h: an award still earned at a
    /// player's pace, and rests that are safe from the moving hazards.
    bool prove = true;
    /// On a level with moving nodes, the throws from a rest that died are tried again
    /// after waiting these shares of the slowest one's period (its longest movePeriod):
    /// a player watches the hazard and picks the moment. Each wait is a state of its own,
    /// expanded in time order.
    std::vector<double> waitShares = {0.25, 0.5, 0.75};
    /// Orbs never tapped (by name): to search a way that keeps an orb for later.
    std::vector<std::string> withoutOrbs;
    Pacing pacing;
};

struct Step {
    Rest from;
    Move move;
};

struct LevelResult {
    std::string code;  ///< "M7", or "M7-2" for the way through the level into its room
    bool room = false;  ///< a follow-on room's solution
    int awardTime = 0;
    bool solved = false;
    int score = 0;  ///< seconds left of the best solution, as the score check stores it
    bool award = false;
    std::vector<Step> steps;
    std::string script;
    /// The waits of a player's pace the solution was proven with (proofs.h); empty when
    /// it was not proven, or its level has nothing moving (1.5 s on every launch).
    std::vector<double> pace;
    int replays = 0;
    int budget = 0;             ///< the replays the search was allowed
    bool proven = false;        ///< wins were kept only when they passed the proofs
    int states = 0;             ///< resting states kept for expansion
    int firstMoves = 0;         ///< candidate first moves tried
    int firstMovesWinning = 0;  ///< of them, those that reach the key at once
    int firstMovesLeading = 0;  ///< those that lead to a resting state from which a win was found
    int outcomes[7] = {};       ///< replays by Observation::End
    int unprovenWins = 0;       ///< wins set aside because they failed a proof
    std::string unproven;       ///< why the best of them failed
    double seconds = 0;         ///< wall time of the search
    std::string note;
};

/// Searches from where Zub first rests after `prefix` (a script played first: the way
/// into a sky room), or after the level's start.
LevelResult searchLevel(const ReplaySetup& setup, const SearchOptions& options, const std::string& prefix = {});

/// A solution's script without its closing "at ...", "quit" lines: the prefix for more moves.
std::string withoutEnding(const std::string& script);

}  // namespace solve
