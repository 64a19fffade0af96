// Renderer: what the display tree needs from a drawing back end. Display objects turn
// themselves into textured or coloured triangles in content coordinates; the back end
// (SDL in the window and in headless runs) maps content units to pixels and draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry.h"

namespace eng {

using TextureId = std::uint32_t;  ///< 0: no texture (plain colour)

struct Vertex {
    float x = 0, y = 0;  ///< content coordinates
    Color color;
    float u = 0, v = 0;  ///< texture coordinates, 0..1
};

struct TextStyle {
    std::string font = "bold";  ///< "bold" is the system's bold font; "regular" the plain one
    double size = 20;
};

struct TextTexture {
    TextureId texture = 0;
    double width = 0, height = 0;  ///< size of the rendered string in content units
};

/// How drawn colours combine with what is already there.
enum class BlendMode { Normal, Additive };

class Renderer {
public:
    virtual ~Renderer() = default;
    /// Sets the blend mode for the following draws (Normal until changed). Back ends
    /// without additive blending may draw Additive as Normal.
    virtual void setBlendMode(BlendMode) {}
    /// The texture of an image file under the resource root ("images/Award.png"); 0 when absent.
    virtual TextureId imageTexture(const std::string& path) = 0;
    /// A texture of a string; the back end caches it until the string or style changes.
    virtual TextTexture textTexture(const std::string& text, const TextStyle& style) = 0;
    /// Draws a triangle list; texture 0 draws plain colours.
    virtual void drawTriangles(TextureId texture, const Vertex* vertices, int count) = 0;
    /// Restricts drawing to a rectangle in content coordinates until the matching pop.
    virtual void pushClip(const Bounds& content) = 0;
    virtual void popClip() = 0;
};

/// Measures a string in content units; the back end installs a real font measurer.
struct TextMetrics {
    double width = 0, height = 0;
};
using TextMeasurer = TextMetrics (*)(const std::string& text, const TextStyle& style);
void setTextMeasurer(TextMeasurer m);
TextMetrics measureText(const std::string& text, const TextStyle& style);

/// Triangulates a simple polygon (convex or not, given in order) by ear clipping.
/// Returns indices into `points`, three per triangle.
std::vector<int> triangulate(const std::vector<Vec2>& points);

}  // namespace eng
