#include "core/easing.h"

#include <cmath>

namespace eng::easing {

namespace {
constexpr double kPiE = 3.14159265358979323846;
}

double inExpo(double t) { return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1)); }
double outExpo(double t) { return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t); }
double inSine(double t) { return 1 - std::cos(t * kPiE / 2); }
double outSine(double t) { return std::sin(t * kPiE / 2); }
double inOutSine(double t) { return 0.5 * (1 - std::cos(kPiE * t)); }

double outBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

}  // namespace eng::easing
