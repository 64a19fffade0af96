/*
 * Turns shapes into triangles in content coordinates and hands them to the renderer. Filled shapes
 * produce an outline in own coordinates and pass it to fillPolygon, while lines build a quad per
 * segment. A rectangle's border is drawn as a temporary line over its fill. The scratch buffers
 * are thread-local and keep their capacity between calls, so drawing seldom needs to allocate.
 */
#include "core/shapes.h"

#include <cmath>

#include "core/render.h"

namespace eng {

namespace {

Color withAlpha(Color c, float alpha) { return Color{c.r, c.g, c.b, c.a * alpha}; }

Color lerp(Color a, Color b, double t) {
    const float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
    return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace

// Triangulates the outline and colours each corner by its height. The gradient position is taken
// from the untransformed y, so the gradient turns with the shape when the object is rotated. Fewer
// than three points, or an outline that yields no triangles, draws nothing.
void fillPolygon(RenderContext& ctx, const std::vector<Vec2>& pts, const Paint& paint) {
    if (paint.kind == Paint::Kind::None || pts.size() < 3) return;
    const std::vector<int> tri = triangulate(pts);
    if (tri.empty()) return;
    double yMin = pts[0].y, yMax = pts[0].y;
    for (const Vec2& p : pts) {
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    const double span = yMax - yMin;
    thread_local std::vector<Vertex> verts;
    verts.clear();
    for (int i : tri) {
        const Vec2 p = pts[static_cast<std::size_t>(i)];
        Color c = paint.color;
        // A polygon with no height takes the top colour, which avoids dividing by zero.
        if (paint.kind == Paint::Kind::Gradient) c = lerp(paint.top, paint.bottom, span > 0 ? (p.y - yMin) / span : 0);
        const Vec2 q = ctx.transform.apply(p);
        verts.push_back(Vertex{static_cast<float>(q.x), static_cast<float>(q.y), withAlpha(c, ctx.alpha), 0, 0});
    }
    ctx.renderer.drawTriangles(0, verts.data(), static_cast<int>(verts.size()));
}

std::vector<Vec2> Rect::outline() const {
    const Bounds b = localBox();
    // The radius is held to half the shorter side so that neighbouring arcs can't overlap: a 100
    // by 40 rectangle with cornerRadius 30 gets 20.
    const double r = std::min({cornerRadius, w_ / 2, h_ / 2});
    if (r <= 0) return {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
    std::vector<Vec2> pts;
    const int steps = 6;
    const Vec2 centres[4] = {{b.xMax - r, b.yMin + r}, {b.xMax - r, b.yMax - r}, {b.xMin + r, b.yMax - r}, {b.xMin + r, b.yMin + r}};
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, -90 degrees is the top of the circle. The arcs therefore run top
        // right, bottom right, bottom left, top left, matching the order of the centres, and their
        // ends join into straight sides. Each arc gives 7 points, 28 in all.
        const double start = -90.0 + 90.0 * corner;
        for (int i = 0; i <= steps; ++i) {
            const double a = (start + 90.0 * i / steps) * kPi / 180.0;
            pts.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
    return pts;
}

void Rect::render(RenderContext& ctx) const {
    const auto pts = outline();
    fillPolygon(ctx, pts, fill);
    if (strokeWidth > 0 && strokeColor.a > 0) {
        Line border(pts);
        // Repeats the first point, because a line doesn't close itself. The border is drawn with
        // this rectangle's own context, so its points need no further placing.
        border.points.push_back(pts.front());
        border.strokeColor = strokeColor;
        border.strokeWidth = strokeWidth;
        border.render(ctx);
    }
}

bool Circle::hitTest(Vec2 p) const { return p.x * p.x + p.y * p.y <= radius * radius; }

void Circle::render(RenderContext& ctx) const {
    // Anchor offsets the circle's centre from the position like any other box.
    const double cx = (0.5 - anchorX) * 2 * radius, cy = (0.5 - anchorY) * 2 * radius;
    // Larger circles get more sides, within limits: radius 10 gives 16, radius 50 gives 40 and
    // radius 100 gives 64.
    const int segments = std::clamp(static_cast<int>(radius * 0.8), 16, 64);
    thread_local std::vector<Vec2> pts;
    pts.clear();
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * kPi * i / segments;
        pts.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    fillPolygon(ctx, pts, fill);
}

double Line::width() const { return localBox().width(); }
double Line::height() const { return localBox().height(); }

Bounds Line::localBox() const {
    Bounds b;
    for (const Vec2& p : points) b.add(p);
    return b;
}

void Line::render(RenderContext& ctx) const {
    if (points.size() < 2 || strokeWidth <= 0) return;
    thread_local std::vector<Vertex> verts;
    verts.clear();
    const Color c = withAlpha(strokeColor, ctx.alpha);
    const double hw = strokeWidth / 2;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1];
        const Vec2 d = b - a;
        const double len = d.length();
        // Repeated points have no direction, and dividing by their length would fail.
        if (len <= 0) continue;
        // The normal scaled to half the stroke width; adding and subtracting it at both ends gives
        // the segment's four corners. Segments are separate quads, with no join shape between
        // them.
        const Vec2 n{-d.y / len * hw, d.x / len * hw};
        const Vec2 q[4] = {ctx.transform.apply(a + n), ctx.transform.apply(b + n), ctx.transform.apply(b - n),
                           ctx.transform.apply(a - n)};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order) verts.push_back(Vertex{static_cast<float>(q[k].x), static_cast<float>(q[k].y), c, 0, 0});
    }
    if (!verts.empty()) ctx.renderer.drawTriangles(0, verts.data(), static_cast<int>(verts.size()));
}

// Shifts the vertices so that the centre of their bounding box becomes the origin. For (0,0),
// (100,0), (100,50) the centre is (50,25), and the first vertex is stored as (-50,-25).
Polygon::Polygon(std::vector<Vec2> vertices) {
    Bounds b;
    for (const Vec2& p : vertices) b.add(p);
    const Vec2 c{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    for (Vec2& p : vertices) p = p - c;
    verts_ = std::move(vertices);
    w_ = b.width();
    h_ = b.height();
}

Bounds Polygon::localBox() const {
    Bounds b;
    for (const Vec2& p : verts_) b.add(p);
    return b;
}

// Counts the edges crossed by a ray going right from the point; an odd number means inside, which
// also works for concave outlines. The first condition passes only edges whose ends differ in y,
// so the division is never by zero.
bool Polygon::hitTest(Vec2 p) const {
    bool inside = false;
    const std::size_t n = verts_.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = verts_[i], b = verts_[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void Polygon::render(RenderContext& ctx) const { fillPolygon(ctx, verts_, fill); }

Ref<Rect> newRect(Group* parent, double x, double y, double w, double h) {
    auto r = create<Rect>(parent, w, h);
    r->setPosition(x, y);
    return r;
}

Ref<Circle> newCircle(Group* parent, double x, double y, double radius) {
    auto c = create<Circle>(parent, radius);
    c->setPosition(x, y);
    return c;
}

Ref<Line> newLine(Group* parent, double x1, double y1, double x2, double y2) {
    // The points are stored relative to the first end, which becomes the object's position.
    auto l = create<Line>(parent, std::vector<Vec2>{{0, 0}, {x2 - x1, y2 - y1}});
    l->setPosition(x1, y1);
    return l;
}

Ref<Polygon> newPolygon(Group* parent, double x, double y, const std::vector<Vec2>& vertices) {
    auto p = create<Polygon>(parent, vertices);
    p->setPosition(x, y);
    return p;
}

Ref<Group> newGroup(Group* parent) { return create<Group>(parent); }

}  // namespace eng
