// Directions: the cosine and sine of launch angles drawn within one range, for particle
// sources that launch several particles a frame. A table of the values at angles at most
// 0.012 radians apart, and three terms of each series for the step from the nearest of
// them, give both to within a unit or two in the last place, for a fraction of what
// std::cos and std::sin cost. A range wider than two turns is left to std::cos and std::sin.
// An angle may also be given as a whole-number fraction of the range (atFraction), the
// form a source's random bits come in: its node and the step from it are then whole numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "particles/extremes.h"

namespace eng::particles {

class Directions {
public:
    /// Makes the table for angles (radians) from lo to hi, unless it is made for them already.
    void cover(double lo, double hi) {
        if (lo == lo_ && hi == hi_ && made_) return;
        lo_ = lo;
        hi_ = hi;
        made_ = true;
        const double span = hi - lo;
        fractionStep_ = span * 0x1.0p-21;
        tabled_ = std::isfinite(span) && span >= 0 && span <= kWidest;
        if (!tabled_) return;
        steps_ = std::max(1, static_cast<int>(std::ceil(span / kStep)));
        lastNode_ = steps_;
        step_ = span / steps_;
        stepPart_ = step_ * 0x1.0p-21;
        perStep_ = step_ > 0 ? 1 / step_ : 0;
        nodes_.resize(static_cast<std::size_t>(steps_) + 1);
        // Every eighth node (and the last) exactly; those between from the nearest of them
        // by longer series (steps of at most 0.048 radians, exact to well under a unit in
        // the last place), which cost a fraction of std::cos and std::sin.
        auto angle = [&](int i) { return lo + step_ * i; };
        for (int i = 0; i <= steps_; ++i)
            if (i % kEvery == 0 || i == steps_)
                nodes_[static_cast<std::size_t>(i)] = {std::cos(angle(i)), std::sin(angle(i))};
        for (int i = 0; i <= steps_; ++i) {
            if (i % kEvery == 0 || i == steps_) continue;
            const int near = std::min((i + kEvery / 2) / kEvery * kEvery, steps_);
            const double d = angle(i) - angle(near), d2 = d * d;
            const double cd = 1 - d2 * (1.0 / 2 - d2 * (1.0 / 24 - d2 * (1.0 / 720 - d2 * (1.0 / 40320))));
            const double sd = d * (1 - d2 * (1.0 / 6 - d2 * (1.0 / 120 - d2 * (1.0 / 5040 - d2 * (1.0 / 362880)))));
            const auto [c, sn] = nodes_[static_cast<std::size_t>(near)];
            nodes_[static_cast<std::size_t>(i)] = {c * cd - sn * sd, sn * cd + c * sd};
        }
    }
    /// cos(a) and sin(a) for an angle within the range covered.
    std::pair<double, double> at(double a) const {
        if (!tabled_) return {std::cos(a), std::sin(a)};
        // The nearest node, held within the table (k >= 0 ? (k < steps_ ? k : steps_) : 0,
        // but for -0, which gives the same node).
        const double k = minOf(maxOf((a - lo_) * perStep_ + 0.5, 0.0), lastNode_);
        const auto i = static_cast<int>(k);
        return near(static_cast<std::size_t>(i), a - (lo_ + step_ * i));
    }

    /// The fractions atFraction() takes: whole numbers below 2^kFractionBits.
    static constexpr int kFractionBits = 21;
    /// cos(a) and sin(a) at a = lo + (hi - lo) u / 2^kFractionBits, for u below 2^kFractionBits.
    std::pair<double, double> atFraction(std::uint32_t u) const {
        if (!tabled_) {
            const double a = lo_ + fractionStep_ * u;
            return {std::cos(a), std::sin(a)};
        }
        // u steps_ / 2^kFractionBits is the angle in steps: its nearest node, and the
        // rest in 2^kFractionBits-ths of a step, are whole numbers.
        const std::uint64_t at = std::uint64_t{u} * static_cast<std::uint64_t>(steps_);
        const std::uint64_t i = (at + (1u << (kFractionBits - 1))) >> kFractionBits;
        return near(i, stepPart_ * static_cast<double>(static_cast<std::int64_t>(at - (i << kFractionBits))));
    }

private:
    /// cos and sin at the angle d away from node i. The step d is at most 0.006 radians:
    /// the series leave out less than d^6 / 720 < 7e-17 of the cosine and d^7 / 5040 of the sine.
    std::pair<double, double> near(std::size_t i, double d) const {
        const double d2 = d * d;
        const double cd = 1 - d2 * (1.0 / 2 - d2 * (1.0 / 24));
        const double sd = d * (1 - d2 * (1.0 / 6 - d2 * (1.0 / 120)));
        const auto [c, s] = nodes_[i];
        return {c * cd - s * sd, s * cd + c * sd};
    }

    static constexpr double kStep = 0.012;
    static constexpr int kEvery = 8;
    static constexpr double kWidest = 4 * 3.14159265358979323846;
    std::vector<std::pair<double, double>> nodes_;
    double lo_ = 0, hi_ = 0, step_ = 0, perStep_ = 0;
    double fractionStep_ = 0;  ///< the angle of one unit of a fraction
    double lastNode_ = 0;      ///< steps_, as a double
    double stepPart_ = 0;      ///< a step between nodes over 2^kFractionBits
    int steps_ = 0;
    bool made_ = false, tabled_ = false;
};

}  // namespace eng::particles
