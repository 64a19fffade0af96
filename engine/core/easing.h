// Easing curves for tweens: progress 0..1 in, eased progress out.
#pragma once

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

double ease(Easing e, double t);

}  // namespace eng
