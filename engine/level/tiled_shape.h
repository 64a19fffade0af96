// The geometry of a Tiled object (map objects and a tile's collision objects alike):
// its kind, position, size, rotation and outline points. Internal to the level runtime.
#pragma once

#include <nlohmann/json.hpp>

#include <vector>

#include "core/geometry.h"
#include "physics/body_def.h"

namespace eng::level {

struct TiledShape {
    enum class Kind { Rectangle, Ellipse, Polygon, Polyline, Point, Text, Tile };
    Kind kind = Kind::Rectangle;
    double x = 0, y = 0, width = 0, height = 0;
    double rotation = 0;        ///< degrees clockwise about (x, y)
    std::vector<Vec2> points;   ///< polygon and polyline, relative to (x, y)

    /// The object's box in its own frame (relative to (x, y), before rotation): the
    /// rectangle (0, 0)-(w, h), a tile's (0, -h)-(w, 0), or the bounding box of the points.
    Bounds ownBox() const;
};

/// Every point carried through `t`.
std::vector<Vec2> mapPoints(const Affine& t, const std::vector<Vec2>& points);

/// Reads the geometry fields of a Tiled object (throws nlohmann::json errors on wrong types).
TiledShape parseShape(const nlohmann::json& object);

/// The shape as a physics shape in a frame where a point p of the object's own frame
/// (relative to (x, y)) lands at t(p). Rotation is part of `t`. Points and text have none.
std::optional<physics::Shape> toPhysicsShape(const TiledShape& s, const Affine& t);

}  // namespace eng::level
