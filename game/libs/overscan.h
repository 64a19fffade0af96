// overscan: shrinks everything the scene manager shows by a number of 2.5 % steps and
// covers the margin with a black frame, for television screens that cut off their edges.
// The frame is one polygon in the root of the display tree, just above the scene group;
// the scene group is scaled and moved so that the scenes fill the frame's hole exactly.
#pragma once

#include <cmath>

#include "core/ref.h"
#include "core/shapes.h"

namespace zub {

class Overscan {
public:
    /// From this many steps on the frame leaves no scene to see (its scale 1 - 2f is 0).
    static constexpr int kNoSceneSteps = 20;
    /// Whether `steps` leaves a scene to see: finite and below kNoSceneSteps (negative
    /// steps enlarge the scenes and are kept).
    static bool isUsable(double steps) { return std::isfinite(steps) && steps < kNoSceneSteps; }

    ~Overscan();

    /// The compensation last asked for, in steps (0 at load).
    double value = 0;
    /// The frame now shown, or none.
    eng::Ref<eng::Polygon> overlay;

    /// Applies `steps` of 2.5 % on every side: draws the frame (when above 0) and sets the
    /// scene group's scale to 1 - 2f and its position to (f W, f H), f = steps x 0.025.
    /// Negative steps draw no frame and enlarge the scene group. Both are placed from the
    /// screen's top-left corner, which is the root's (0, 0) once a resize has moved the
    /// root to the screen origin. Steps that are not usable (a stored 1e308 or 20) are
    /// said in one line on standard error and taken as 0.
    void compensate(double steps);
};

Overscan& overscan();

}  // namespace zub
