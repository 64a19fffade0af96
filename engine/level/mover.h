// A node of a level that moves by itself: back and forth along (moveX, moveY) over
// movePeriod ms (a smooth cosine swing), and turning at `spin` degrees per second.
// Kinematic bodies are steered by velocity so they push what they meet; nodes without a
// body are moved directly. Internal to the level runtime.
#pragma once

#include "level/level.h"
#include "physics/body.h"

namespace eng::level {

struct Level::Mover {
    Ref<Node> node;
    physics::Body body;
    Vec2 start, move;
    double periodMs = 0, phase = 0;
    double spin = 0, startRotation = 0;
    double clockMs = 0;  ///< time along the path, advanced only while the node can move

    /// The path's point at time `t`.
    Vec2 at(double t) const;
    void advance(double ms);
};

}  // namespace eng::level
