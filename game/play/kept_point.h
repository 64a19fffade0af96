// KeptPoint: a fixed point of a display object in the coordinates of a group above it, for
// something placed there every frame that follows an object which rarely moves (the level
// clock stands at a point of the scene's view). The point is worked out again only when a
// pose on the way up (position, rotation, scale, compared bit for bit) or the way itself
// differs from the one it was worked out through, so it is always bit for bit what
// localToAncestor gives now.
#pragma once

#include <array>
#include <cstdint>

#include "core/bits.h"
#include "core/display.h"

namespace zub {

class KeptPoint {
public:
    /// The point (lx, ly) of whatever object is asked about.
    KeptPoint(double lx, double ly) : lx_(lx), ly_(ly) {}
    /// The point of `from` in the coordinates of `ancestor`, as
    /// from.localToAncestor(ancestor, lx, ly) gives it.
    eng::Vec2 at(const eng::DisplayObject& from, const eng::DisplayObject& ancestor) {
        if (holds(from, ancestor)) return at_;
        return remake(from, ancestor);
    }

private:
    /// Ways up longer than this are not kept.
    static constexpr int kMostLinks = 4;
    using Pose = std::array<std::uint64_t, 5>;
    static bool same(const Pose& p, const eng::DisplayObject& o) {
        return ((eng::bitsOf(o.x) ^ p[0]) | (eng::bitsOf(o.y) ^ p[1]) | (eng::bitsOf(o.rotation) ^ p[2]) |
                (eng::bitsOf(o.xScale) ^ p[3]) | (eng::bitsOf(o.yScale) ^ p[4])) == 0;
    }
    /// Whether the kept point is the one asked for: a way of the same length whose every
    /// object stands as it stood (only the objects on the way now are read).
    bool holds(const eng::DisplayObject& from, const eng::DisplayObject& ancestor) const {
        if (links_ < 0) return false;
        const eng::DisplayObject* o = &from;
        for (int i = 0; i < links_; ++i) {
            if (o == &ancestor || !same(poses_[static_cast<std::size_t>(i)], *o)) return false;
            o = o->parent();
            if (!o) return false;
        }
        return o == &ancestor;
    }
    eng::Vec2 remake(const eng::DisplayObject& from, const eng::DisplayObject& ancestor);

    double lx_, ly_;
    std::array<Pose, kMostLinks> poses_{};
    int links_ = -1;  ///< the objects on the kept way (-1: nothing kept)
    eng::Vec2 at_{};
};

}  // namespace zub
