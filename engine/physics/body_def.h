// Body definitions: the shapes, materials and settings a physics body is made from.
//
// Shapes are given in the display object's own coordinates (content units, relative to the
// object's position, y growing downward). Any simple polygon may be given: the world splits
// concave polygons and polygons of more than eight vertices into convex pieces, and
// approximates ellipses by polygons. A body definition without fixtures gets one box
// covering the object's own box (its localBox()).
#pragma once

#include <vector>

#include "core/geometry.h"

namespace eng::physics {

enum class BodyType { Static, Kinematic, Dynamic };

/// One collision shape in the owning object's own coordinates.
struct Shape {
    enum class Kind { Circle, Box, Polygon, Ellipse, Chain };
    Kind kind = Kind::Box;
    Vec2 center;                ///< circle, box and ellipse centre
    double radius = 0;          ///< circle
    double width = 0, height = 0;  ///< box and ellipse
    double angle = 0;           ///< box rotation, degrees clockwise
    std::vector<Vec2> points;   ///< polygon outline (any simple polygon, either winding) or chain
    bool loop = false;          ///< chain: closes the last point back to the first

    static Shape circle(double radius, Vec2 center = {});
    static Shape box(double width, double height, Vec2 center = {}, double angleDegrees = 0);
    static Shape polygon(std::vector<Vec2> points);
    static Shape ellipse(double width, double height, Vec2 center = {});
    static Shape chain(std::vector<Vec2> points, bool loop = false);
};

/// Surface and mass properties of a fixture. Density is in kilograms per square metre.
struct Material {
    double density = 1;
    double friction = 0.3;
    double bounce = 0;  ///< restitution, 0..1
};

struct FixtureDef {
    Shape shape;
    Material material;
    bool isSensor = false;
};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    std::vector<FixtureDef> fixtures;  ///< none: one box covering the object's own box
    double linearDamping = 0;
    double angularDamping = 0;
    /// Continuous collision against other moving bodies too (always on against static ones).
    bool isBullet = false;
    /// Makes every fixture a sensor: it reports overlaps but nothing collides with it.
    bool isSensor = false;
    bool isFixedRotation = false;
    double gravityScale = 1;

    /// A body of one circle centred on the object's position.
    static BodyDef circle(BodyType type, double radius, Material material = {});
    /// A body of one box of the given size centred on the object's position.
    static BodyDef box(BodyType type, double width, double height, Material material = {});
};

}  // namespace eng::physics
