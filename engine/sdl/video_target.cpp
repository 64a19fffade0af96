/*
 * Owns the SDL objects a run draws to: either a window with its renderer, or a memory surface with
 * a software renderer. Both open functions build the object in a unique_ptr, so a failure part way
 * returns null with a message while the destructor frees what was already made. The size queries
 * then serve both kinds, falling back on the surface when there is no window.
 */
#include "sdl/video_target.h"

#include <algorithm>

#include "core/console.h"

namespace eng::sdl {

namespace {

/// The largest 2:3 portrait window that fits nine tenths of the desktop's usable area.
void fitDesktop(int& w, int& h) {
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const double maxW = usable.w * 0.9, maxH = usable.h * 0.9;
    // The smaller ratio wins so that both sides fit: a usable area of 1280 x 800 allows 1152 x
    // 720, the ratios are 1.8 and 0.75, and the window becomes 480 x 720.
    const double k = std::min(maxW / 640.0, maxH / 960.0);
    w = std::max(160, static_cast<int>(640 * k));
    h = std::max(240, static_cast<int>(960 * k));
}

}  // namespace

VideoTarget::~VideoTarget() {
    // The renderer goes first, because it draws into the surface or window freed after it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<VideoTarget> VideoTarget::openWindow(const WindowSpec& window, std::string& error) {
    int w = window.width, h = window.height;
    // If either side is missing, both are replaced, which keeps the 2:3 shape.
    if (w <= 0 || h <= 0) fitDesktop(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (window.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<VideoTarget> t(new VideoTarget());
    t->window_ = SDL_CreateWindow(window.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!t->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(t->window_, 160, 240);
    const Uint32 sync = window.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED | sync);
    if (!t->renderer_) {
        diag(std::string("video: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE | sync);
    }
    if (!t->renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    // Records what the renderer reports rather than what was asked for, since a driver may not
    // grant vsync.
    if (SDL_GetRendererInfo(t->renderer_, &info) == 0) t->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return t;
}

std::unique_ptr<VideoTarget> VideoTarget::openOffscreen(int width, int height, std::string& error) {
    std::unique_ptr<VideoTarget> t(new VideoTarget());
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
    if (t->surface_) t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    // A failed surface leaves renderer_ null as well, so this one check covers both steps.
    if (!t->renderer_) {
        error = std::string("cannot create the off-screen renderer: ") + SDL_GetError();
        return nullptr;
    }
    return t;
}

void VideoTarget::pixelSize(int& w, int& h) const {
    // Pixels can outnumber points on a high-density display: a window of 640 x 960 points may have
    // an output of 1280 x 1920. Points are the fallback when the query fails.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) return;
    pointSize(w, h);
}

void VideoTarget::pointSize(int& w, int& h) const {
    if (window_) {
        SDL_GetWindowSize(window_, &w, &h);
    } else {
        w = surface_->w;
        h = surface_->h;
    }
}

void VideoTarget::toggleFullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void VideoTarget::present() { SDL_RenderPresent(renderer_); }

}  // namespace eng::sdl
