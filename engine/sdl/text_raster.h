// Text raster: strings drawn with SDL_ttf in the style's font at the display's pixel
// scale, so text stays crisp however the content area is scaled. Lines break at "\n" and
// are centred on the widest one. Measuring and drawing share one layout, so the measured
// size is exactly the size of the drawn picture (in content units).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "core/render.h"

namespace eng::sdl {

class TextRaster {
public:
    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    /// The font's pixel size for a style at a content scale (pixels per content unit).
    static int pixelSize(const TextStyle& style, double scale);
    /// The size in pixels of a string drawn in the style's font at `px` pixels.
    TextMetrics measurePixels(const std::string& text, const TextStyle& style, int px);
    /// A white picture of the string with its coverage in alpha (ARGB8888), exactly
    /// measurePixels() in size, or null when no font is available. The caller frees it.
    SDL_Surface* render(const std::string& text, const TextStyle& style, int px);

private:
    TTF_Font* font(const TextStyle& style, int px);
    /// The font file of a font name, looked up once (empty when there is none).
    const std::string& fileFor(const std::string& fontName);
    struct Layout {
        int width = 0, height = 0, lineSkip = 0;
    };
    Layout layout(TTF_Font* f, const std::string& text);

    bool ready_ = false;
    std::map<std::string, std::string> files_;               ///< font name -> file
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  ///< (file, pixel size) -> font
};

}  // namespace eng::sdl
