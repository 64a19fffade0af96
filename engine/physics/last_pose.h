// LastPose: what the physics world's walk before each step compares to find the objects
// that code moved or turned since the last step.
#pragma once

#include <cstddef>

#include "core/display.h"

namespace eng::physics {

/// The pose (x, y, rotation) last written to a body's object or taken from it, beside the
/// object: what the walk before each step compares, packed so that an unmoved body costs
/// a few loads and vector compares. A slot without a body points at a pose nobody moves.
/// Poses compare as doubles do (-0 equals 0, a NaN differs from everything).
struct alignas(16) LastPose {
    /// x, y, rotation, and a fourth lane the walk's wide compare reads beside the object's
    /// three (its xScale) and leaves out of the result.
    double pose[4] = {0, 0, 0, 0};
    const DisplayObject* object = nullptr;

    bool differs() const {
        const double ox = object->x, oy = object->y, orot = object->rotation;
        return (ox != pose[0]) | (oy != pose[1]) | (orot != pose[2]);
    }
    void take(const DisplayObject& o) {
        pose[0] = o.x;
        pose[1] = o.y;
        pose[2] = o.rotation;
    }
    /// The first of poses [from, n) that differs from its object's, or n: the objects' x, y
    /// and rotation are read as the four doubles from x on (Pose keeps x, y, rotation and
    /// xScale in a row), compared without a branch, eight poses at a time and four lanes at
    /// once where the CPU can.
    using Find = std::size_t (*)(const LastPose* p, std::size_t from, std::size_t n);
    /// The fastest such search this CPU runs; portableFind() runs on every CPU.
    static Find find();
    static Find portableFind();
};

}  // namespace eng::physics
