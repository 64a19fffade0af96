// Video target: where frames are drawn. Either a desktop window (portrait, sized to fit
// the desktop, resizable, high-DPI aware, with a fullscreen toggle) with an accelerated
// renderer when one works and SDL's software renderer otherwise, or an off-screen surface
// drawn by the software renderer (the headless driver). Sizes come in two units: points
// (what mouse events use) and pixels (what is drawn).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace eng::sdl {

struct WindowSpec {
    std::string title;
    int width = 0, height = 0;  ///< points; 0: fit the desktop
    bool fullscreen = false;
    bool vsync = true;
};

class VideoTarget {
public:
    ~VideoTarget();
    VideoTarget(const VideoTarget&) = delete;
    VideoTarget& operator=(const VideoTarget&) = delete;

    /// Opens a window; null (with `error` set) when SDL cannot.
    static std::unique_ptr<VideoTarget> openWindow(const WindowSpec& window, std::string& error);
    /// An off-screen surface of `width` x `height` pixels with a software renderer.
    static std::unique_ptr<VideoTarget> openOffscreen(int width, int height, std::string& error);

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool isOffscreen() const { return window_ == nullptr; }
    /// Whether presenting waits for the display's refresh.
    bool hasVsync() const { return vsync_; }
    /// The drawable size in pixels.
    void pixelSize(int& w, int& h) const;
    /// The window size in points (equal to pixels off-screen and without high DPI).
    void pointSize(int& w, int& h) const;
    void toggleFullscreen();
    void present();

private:
    VideoTarget() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

}  // namespace eng::sdl
