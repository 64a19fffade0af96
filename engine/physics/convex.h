// Convex pieces for Box2D: splits any simple polygon (concave, or of more than eight
// vertices) into convex polygons of at most eight vertices, and approximates ellipses.
// Internal to the physics module.
#pragma once

#include <vector>

#include "core/geometry.h"

namespace eng::physics {

/// Convex pieces of at most `maxVertices` vertices covering a simple polygon (either
/// winding). Repeated and collinear points are dropped first; a degenerate outline (fewer
/// than three distinct points, or no area) gives no piece.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& polygon, int maxVertices = 8,
                                            double minEdge = 1e-6);

/// Points of an ellipse outline (clockwise on screen), `segments` of them.
std::vector<Vec2> ellipseOutline(double width, double height, Vec2 center, int segments);

/// Twice the signed area (positive when counter-clockwise in a y-up frame).
double signedArea2(const std::vector<Vec2>& polygon);
bool isConvex(const std::vector<Vec2>& polygon);

}  // namespace eng::physics
