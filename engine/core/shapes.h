// Vector shapes of the display tree: rectangles (solid or vertical-gradient fill, rounded
// corners), circles, polylines with a stroke width, and filled polygons (concave allowed,
// such as a frame traced through a slit).
#pragma once

#include <vector>

#include "core/display.h"

namespace eng {

/// Fills a polygon given in own coordinates with a paint; gradients run over its height.
void fillPolygon(RenderContext& ctx, const std::vector<Vec2>& points, const Paint& paint);

class Rect : public DisplayObject {
public:
    Rect() = default;
    Rect(double w, double h) : w_(w), h_(h) {}
    Paint fill = Paint::solid(1, 1, 1);
    double cornerRadius = 0;
    Color strokeColor{0, 0, 0, 0};
    double strokeWidth = 0;

    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }
    void render(RenderContext& ctx) const override;
    /// The outline in own coordinates (corners rounded when cornerRadius > 0).
    std::vector<Vec2> outline() const;

private:
    double w_ = 0, h_ = 0;
};

class Circle : public DisplayObject {
public:
    Circle() = default;
    explicit Circle(double r) : radius(r) {}
    double radius = 0;
    Paint fill = Paint::solid(1, 1, 1);

    double width() const override { return 2 * radius; }
    double height() const override { return 2 * radius; }
    void setWidth(double w) override { radius = w / 2; }
    void setHeight(double h) override { radius = h / 2; }
    bool hitTest(Vec2 p) const override;
    void render(RenderContext& ctx) const override;
};

/// A polyline through points given relative to its position (x, y).
class Line : public DisplayObject {
public:
    Line() { anchorX = anchorY = 0; }
    explicit Line(std::vector<Vec2> pts) : points(std::move(pts)) { anchorX = anchorY = 0; }
    std::vector<Vec2> points;
    Color strokeColor{1, 1, 1, 1};
    double strokeWidth = 1;

    double width() const override;
    double height() const override;
    Bounds localBox() const override;
    void render(RenderContext& ctx) const override;
};

/// A filled polygon. Its vertices are given like the engine's polygon constructor: the
/// centre of their bounding box is placed at the object's position.
class Polygon : public DisplayObject {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Vec2> vertices);
    Paint fill = Paint::solid(1, 1, 1);
    /// Vertices relative to the centre of their bounding box.
    const std::vector<Vec2>& vertices() const { return verts_; }

    double width() const override { return w_; }
    double height() const override { return h_; }
    Bounds localBox() const override;
    bool hitTest(Vec2 p) const override;
    void render(RenderContext& ctx) const override;

private:
    std::vector<Vec2> verts_;
    double w_ = 0, h_ = 0;
};

Ref<Rect> newRect(Group* parent, double x, double y, double w, double h);
Ref<Circle> newCircle(Group* parent, double x, double y, double r);
Ref<Line> newLine(Group* parent, double x1, double y1, double x2, double y2);
/// Vertices in any frame; the object is placed so their bounding-box centre is at (x, y).
Ref<Polygon> newPolygon(Group* parent, double x, double y, const std::vector<Vec2>& vertices);
Ref<Group> newGroup(Group* parent = nullptr);

}  // namespace eng
