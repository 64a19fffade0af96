/*
 * Lays out and rasterises strings with SDL_ttf, keeping the fonts it opens. measurePixels and
 * render both go from style to file to open font through font(), then through layout(), which is
 * what keeps their sizes equal. Font files and fonts are cached in two maps, failures included, so
 * a missing font is looked up and reported once.
 */
#include "sdl/text_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/console.h"
#include "sdl/font_lookup.h"

namespace eng::sdl {

namespace {

// Returns at least one line: "" gives one empty line and "a\n" gives "a" and an empty one.
// layout() depends on this when it subtracts 1 from the count.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

int lineWidth(TTF_Font* f, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

TextRaster::TextRaster() {
    ready_ = TTF_Init() == 0;
    if (!ready_) diag(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
    // Finding a font starts fontconfig, which reads its whole configuration and cache (tens
    // of milliseconds): done here, at start-up, for the two fonts every screen uses, and
    // not on the first text some frame measures.
    if (ready_)
        for (const char* name : {"bold", "regular"}) fileFor(name);
}

// Fonts have to be closed before TTF_Quit shuts the library down.
TextRaster::~TextRaster() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

// Size 20 at scale 1.5 gives 30 pixels; the floor of 1 keeps tiny scales from asking for a font of
// size 0.
int TextRaster::pixelSize(const TextStyle& style, double scale) {
    return std::max(1, static_cast<int>(std::lround(style.size * scale)));
}

const std::string& TextRaster::fileFor(const std::string& fontName) {
    auto it = files_.find(fontName);
    if (it == files_.end()) {
        const std::string file = fontFileFor(fontName);
        if (file.empty()) diag("text: no font file for \"" + fontName + "\"");
        it = files_.emplace(fontName, file).first;
    }
    return it->second;
}

TTF_Font* TextRaster::font(const TextStyle& style, int px) {
    if (!ready_) return nullptr;
    const std::string& file = fileFor(style.font);
    if (file.empty()) return nullptr;
    // Keyed by file rather than font name, so two names that lead to the same file share one open
    // font per pixel size.
    const auto key = std::make_pair(file, px);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) diag("text: cannot open " + file + ": " + TTF_GetError());
    fonts_[key] = f;  // a failure is remembered too, so it is reported once
    return f;
}

TextRaster::Layout TextRaster::layout(TTF_Font* f, const std::string& text) {
    Layout l;
    const auto lines = splitLines(text);
    for (const auto& line : lines) l.width = std::max(l.width, lineWidth(f, line));
    l.lineSkip = TTF_FontLineSkip(f);
    // The line skip counts between lines and the last line adds its full height: three lines with
    // skip 30 and font height 28 give 2 x 30 + 28 = 88.
    l.height = static_cast<int>(lines.size() - 1) * l.lineSkip + TTF_FontHeight(f);
    return l;
}

TextMetrics TextRaster::measurePixels(const std::string& text, const TextStyle& style, int px) {
    TTF_Font* f = font(style, px);
    if (!f) return {};
    const Layout l = layout(f, text);
    return {static_cast<double>(l.width), static_cast<double>(l.height)};
}

SDL_Surface* TextRaster::render(const std::string& text, const TextStyle& style, int px) {
    TTF_Font* f = font(style, px);
    if (!f) return nullptr;
    const Layout l = layout(f, text);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, l.width), std::max(1, l.height), 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Clear pixels are white with zero alpha, not black, so linear filtering at a glyph's edge
    // mixes white with white and leaves no dark fringe.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    int y = 0;
    for (const auto& line : splitLines(text)) {
        if (!line.empty()) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), white)) {
                // Copy the line's coverage as it is; blending it onto the clear surface would
                // darken the edges.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                // Centres the line on the widest one: 60 pixels in a width of 100 start at x = 20.
                SDL_Rect at{(l.width - s->w) / 2, y, s->w, s->h};
                SDL_BlitSurface(s, nullptr, out, &at);
                SDL_FreeSurface(s);
            }
        }
        // Advances for empty lines and failed ones too, so the lines after them keep the places
        // layout() counted.
        y += l.lineSkip;
    }
    return out;
}

}  // namespace eng::sdl
