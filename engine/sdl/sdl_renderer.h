// SdlRenderer: the display tree's drawing back end on an SDL_Renderer (a window's, or a
// software renderer on an off-screen surface). Content coordinates become pixels through
// the engine's screen (pixel = (content - origin) x scale), so the letterbox margins are
// part of the picture and show whatever the game draws there (black otherwise).
//
// Images are loaded once through SDL_image, choosing the "@2x"/"@4x" variant for the
// display's content scale; on the software renderer, a picture drawn upright at a size
// other than its own (a sprite's Tiled size, an "@4x" frame at scale 2) is scaled once
// into a copy of that size and then copied pixel for pixel, frame after frame; text is rendered once per string, style and pixel scale, and a
// text picture that has not been drawn for a while is released. While it lives, the
// renderer measures text for the whole engine with the same fonts it draws with.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/render.h"
#include "sdl/image_variants.h"
#include "sdl/text_raster.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

class SdlRenderer : public Renderer {
public:
    /// Frames a text picture may go undrawn before it is released.
    static constexpr std::int64_t kTextKeepFrames = 120;

    struct Stats {
        std::int64_t drawCalls = 0, triangles = 0;
        std::int64_t textRenders = 0;   ///< strings rasterised (cache misses)
        std::int64_t imageLoads = 0;    ///< picture files decoded
        std::int64_t scaledCopies = 0;  ///< pictures scaled once to the size they are drawn at
    };

    SdlRenderer(SDL_Renderer* renderer, std::vector<ImageSuffix> suffixes);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the whole output to black and draws the engine's display tree.
    void drawFrame(Engine& e);
    SDL_Renderer* sdl() const { return renderer_; }
    const Stats& stats() const { return stats_; }
    /// The SDL texture of a texture id, or null (benchmarks draw from the same textures).
    SDL_Texture* sdlTexture(TextureId id) const;
    /// The file an image path was loaded from (after the suffix rule); empty when absent.
    std::string loadedFile(const std::string& path) const;

    void setBlendMode(BlendMode mode) override { blend_ = mode; }
    TextureId imageTexture(const std::string& path) override;
    TextTexture textTexture(const std::string& text, const TextStyle& style) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, int count) override;
    void pushClip(const Bounds& content) override;
    void popClip() override;

    /// Measures text with the renderer's fonts at the engine's current scale.
    TextMetrics measure(const std::string& text, const TextStyle& style);

private:
    struct TextureSlot {
        SDL_Texture* texture = nullptr;
        BlendMode mode = BlendMode::Normal;
    };
    struct ImageEntry {
        TextureId id = 0;
        std::string file;
    };
    struct TextEntry {
        TextTexture picture;
        std::int64_t lastFrame = 0;
    };
    /// A region of a texture scaled once to the size it is drawn at (software renderer).
    struct ScaledKey {
        TextureId source = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0;  ///< the region, in texels
        int dw = 0, dh = 0;                  ///< the size drawn, in pixels
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledEntry {
        SDL_Texture* texture = nullptr;  ///< made the second frame the region is drawn so
        std::int64_t lastFrame = 0;
    };
    /// Draws an upright quad of a texture region at a size other than its own from a copy
    /// scaled once to that size; false when the quad is not such a quad.
    bool drawScaledQuad(TextureId texture, SDL_Texture* source, int count);
    void dropScaled();
    /// Fills the two triangles in scratch_ as one rectangle when they make an upright
    /// rectangle of one colour; false otherwise.
    bool fillUprightRect();
    TextureId adopt(SDL_Texture* t);
    void release(TextureId id);
    void dropImages();
    void evictStaleText();
    SDL_BlendMode sdlBlend() const;
    static std::string textKey(const std::string& text, const TextStyle& style, int px);

    SDL_Renderer* renderer_;
    /// SDL's software renderer cuts vertex positions down to whole pixels, which moves an
    /// edge at 47.999 to 47 and leaves row 47 undrawn. Rounding them first gives the
    /// accelerated renderers' rule (a pixel is drawn when its centre is inside).
    bool roundVertices_ = false;
    std::vector<ImageSuffix> suffixes_;
    TextRaster raster_;
    double scale_ = 1;
    float originX_ = 0, originY_ = 0;
    std::string variantChain_;
    BlendMode blend_ = BlendMode::Normal;
    TextureId nextId_ = 1;
    std::int64_t frame_ = 0;
    std::unordered_map<TextureId, TextureSlot> textures_;
    std::unordered_map<std::string, ImageEntry> images_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_map<std::string, TextMetrics> measures_;
    std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> scaled_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> scratch_;
    Stats stats_;
};

}  // namespace eng::sdl
