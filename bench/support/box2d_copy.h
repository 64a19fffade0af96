// A bare copy of a Box2D world: the same bodies (type, pose, velocities, damping, flags),
// the same fixtures and weld joints, and no listener, so stepping it costs what Box2D
// alone costs for that world.
#pragma once

#include <box2d/box2d.h>

#include <memory>

namespace bench_support {

std::unique_ptr<b2World> copyWorld(const b2World& from);

}  // namespace bench_support
