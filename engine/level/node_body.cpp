/*
 * Turns an object's properties into a physics body definition. `body` decides whether there is a
 * body and of which type; `bodyShape` picks where its fixtures come from: the object's own shape,
 * a circle, the tile's collision shapes or the sheet frame's physics data. Geometry from each
 * source ends up in the node's frame, with the body offset applied last. `error` is written only
 * on failure and never cleared, so a caller must pass it in empty to tell a failure from an object
 * that asks for no body.
 */
#include "level/node_body.h"

#include <cmath>

#include "physics/convex.h"

namespace eng::level {

using physics::BodyDef;
using physics::BodyType;
using physics::FixtureDef;
using physics::Material;
using physics::Shape;

namespace {

// Values missing from `p` stay as in `base`. Tile shapes pass the object's material as base, so a
// shape that sets only friction keeps the object's density and bounce.
Material materialOf(const Properties& p, const Material& base) {
    Material m = base;
    if (auto v = number(p, "density")) m.density = *v;
    if (auto v = number(p, "friction")) m.friction = *v;
    if (auto v = number(p, "bounce")) m.bounce = *v;
    return m;
}

// True when both axes stay perpendicular and are scaled equally, as under turning, mirroring or
// even scaling. Only then does a circle remain a circle: scaling by (2, 2) passes, by (2, 1) does
// not.
bool isConformal(const Affine& t) {
    return std::abs(t.a * t.c + t.b * t.d) < 1e-9 && std::abs(std::hypot(t.a, t.b) - std::hypot(t.c, t.d)) < 1e-9;
}

}  // namespace

Shape transformShape(const Shape& s, const Affine& t) {
    auto mapAll = [&](const std::vector<Vec2>& pts) { return mapPoints(t, pts); };
    switch (s.kind) {
        case Shape::Kind::Circle:
            // The length of one axis is the scale factor: radius 5 under a scale of 2 becomes 10.
            if (isConformal(t)) return Shape::circle(s.radius * std::hypot(t.a, t.b), t.apply(s.center));
            return Shape::polygon(mapAll(physics::ellipseOutline(2 * s.radius, 2 * s.radius, s.center, 16)));
        case Shape::Kind::Ellipse:
            return Shape::polygon(mapAll(physics::ellipseOutline(s.width, s.height, s.center, 16)));
        case Shape::Kind::Box: {
            const Affine own = Affine::translate(s.center.x, s.center.y) * Affine::rotateDegrees(s.angle);
            const double hw = s.width / 2, hh = s.height / 2;
            std::vector<Vec2> pts;
            // The corners go round the box in order, turned about its centre. The result is a
            // polygon because uneven scaling can skew a turned box into a parallelogram, which
            // width, height and angle cannot describe.
            for (Vec2 p : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}}) pts.push_back(own.apply(p));
            return Shape::polygon(mapAll(pts));
        }
        case Shape::Kind::Polygon:
            return Shape::polygon(mapAll(s.points));
        case Shape::Kind::Chain:
            return Shape::chain(mapAll(s.points), s.loop);
    }
    return s;
}

