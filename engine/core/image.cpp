/*
 * Turns pictures and strings into textured triangles and creates the display objects that hold
 * them. newImage asks imageNaturalSize for a missing dimension, and setSourceRect stores a sheet
 * frame as texture fractions. On drawing, both render methods fetch a texture from the back end
 * and end in drawTexturedQuad, which applies the context's transform and alpha.
 */
#include "core/image.h"

#include <fstream>

#include "core/engine.h"

namespace eng {

std::optional<Vec2> imageNaturalSize(const std::string& path) {
    const auto full = engine().files.resolveResource(path);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    // A PNG opens with 8 signature bytes, then the length and name of the IHDR chunk (4 bytes
    // each), so the width sits at offset 16 and the height at 20; no pixels are decoded.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return std::nullopt;
    // Big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300. Widening before the shift keeps a top
    // byte of 128 or more out of a sign bit.
    auto be32 = [&](int o) {
        return (std::uint32_t(h[o]) << 24) | (std::uint32_t(h[o + 1]) << 16) | (std::uint32_t(h[o + 2]) << 8) |
               std::uint32_t(h[o + 3]);
    };
    return Vec2{static_cast<double>(be32(16)), static_cast<double>(be32(20))};
}

void Image::setSourceRect(double sx, double sy, double sw, double sh, double sheetW, double sheetH) {
    // A sheet size of zero or less leaves the previous source in force. A 32 x 32 frame at (64, 0)
    // of a 256 x 128 sheet gives u 0.25..0.375 and v 0..0.25.
    if (sheetW <= 0 || sheetH <= 0) return;
    hasSource_ = true;
    u0_ = sx / sheetW;
    v0_ = sy / sheetH;
    u1_ = (sx + sw) / sheetW;
    v1_ = (sy + sh) / sheetH;
}

void drawTexturedQuad(RenderContext& ctx, TextureId tex, const Bounds& b, double u0, double v0, double u1, double v1,
                      Color tint) {
    const Vec2 p[4] = {ctx.transform.apply({b.xMin, b.yMin}), ctx.transform.apply({b.xMax, b.yMin}),
                       ctx.transform.apply({b.xMax, b.yMax}), ctx.transform.apply({b.xMin, b.yMax})};
    const float uv[4][2] = {{float(u0), float(v0)}, {float(u1), float(v0)}, {float(u1), float(v1)}, {float(u0), float(v1)}};
    const Color c{tint.r, tint.g, tint.b, tint.a * ctx.alpha};
    Vertex v[6];
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const int k = order[i];
        v[i] = Vertex{static_cast<float>(p[k].x), static_cast<float>(p[k].y), c, uv[k][0], uv[k][1]};
    }
    ctx.renderer.drawTriangles(tex, v, 6);
}

void Image::render(RenderContext& ctx) const {
    const TextureId tex = ctx.renderer.imageTexture(path_);
    // Texture 0 would draw a plain coloured rectangle, so an absent file draws nothing.
    if (!tex) return;
    double u0 = hasSource_ ? u0_ : 0, v0 = hasSource_ ? v0_ : 0, u1 = hasSource_ ? u1_ : 1, v1 = hasSource_ ? v1_ : 1;
    // Only the texture coordinates swap; the corners stay put, so the box does not move.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    drawTexturedQuad(ctx, tex, localBox(), u0, v0, u1, v1, tint);
}

void Text::render(RenderContext& ctx) const {
    if (text_.empty()) return;
    const TextTexture t = ctx.renderer.textTexture(text_, style);
    if (!t.texture) return;
    // The texture is drawn at its measured size within the anchored box.
    Bounds box;
    box.add(Vec2{-anchorX * t.width, -anchorY * t.height});
    box.add(Vec2{(1 - anchorX) * t.width, (1 - anchorY) * t.height});
    drawTexturedQuad(ctx, t.texture, box, 0, 0, 1, 1, color);
}

Ref<Image> newImage(Group* parent, const std::string& path, double x, double y, double w, double h) {
    // Each missing dimension is filled by itself, without keeping proportions: w = 50, h = 0 on a
    // 200 x 100 file gives 50 x 100.
    if (w <= 0 || h <= 0) {
        if (auto n = imageNaturalSize(path)) {
            if (w <= 0) w = n->x;
            if (h <= 0) h = n->y;
        } else {
            std::string msg = "image not found: " + path;
            diag(msg);
        }
    }
    auto img = create<Image>(parent, path, w, h);
    img->setPosition(x, y);
    return img;
}

Ref<Text> newText(Group* parent, const std::string& text, double x, double y, const TextStyle& style, Color color) {
    auto t = create<Text>(parent, text, style);
    t->color = color;
    t->setPosition(x, y);
    return t;
}

}  // namespace eng
