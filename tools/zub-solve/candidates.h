// Candidate moves from a resting Zub: drags in a fan of directions and lengths, with no
// orb or with one of the orbs waiting in the box. Targets stay on the 640 x 960 stage,
// where a finger can reach.
#pragma once

#include <string>
#include <vector>

#include "script.h"

namespace solve {

struct CandidateGrid {
    std::vector<double> anglesDeg;  ///< compass directions: 0 up, 90 right
    std::vector<double> lengths;    ///< drag lengths, content units
    /// 15-degree steps and lengths from a nudge to a long throw.
    static CandidateGrid coarse();
    /// 5-degree steps and lengths 12 % apart: for states where the coarse grid finds nothing.
    static CandidateGrid fine();
    /// A finer grid around one move: +-7 degrees and +-15 % in small steps.
    static CandidateGrid around(double angleDeg, double length);
};

/// Every move of the grid from `r`: without a power, then with each orb of the box but
/// those named in `withoutOrbs` (orbs the player is meant to keep, or to have spent).
std::vector<Move> fanMoves(const Rest& r, const CandidateGrid& grid, const std::vector<std::string>& withoutOrbs = {});

/// The compass angle and the length of a move's drag from `r`.
void polar(const Rest& r, const Move& m, double& angleDeg, double& length);

}  // namespace solve
