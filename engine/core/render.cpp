/*
 * Measures text through a replaceable function and cuts polygons into triangles. Until a back end
 * installs its own measurer, widths come from a glyph count.
 */
#include "core/render.h"

#include <cmath>

namespace eng {

namespace {

TextMetrics approximateText(const std::string& text, const TextStyle& style) {
    // Without a font back end: an average glyph is about 0.6 em wide.
    std::size_t glyphs = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once. Five
    // glyphs at size 20 measure 60 x 24.
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++glyphs;
    return {0.6 * style.size * static_cast<double>(glyphs), 1.2 * style.size};
}

TextMeasurer g_measurer = &approximateText;

double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A point on an edge gives a zero and counts as inside; either winding works, as only mixed signs
// mean outside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

}  // namespace

// Null brings back the approximation, so g_measurer can be called unchecked.
void setTextMeasurer(TextMeasurer m) { g_measurer = m ? m : &approximateText; }
TextMetrics measureText(const std::string& text, const TextStyle& style) { return g_measurer(text, style); }

std::vector<int> triangulate(const std::vector<Vec2>& pts) {
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum above is twice the signed area. Its sign makes convex corners positive below,
    // whichever way the points run.
    const double orient = area >= 0 ? 1.0 : -1.0;
    std::vector<int> idx(n);
    for (int i = 0; i < n; ++i) idx[i] = i;
    int guard = 0;
    // Each round removes one vertex. A square 0, 1, 2, 3 loses corner 0 as triangle (3, 0, 1), and
    // the remaining 1, 2, 3 form the last one.
    while (idx.size() > 3 && guard < 4 * n * n) {
        ++guard;
        bool clipped = false;
        const int m = static_cast<int>(idx.size());
        for (int i = 0; i < m; ++i) {
            const int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            const Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
            if (cross(a, b, c) * orient <= 1e-12) continue;  // reflex or degenerate corner
            bool inside = false;
            for (int j = 0; j < m && !inside; ++j) {
                const int k = idx[j];
                if (k == ia || k == ib || k == ic) continue;
                const Vec2 p = pts[k];
                // A vertex repeated at a corner's position would count as inside and block the
                // ear, so it is passed over.
                if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y))
                    continue;
                inside = inTriangle(p, a, b, c);
            }
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) {
            // Degenerate input (collinear runs): drop a vertex so the loop always ends.
            idx.erase(idx.begin());
        }
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace eng
