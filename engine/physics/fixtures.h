// Fixtures: turns the shapes of a body definition into Box2D fixtures, in metres, on a
// body. Internal to the physics module.
#pragma once

#include <box2d/box2d.h>

#include "physics/body_def.h"

namespace eng::physics {

/// Adds the fixtures of one definition to `body`. `scaleX`/`scaleY` are the object's
/// display scale, `unitsPerMetre` the world's scale. Shapes too small for Box2D are
/// skipped with a diagnostic. Returns how many fixtures were made.
int addFixtures(b2Body& body, const FixtureDef& def, bool allSensors, double scaleX, double scaleY,
                double unitsPerMetre);

}  // namespace eng::physics