std::optional<BodyDef> bodyDefinition(const BodySource& src, std::string& error) {
    const Properties& p = *src.properties;
    const auto kind = text(p, "body");
    if (!kind) return std::nullopt;
    BodyDef def;
    if (*kind == "static") def.type = BodyType::Static;
    else if (*kind == "dynamic") def.type = BodyType::Dynamic;
    else if (*kind == "kinematic") def.type = BodyType::Kinematic;
    else {
        error = "body \"" + *kind + "\" is none of static, dynamic, kinematic";
        return std::nullopt;
    }
    def.isSensor = flag(p, "sensor").value_or(false);
    def.isBullet = flag(p, "bullet").value_or(false);
    def.isFixedRotation = flag(p, "fixedRotation").value_or(false);
    def.linearDamping = number(p, "linearDamping").value_or(0);
    def.angularDamping = number(p, "angularDamping").value_or(0);
    def.gravityScale = number(p, "gravityScale").value_or(1);
    const Material material = materialOf(p, Material{});

    // The whole body may stand a little off the drawn box (perches: see docs/levels.md).
    const Affine offset = Affine::translate(number(p, "bodyOffsetX").value_or(0), number(p, "bodyOffsetY").value_or(0));
    const bool hasTileShapes = src.tile && !src.tile->shapes.empty();
    // Without bodyShape, a tile that has collision shapes uses them and anything else uses the
    // object's own shape. Asking for "tile" outright on a tile without shapes ends in the
    // empty-fixtures error below.
    const std::string shape = text(p, "bodyShape").value_or(hasTileShapes ? "tile" : "object");
    const Bounds& box = src.nodeBox;

    if (shape == "object") {
        auto s = toPhysicsShape(*src.shape, offset * src.toNode);
        if (!s) {
            error = "a point object cannot have a body";
            return std::nullopt;
        }
        def.fixtures.push_back({*s, material, false});
    } else if (shape == "circle") {
        // Half the shorter side keeps the default circle inside the box: 40 x 20 gives radius 10.
        // The box is already in the node's frame, so only the offset is applied to the centre.
        const double r = number(p, "radius").value_or(std::min(box.width(), box.height()) / 2);
        const Vec2 c = offset.apply({(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2});
        def.fixtures.push_back({Shape::circle(r, c), material, false});
    } else if (shape == "tile") {
        if (!src.tile) {
            error = "bodyShape \"tile\" on an object that is not a tile";
            return std::nullopt;
        }
        // Tile pixels -> the object's own frame: flipped within the tile, stretched to the
        // object's size, bottom edge on the origin.
        const double tw = src.tile->width > 0 ? src.tile->width : 1, th = src.tile->height > 0 ? src.tile->height : 1;
        const double w = src.shape->width, h = src.shape->height;
        const Affine flip{src.flipX ? -1.0 : 1.0, 0, 0, src.flipY ? -1.0 : 1.0, src.flipX ? tw : 0, src.flipY ? th : 0};
        // Applied right to left: flip in tile pixels, stretch, then lift by the height. With a 16
        // x 16 tile flipped in x on a 32 x 32 object, (3, 16) becomes (13, 16), then (26, 32),
        // then (26, 0).
        const Affine tileToOwn = Affine::translate(0, -h) * Affine::scale(w / tw, h / th) * flip;
        for (const CollisionShape& cs : src.tile->shapes) {
            const Affine own = Affine::translate(cs.shape.x, cs.shape.y) * Affine::rotateDegrees(cs.shape.rotation);
            auto s = toPhysicsShape(cs.shape, offset * src.toNode * tileToOwn * own);
            // A shape that gives no physics shape is skipped here, while for the object itself it
            // is an error.
            if (!s) continue;
            const bool sensor = flag(cs.properties, "sensor").value_or(false);
            def.fixtures.push_back({*s, materialOf(cs.properties, material), sensor});
        }
    } else if (shape == "sheet") {
        if (!src.sheet) {
            error = "bodyShape \"sheet\" on an object that draws no sheet frame";
            return std::nullopt;
        }
        const PhysicsData data = src.sheet->getPhysicsData();
        auto it = data.find(src.frameName);
        const auto frame = src.sheet->getFrameForName(src.frameName);
        if (it != data.end() && frame) {
            const SpriteSheetData sheet = src.sheet->getSpriteSheetData();
            // Frame numbers start at 1, the vector at 0.
            const SheetFrame& f = sheet.frames[static_cast<std::size_t>(*frame - 1)];
            const double fw = f.sourceWidth > 0 ? f.sourceWidth : 1, fh = f.sourceHeight > 0 ? f.sourceHeight : 1;
            const double w = src.shape->width, h = src.shape->height;
            const Affine flip{src.flipX ? -1.0 : 1.0, 0, 0, src.flipY ? -1.0 : 1.0, src.flipX ? fw : 0, src.flipY ? fh : 0};
            const Affine frameToNode = offset * src.toNode * Affine::translate(0, -h) * Affine::scale(w / fw, h / fh) * flip;
            for (const FixtureDef& fd : it->second.shapes)
                def.fixtures.push_back({transformShape(fd.shape, frameToNode), fd.material, fd.isSensor});
        }
    } else {
        error = "bodyShape \"" + shape + "\" is none of object, tile, sheet, circle";
        return std::nullopt;
    }
    // Also catches a sheet frame without physics data and a tile whose shapes were all skipped,
    // since those branches add no fixture and report nothing themselves.
    if (def.fixtures.empty()) {
        error = "body without a shape (bodyShape \"" + shape + "\")";
        return std::nullopt;
    }
    return def;
}

}  // namespace eng::level
