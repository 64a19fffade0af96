/*
 * Reads a renderer's output back into a surface and writes it as a PNG, and hands out timed
 * screenshot requests as their moments come. saveScreenshot has to run after drawing and before
 * the frame is presented, since SDL does not promise to keep the back buffer's contents after a
 * present. The schedule sorts its requests once, so takeDue only has to cut a prefix off the list.
 */
#include "sdl/screenshot.h"

#include <SDL_image.h>

#include <algorithm>

namespace eng::sdl {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // No logical size or viewport is ever set, so the read covers the whole output.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) error = SDL_GetError();
    if (ok) {
        // What the player sees is opaque; drop whatever alpha the target kept.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        auto* px = static_cast<Uint32*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
        ok = IMG_SavePNG(shot, file.c_str()) == 0;
        if (!ok) error = IMG_GetError();
    }
    SDL_FreeSurface(shot);
    return ok;
}

ScreenshotSchedule::ScreenshotSchedule(const std::vector<std::pair<double, std::string>>& requests) {
    for (const auto& [t, f] : requests) pending_.push_back({t, f});
    // A stable sort keeps requests for the same time in the order they were given.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.timeMs < b.timeMs; });
}

// With requests at 100, 200 and 300, takeDue(200) returns the first two; the 1e-6 slack lets a
// summed clock of 199.9999999 count as 200.
std::vector<ScreenshotRequest> ScreenshotSchedule::takeDue(double nowMs) {
    std::vector<ScreenshotRequest> due;
    std::size_t n = 0;
    while (n < pending_.size() && pending_[n].timeMs <= nowMs + 1e-6) ++n;
    due.assign(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    return due;
}

double ScreenshotSchedule::lastMs() const { return pending_.empty() ? 0 : pending_.back().timeMs; }

}  // namespace eng::sdl
