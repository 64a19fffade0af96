// The level trail's vent settings, as game/play/trail.cpp makes them (the engine's tests
// cannot include the game): the particle tests run the trail the player sees.
#pragma once

#include "particles/vent.h"

namespace testing_support {

inline eng::particles::VentDef levelTrail() {
    eng::particles::VentDef d = eng::particles::flamePreset();
    d.colors = {{0, 0.5f, 1, 1}, {0, 0.2f, 1, 1}, {0.2f, 0.1f, 0.2f, 1}};
    d.colorChangeTo = eng::Color{0, 0.1f, 0.1f, 1};
    d.colorChangeMs = 600;
    d.angleMin = 80;
    d.angleMax = 100;
    d.scaleFactorX = d.scaleFactorY = 0.98;
    d.gravityY = 0.3;
    return d;
}

}  // namespace testing_support
