// Easing curves for tweens: progress 0..1 in, eased progress out. The curve is chosen
// inline, so that a tween's frame makes no call for the polynomial ones; the curves built
// on the library's pow, sin and cos, and the bounce, are worked out in easing.cpp.
#pragma once

#include <algorithm>

namespace eng {

enum class Easing {
    Linear,
    InQuad, OutQuad, InOutQuad, OutInQuad,
    InExpo, OutExpo, InOutExpo, OutInExpo,
    InSine, OutSine, InOutSine,
    OutBounce, InBounce,
    OutBack,
    ContinuousLoop,  ///< 0 -> 1 -> 0 over the duration (a pulse)
};

namespace easing {
double inExpo(double t);
double outExpo(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double outBounce(double t);
inline double outQuad(double t) { return t * (2 - t); }
}  // namespace easing

[[gnu::always_inline]] inline double ease(Easing e, double t) {
    using namespace easing;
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
        case Easing::InSine: return inSine(t);
        case Easing::OutSine: return outSine(t);
        case Easing::InOutSine: return inOutSine(t);
        case Easing::OutBounce: return outBounce(t);
        case Easing::InBounce: return 1 - outBounce(1 - t);
        case Easing::OutBack: {
            const double s = 1.70158;
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Easing::ContinuousLoop: return t < 0.5 ? 2 * t : 2 - 2 * t;
    }
    return t;
}

}  // namespace eng
