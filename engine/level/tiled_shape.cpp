/*
 * Turns Tiled object geometry into physics shapes. parseShape picks a kind from the keys present
 * and keeps the points relative to the object's position, ownBox measures the object in that same
 * unrotated frame, and toPhysicsShape carries the result through a transform. That transform must
 * already hold position and rotation, because x, y and rotation are not read here.
 */
#include "level/tiled_shape.h"

#include <cmath>

#include "physics/convex.h"

namespace eng::level {

Bounds TiledShape::ownBox() const {
    Bounds b;
    switch (kind) {
        case Kind::Polygon:
        case Kind::Polyline:
            for (Vec2 p : points) b.add(p);
            // Without points the box collapses to the origin, so it still has a point in it.
            if (points.empty()) b.add(Vec2{0, 0});
            break;
        case Kind::Tile:
            // A tile extends upwards from its origin: 32 x 48 gives y from -48 to 0.
            b.add(Vec2{0, -height});
            b.add(Vec2{width, 0});
            break;
        default:
            b.add(Vec2{0, 0});
            b.add(Vec2{width, height});
            break;
    }
    return b;
}

std::vector<Vec2> mapPoints(const Affine& t, const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(t.apply(p));
    return out;
}

TiledShape parseShape(const nlohmann::json& o) {
    TiledShape s;
    s.x = o.value("x", 0.0);
    s.y = o.value("y", 0.0);
    s.width = o.value("width", 0.0);
    s.height = o.value("height", 0.0);
    s.rotation = o.value("rotation", 0.0);
    // The first match wins and gid is tested first; with no match the kind stays Rectangle.
    if (o.contains("gid")) s.kind = TiledShape::Kind::Tile;
    else if (o.value("ellipse", false)) s.kind = TiledShape::Kind::Ellipse;
    else if (o.value("point", false)) s.kind = TiledShape::Kind::Point;
    else if (o.contains("polygon")) s.kind = TiledShape::Kind::Polygon;
    else if (o.contains("polyline")) s.kind = TiledShape::Kind::Polyline;
    else if (o.contains("text")) s.kind = TiledShape::Kind::Text;
    const char* key = s.kind == TiledShape::Kind::Polygon ? "polygon" : "polyline";
    if (s.kind == TiledShape::Kind::Polygon || s.kind == TiledShape::Kind::Polyline)
        for (const auto& p : o.at(key)) s.points.push_back({p.at("x").get<double>(), p.at("y").get<double>()});
    return s;
}

std::optional<physics::Shape> toPhysicsShape(const TiledShape& s, const Affine& t) {
    using physics::Shape;
    auto mapAll = [&](const std::vector<Vec2>& pts) { return mapPoints(t, pts); };
    switch (s.kind) {
        case TiledShape::Kind::Rectangle:
        case TiledShape::Kind::Tile:
        case TiledShape::Kind::Text: {
            const Bounds b = s.ownBox();
            return Shape::polygon(mapAll({{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}}));
        }
        case TiledShape::Kind::Ellipse: {
            // A circle stays a circle when the frame keeps it round (no stretch or shear).
            const Vec2 c = t.apply({s.width / 2, s.height / 2});
            // ax and ay are the lengths of the transformed unit axes, and the zero dot product
            // below means they stay perpendicular. A 10 x 20 ellipse scaled by 2 in x and 1 in y
            // has both diameters 20, so it becomes a circle of radius 10.
            const double ax = std::hypot(t.a, t.b), ay = std::hypot(t.c, t.d);
            const bool conformal = std::abs(t.a * t.c + t.b * t.d) < 1e-9;
            if (conformal && std::abs(s.width * ax - s.height * ay) < 1e-9 * std::max(1.0, s.width * ax))
                return Shape::circle(s.width * ax / 2, c);
            return Shape::polygon(mapAll(physics::ellipseOutline(s.width, s.height, {s.width / 2, s.height / 2}, 16)));
        }
        case TiledShape::Kind::Polygon:
            return Shape::polygon(mapAll(s.points));
        case TiledShape::Kind::Polyline:
            return Shape::chain(mapAll(s.points));
        case TiledShape::Kind::Point:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace eng::level
