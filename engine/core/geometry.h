// Small geometry types shared by the display tree, touch and drawing: points, boxes,
// colours, fills and 2D affine transforms.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/bits.h"

namespace eng {

// Small value types whose arithmetic is defined inline. Boxes grow by adding points, and
// transforms compose by multiplication, so a caller maps a box by applying an Affine to its
// corners and adding the results to a fresh Bounds. Coordinates have y growing downward, which
// sets the sense of rotation.
constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
    double x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double k) const { return {x * k, y * k}; }
    double length() const { return std::hypot(x, y); }
};

struct Bounds {
    // Starts inverted, with minimum above maximum, so the box is empty and the first point added
    // becomes both extremes.
    double xMin = std::numeric_limits<double>::infinity();
    double yMin = std::numeric_limits<double>::infinity();
    double xMax = -std::numeric_limits<double>::infinity();
    double yMax = -std::numeric_limits<double>::infinity();
    bool empty() const { return xMin > xMax || yMin > yMax; }
    void add(Vec2 p) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    void add(const Bounds& b) {
        // Adding the corners of an empty box would spread its infinities into this one.
        if (b.empty()) return;
        add(Vec2{b.xMin, b.yMin});
        add(Vec2{b.xMax, b.yMax});
    }
    // All edges are inclusive, and a default box contains no point.
    bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    double width() const { return empty() ? 0 : xMax - xMin; }
    double height() const { return empty() ? 0 : yMax - yMin; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// A fill: nothing, a solid colour, or a vertical gradient from top to bottom.
struct Paint {
    enum class Kind { None, Solid, Gradient };
    Kind kind = Kind::Solid;
    Color color{1, 1, 1, 1};
    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};

    static Paint none() { return Paint{Kind::None, {}, {}, {}}; }
    // Fills top and bottom as well, so all three colours agree whichever one is read.
    static Paint solid(Color c) { return Paint{Kind::Solid, c, c, c}; }
    static Paint solid(float r, float g, float b, float a = 1) { return solid(Color{r, g, b, a}); }
    static Paint gradient(Color top, Color bottom) { return Paint{Kind::Gradient, top, top, bottom}; }
};

/// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        const double det = a * d - b * c;
        if (std::abs(det) < 1e-12) return Affine{0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotateDegrees(double deg) {
        // No turn, as most objects have: what the cosine and sine of +0 give, bit for bit
        // (-0 included), without working them out.
        if (bitsOf(deg) == 0) return {1, 0, -0.0, 1, 0, 0};
        const double r = deg * kPi / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace eng
