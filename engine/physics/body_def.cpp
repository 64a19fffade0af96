/*
 * Builds shapes and one-fixture body definitions by filling in the fields that a kind uses and
 * leaving the rest at their defaults. Values are stored as given: scaling to metres, splitting and
 * the dropping of tiny shapes happen later, in addFixtures.
 */
#include "physics/body_def.h"

namespace eng::physics {

Shape Shape::circle(double radius, Vec2 center) {
    Shape s;
    s.kind = Kind::Circle;
    s.radius = radius;
    s.center = center;
    return s;
}

Shape Shape::box(double width, double height, Vec2 center, double angleDegrees) {
    Shape s;
    s.kind = Kind::Box;
    s.width = width;
    s.height = height;
    s.center = center;
    s.angle = angleDegrees;
    return s;
}

Shape Shape::polygon(std::vector<Vec2> points) {
    Shape s;
    s.kind = Kind::Polygon;
    s.points = std::move(points);
    return s;
}

Shape Shape::ellipse(double width, double height, Vec2 center) {
    Shape s;
    s.kind = Kind::Ellipse;
    s.width = width;
    s.height = height;
    s.center = center;
    return s;
}

Shape Shape::chain(std::vector<Vec2> points, bool loop) {
    Shape s;
    s.kind = Kind::Chain;
    s.points = std::move(points);
    s.loop = loop;
    return s;
}

BodyDef BodyDef::circle(BodyType type, double radius, Material material) {
    BodyDef d;
    d.type = type;
    // The fixture's own sensor flag stays off; setting isSensor on the returned definition still
    // makes it a sensor, because addFixtures combines both flags.
    d.fixtures.push_back({Shape::circle(radius), material, false});
    return d;
}

BodyDef BodyDef::box(BodyType type, double width, double height, Material material) {
    BodyDef d;
    d.type = type;
    d.fixtures.push_back({Shape::box(width, height), material, false});
    return d;
}

}  // namespace eng::physics
