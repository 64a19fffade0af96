// Shared pieces of the SDL back end's tests: an engine whose resource root is a fresh
// temporary folder, tiny PNG files written into it, pixels read back from PNG files, and
// an off-screen canvas that draws the engine's tree with the real renderer.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/engine.h"
#include "sdl/sdl_renderer.h"
#include "sdl/video_target.h"

namespace testing_support {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}
/// Whether two colours differ by at most `tolerance` in every channel.
bool near(Rgb a, Rgb b, int tolerance = 8);

/// Writes a `w` x `h` PNG filled with one colour (alpha included).
void writePng(const std::filesystem::path& file, int w, int h, SDL_Color color);

/// A PNG file read back for pixel checks.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool loaded() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    Rgb at(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
};

/// A test with its own engine over a temporary resource root (also its documents folder).
class SdlTest : public ::testing::Test {
protected:
    SdlTest();
    ~SdlTest() override;
    const std::filesystem::path& dir() const { return dir_; }
    eng::Engine& e() { return *engine_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
};

/// An off-screen picture drawn by the real renderer, read back pixel by pixel.
class Canvas {
public:
    Canvas(int w, int h, std::vector<eng::sdl::ImageSuffix> suffixes = {});
    /// Sets the engine's screen to the canvas size (without a resize event) and draws.
    void draw(eng::Engine& e);
    Rgb at(int x, int y) const;
    /// The whole picture, row by row.
    std::vector<Rgb> pixels() const;
    eng::sdl::SdlRenderer& renderer() { return *renderer_; }

private:
    std::unique_ptr<eng::sdl::VideoTarget> target_;
    std::unique_ptr<eng::sdl::SdlRenderer> renderer_;
    int w_, h_;
};

}  // namespace testing_support
