/*
 * Turns a grid of compass angles and drag lengths into moves from a resting position, and a move
 * back into its angle and length. The stage's y axis points down, so both directions of the
 * conversion negate the vertical part.
 */
#include "candidates.h"

#include <algorithm>
#include <cmath>

namespace solve {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMargin = 4;  ///< keep targets this far inside the stage
constexpr double kStageW = 640, kStageH = 960;

}  // namespace

CandidateGrid CandidateGrid::coarse() {
    CandidateGrid g;
    for (int a = 0; a < 360; a += 15) g.anglesDeg.push_back(a);
    g.lengths = {60, 90, 130, 180, 240, 310, 390, 480, 600, 760};
    return g;
}

CandidateGrid CandidateGrid::fine() {
    CandidateGrid g;
    for (int a = 0; a < 360; a += 5) g.anglesDeg.push_back(a);
    // Only the stored value is rounded, so the 12 % steps don't drift: 40, 45, 50, 56 and so on.
    for (double len = 40; len <= 820; len *= 1.12) g.lengths.push_back(std::round(len));
    return g;
}

CandidateGrid CandidateGrid::around(double angleDeg, double length) {
    CandidateGrid g;
    // Seven angles by seven lengths; a length of 200 gives 170 to 230. Angles may leave 0 to 360,
    // which sine and cosine accept.
    for (int k = -3; k <= 3; ++k) g.anglesDeg.push_back(angleDeg + 2.5 * k);
    for (int k = -3; k <= 3; ++k) g.lengths.push_back(length * (1 + 0.05 * k));
    return g;
}

std::vector<Move> fanMoves(const Rest& r, const CandidateGrid& grid, const std::vector<std::string>& withoutOrbs) {
    // The first, empty set stands for a drag without an orb.
    std::vector<std::vector<std::string>> pickSets{{}};
    for (const BoxOrb& orb : r.orbs)
        if (std::find(withoutOrbs.begin(), withoutOrbs.end(), orb.name) == withoutOrbs.end()) pickSets.push_back({orb.name});
    std::vector<Move> out;
    for (const auto& picks : pickSets) {
        for (double a : grid.anglesDeg) {
            for (double len : grid.lengths) {
                const double rad = a * kPi / 180;
                const eng::Vec2 t{r.zub.x + len * std::sin(rad), r.zub.y - len * std::cos(rad)};
                // Targets outside the margin are dropped, not clamped, which would change their
                // angle.
                if (t.x < kMargin || t.x > kStageW - kMargin || t.y < kMargin || t.y > kStageH - kMargin) continue;
                out.push_back({picks, t});
            }
        }
    }
    return out;
}

void polar(const Rest& r, const Move& m, double& angleDeg, double& length) {
    const double dx = m.target.x - r.zub.x, dy = m.target.y - r.zub.y;
    length = std::hypot(dx, dy);
    // Adding 360 before fmod makes negative angles positive: -90 becomes 270.
    angleDeg = std::fmod(std::atan2(dx, -dy) * 180 / kPi + 360, 360);
}

}  // namespace solve
