/*
 * Turns linear progress into eased progress. ease() clamps its input to 0..1 and picks a formula,
 * and several two-phase curves run a one-way helper over each half at half height. The result may
 * leave 0..1, as OutBack does, and ContinuousLoop ends at 0, so callers cannot assume a final
 * value of 1.
 */
#include "core/easing.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr double kPiE = 3.14159265358979323846;

double outBounce(double t) {
    const double n = 7.5625, d = 2.75;
    // Since 7.5625 is 2.75 squared, this arc reaches exactly 1 at t = 1 / 2.75. The later arcs dip
    // to 0.75, 0.9375 and 0.984375 and return to 1.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
// The power alone would give 2^-10 at t = 0, so the guard makes the start exactly 0.
double inExpo(double t) { return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1)); }
double outExpo(double t) { return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t); }
double outQuad(double t) { return t * (2 - t); }

}  // namespace

double ease(Easing e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Easing::Linear: return t;
        case Easing::InQuad: return t * t;
        case Easing::OutQuad: return outQuad(t);
        case Easing::InOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::OutInQuad: return t < 0.5 ? 0.5 * outQuad(2 * t) : 0.5 + 0.5 * (2 * t - 1) * (2 * t - 1);
        case Easing::InExpo: return inExpo(t);
        case Easing::OutExpo: return outExpo(t);
        case Easing::InOutExpo: return t < 0.5 ? 0.5 * inExpo(2 * t) : 0.5 + 0.5 * outExpo(2 * t - 1);
        case Easing::OutInExpo: return t < 0.5 ? 0.5 * outExpo(2 * t) : 0.5 + 0.5 * inExpo(2 * t - 1);
        case Easing::InSine: return 1 - std::cos(t * kPiE / 2);
        case Easing::OutSine: return std::sin(t * kPiE / 2);
        case Easing::InOutSine: return 0.5 * (1 - std::cos(kPiE * t));
        case Easing::OutBounce: return outBounce(t);
        case Easing::InBounce: return 1 - outBounce(1 - t);
        case Easing::OutBack: {
            const double s = 1.70158;
            const double u = t - 1;
            // Overshoots before settling: t = 0.5 gives u = -0.5 and a result of about 1.088.
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Easing::ContinuousLoop: return t < 0.5 ? 2 * t : 2 - 2 * t;
    }
    return t;
}

}  // namespace eng
