/*
 * Converts one fixture definition into Box2D fixtures on a body. addFixtures scales points by the
 * object's display scale and turns them into metres. Circles and chains become a single fixture
 * directly, while boxes, polygons and true ellipses go through addPolygon, which makes one fixture
 * for each convex piece. The fixtures made from one definition share the same material and sensor
 * flag, taken from fixtureDef. A definition that yields nothing is reported and counts as zero.
 */
#include "physics/fixtures.h"

#include <cmath>
#include <string>

#include "core/console.h"
#include "physics/convex.h"

namespace eng::physics {

namespace {

// Ellipses are drawn as this many straight edges.
constexpr int kEllipseSegments = 16;
// Box2D merges polygon points closer than half a linear slop; pieces of less area than
// this are dropped rather than handed to Box2D, which would replace them with a 1 m box.
constexpr double kMinArea = 1e-5;  // m^2

b2FixtureDef fixtureDef(const FixtureDef& def, bool allSensors) {
    b2FixtureDef fd;
    fd.density = static_cast<float>(def.material.density);
    fd.friction = static_cast<float>(def.material.friction);
    fd.restitution = static_cast<float>(def.material.bounce);
    // Either flag is enough: the fixture's own or the one for the whole body.
    fd.isSensor = def.isSensor || allSensors;
    return fd;
}

int addPolygon(b2Body& body, const std::vector<Vec2>& metres, const b2FixtureDef& base) {
    int made = 0;
    // The vertex limit passed here is also the size of the array v below; raising one without the
    // other would write past its end.
    for (const auto& piece : convexPieces(metres, b2_maxPolygonVertices, b2_linearSlop)) {
        // signedArea2 gives twice the area, hence the halving.
        if (std::abs(signedArea2(piece)) / 2 < kMinArea) continue;
        b2Vec2 v[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < piece.size(); ++i) v[i].Set(float(piece[i].x), float(piece[i].y));
        b2PolygonShape shape;
        shape.Set(v, static_cast<int32>(piece.size()));
        b2FixtureDef fd = base;
        // CreateFixture clones the shape, so a local one may go out of scope afterwards.
        fd.shape = &shape;
        body.CreateFixture(&fd);
        ++made;
    }
    return made;
}

}  // namespace

int addFixtures(b2Body& body, const FixtureDef& def, bool allSensors, double sx, double sy, double unitsPerMetre) {
    const b2FixtureDef base = fixtureDef(def, allSensors);
    const Shape& s = def.shape;
    auto metres = [&](Vec2 p) { return Vec2{p.x * sx / unitsPerMetre, p.y * sy / unitsPerMetre}; };
    int made = 0;
    switch (s.kind) {
        case Shape::Kind::Circle:
        case Shape::Kind::Ellipse: {
            // An ellipse whose scaled axes are equal becomes a real circle: 20 by 10 under scales
            // 1 and 2 is 20 by 20, so radius 10.
            const bool round = s.kind == Shape::Kind::Circle ||
                               std::abs(std::abs(s.width * sx) - std::abs(s.height * sy)) <= 1e-9 * std::abs(s.width * sx);
            if (round) {
                // A Box2D circle cannot be stretched, so uneven scales are averaged: radius 10
                // under scales 2 and 1 gives 15. Absolute values keep a mirrored object's radius
                // positive.
                const double r = s.kind == Shape::Kind::Circle ? s.radius * (std::abs(sx) + std::abs(sy)) / 2
                                                               : std::abs(s.width * sx) / 2;
                const double rm = r / unitsPerMetre;
                // Leaves made at 0, which leads to the message at the end.
                if (rm <= b2_linearSlop) break;
                b2CircleShape shape;
                const Vec2 c = metres(s.center);
                shape.m_p.Set(float(c.x), float(c.y));
                shape.m_radius = static_cast<float>(rm);
                b2FixtureDef fd = base;
                fd.shape = &shape;
                body.CreateFixture(&fd);
                made = 1;
                break;
            }
            std::vector<Vec2> pts;
            for (Vec2 p : ellipseOutline(s.width, s.height, s.center, kEllipseSegments)) pts.push_back(metres(p));
            made = addPolygon(body, pts, base);
            break;
        }
        case Shape::Kind::Box: {
            // The box turns about its own centre and is then moved into place. The display scale
            // comes last, in metres, so a turned box under uneven scales becomes a slanted
            // outline, which is why it is built as a polygon.
            const Affine t = Affine::translate(s.center.x, s.center.y) * Affine::rotateDegrees(s.angle);
            const double hw = s.width / 2, hh = s.height / 2;
            std::vector<Vec2> pts;
            for (Vec2 p : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}}) pts.push_back(metres(t.apply(p)));
            made = addPolygon(body, pts, base);
            break;
        }
        case Shape::Kind::Polygon: {
            std::vector<Vec2> pts;
            for (Vec2 p : s.points) pts.push_back(metres(p));
            made = addPolygon(body, pts, base);
            break;
        }
        case Shape::Kind::Chain: {
            std::vector<b2Vec2> v;
            for (Vec2 p : s.points) {
                const Vec2 m = metres(p);
                const b2Vec2 q(float(m.x), float(m.y));
                // Box2D asserts that neighbouring chain points lie further apart than the linear
                // slop. The loop's closing pair gets the same check below.
                if (!v.empty() && b2DistanceSquared(v.back(), q) <= b2_linearSlop * b2_linearSlop) continue;
                v.push_back(q);
            }
            if (s.loop && v.size() > 2 && b2DistanceSquared(v.front(), v.back()) <= b2_linearSlop * b2_linearSlop)
                v.pop_back();
            if (v.size() < (s.loop ? 3u : 2u)) break;
            b2ChainShape shape;
            if (s.loop) {
                shape.CreateLoop(v.data(), static_cast<int32>(v.size()));
            } else {
                // The neighbour points beyond both ends continue the end segments in a straight
                // line: for v[0] = (0,0) and v[1] = (1,0), prev is (-1,0). Box2D uses them to
                // smooth collisions at the ends.
                const b2Vec2 prev = v[0] + (v[0] - v[1]);
                const b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
                shape.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
            }
            b2FixtureDef fd = base;
            fd.shape = &shape;
            body.CreateFixture(&fd);
            made = 1;
            break;
        }
    }
    if (made == 0) diag("physics: a shape too small or flat for the physics world was left out");
    return made;
}

}  // namespace eng::physics
