/*
 * Cuts a simple polygon into convex pieces with a limited number of vertices, and samples ellipse
 * outlines. convexPieces first cleans the outline with simplify and gives it a positive winding. A
 * convex outline goes straight to fanSplit; a concave one is triangulated, and mergeAlong then
 * joins neighbouring pieces for as long as isConvex and the vertex limit allow. The merging works
 * on indices into the cleaned outline, so shared edges are found by exact comparison and not by
 * comparing coordinates.
 */
#include "physics/convex.h"

#include <algorithm>
#include <cmath>

#include "core/render.h"

namespace eng::physics {

namespace {

// Positive or negative according to which way the path o, a, b turns, and zero when the three
// points lie on a line.
double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Drops repeated points and points on a straight line between their neighbours.
std::vector<Vec2> simplify(const std::vector<Vec2>& in, double minEdge) {
    std::vector<Vec2> pts;
    for (const Vec2& p : in) {
        // Each point is measured against the last one kept, so small steps cannot add up
        // unnoticed: with minEdge 1, points at 0, 0.6 and 1.2 on a line leave 0 and 1.2.
        if (!pts.empty() && (p - pts.back()).length() <= minEdge) continue;
        pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).length() <= minEdge) pts.pop_back();
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            const Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            // Dividing by both edge lengths leaves the sine of the turn, so the test does not
            // depend on the polygon's size. The lower bound avoids a division by zero.
            const double scale = std::max((b - a).length() * (c - b).length(), 1e-12);
            if (std::abs(cross(a, b, c)) / scale < 1e-9) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Removing a point gives its neighbours new neighbours, so the search starts over.
                break;
            }
        }
    }
    return pts;
}

/// Splits a convex polygon into a fan of pieces sharing its first vertex.
void fanSplit(const std::vector<Vec2>& poly, int maxVertices, std::vector<std::vector<Vec2>>& out) {
    const int n = static_cast<int>(poly.size());
    if (n <= maxVertices) {
        out.push_back(poly);
        return;
    }
    int start = 1;
    while (start < n - 1) {
        // With 12 vertices and a limit of 8, the first piece is 0 and 1 to 7, the second 0 and 7
        // to 11. Vertex 7 is in both, which leaves no gap. The limit must be at least 3, or start
        // would never advance.
        const int end = std::min(n - 1, start + maxVertices - 2);
        std::vector<Vec2> piece{poly[0]};
        for (int i = start; i <= end; ++i) piece.push_back(poly[static_cast<std::size_t>(i)]);
        out.push_back(std::move(piece));
        start = end;
    }
}

/// Merges two index polygons of the same outline that share the edge (a, b); empty when
/// they do not share it.
std::vector<int> mergeAlong(const std::vector<int>& p, const std::vector<int>& q) {
    const std::size_t np = p.size(), nq = q.size();
    for (std::size_t i = 0; i < np; ++i) {
        const int a = p[i], b = p[(i + 1) % np];
        for (std::size_t j = 0; j < nq; ++j) {
            // Both polygons wind the same way, so a shared edge runs from a to b in p and from b
            // to a in q.
            if (q[j] == b && q[(j + 1) % nq] == a) {
                // p from b round to a, then q's vertices strictly between a and b.
                std::vector<int> m;
                // For p = {0, 1, 2} and q = {0, 2, 3} the shared edge is 2 to 0: p gives 0, 1, 2,
                // q adds 3, and the result is {0, 1, 2, 3}.
                for (std::size_t k = 0; k < np; ++k) m.push_back(p[(i + 1 + k) % np]);
                for (std::size_t k = 2; k < nq; ++k) m.push_back(q[(j + k) % nq]);
                return m;
            }
        }
    }
    return {};
}

}  // namespace

double signedArea2(const std::vector<Vec2>& poly) {
    double a = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        // Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 2, twice its area.
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool isConvex(const std::vector<Vec2>& poly) {
    const std::size_t n = poly.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double c = cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]);
        // A nearly straight corner counts for neither direction. If no corner turns, sign stays 0
        // and the outline is not convex.
        if (std::abs(c) < 1e-12) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return sign != 0;
}

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& polygon, int maxVertices, double minEdge) {
    std::vector<std::vector<Vec2>> out;
    std::vector<Vec2> pts = simplify(polygon, minEdge);
    if (pts.size() < 3 || std::abs(signedArea2(pts)) < 1e-9) return out;
    if (signedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (isConvex(pts)) {
        fanSplit(pts, maxVertices, out);
        return out;
    }
    // Ear-clip into triangles, then merge neighbours while the union stays convex and
    // small enough (Hertel-Mehlhorn).
    const std::vector<int> tri = triangulate(pts);
    std::vector<std::vector<int>> pieces;
    for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
        std::vector<int> t{tri[i], tri[i + 1], tri[i + 2]};
        std::vector<Vec2> tp{pts[static_cast<std::size_t>(t[0])], pts[static_cast<std::size_t>(t[1])],
                             pts[static_cast<std::size_t>(t[2])]};
        const double a = signedArea2(tp);
        if (std::abs(a) < 1e-12) continue;
        // Gives each triangle the same winding, without which mergeAlong would miss shared edges.
        if (a < 0) std::swap(t[1], t[2]);
        pieces.push_back(std::move(t));
    }
    auto toPoints = [&](const std::vector<int>& idx) {
        std::vector<Vec2> v;
        for (int k : idx) v.push_back(pts[static_cast<std::size_t>(k)]);
        return v;
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                std::vector<int> m = mergeAlong(pieces[i], pieces[j]);
                if (m.empty() || static_cast<int>(m.size()) > maxVertices) continue;
                if (!isConvex(toPoints(m))) continue;
                // The union replaces piece i and piece j goes away. Indices shift, so both loops
                // start over; each merge leaves one piece fewer, so this ends.
                pieces[i] = std::move(m);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
    // isConvex tolerates straight corners, so a merged piece may hold points that add nothing.
    // They are dropped here, and a piece left with fewer than three points goes with them.
    for (const auto& p : pieces) out.push_back(simplify(toPoints(p), minEdge));
    std::erase_if(out, [](const std::vector<Vec2>& p) { return p.size() < 3; });
    return out;
}

std::vector<Vec2> ellipseOutline(double width, double height, Vec2 center, int segments) {
    std::vector<Vec2> pts;
    for (int i = 0; i < segments; ++i) {
        // The last point stops one segment short of the full turn, so the first is not repeated: 4
        // segments of a 4 by 2 ellipse at the origin give (2,0), (0,1), (-2,0), (0,-1).
        const double t = 2 * kPi * i / segments;
        pts.push_back({center.x + width / 2 * std::cos(t), center.y + height / 2 * std::sin(t)});
    }
    return pts;
}

}  // namespace eng::physics
