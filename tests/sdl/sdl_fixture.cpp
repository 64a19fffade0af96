/*
 * Makes the files, folders and pictures that the SDL tests work on, and turns pixels back into
 * plain red, green and blue numbers. Pictures loaded from disk and pixels read from the off-screen
 * renderer both pass through ARGB8888, so the same shifts unpack either. A pixel that cannot be
 * read comes back as -1 in each channel, a value no real pixel has. Each test's engine lives
 * inside a temporary folder that is created before it and removed after it.
 */
#include "sdl/sdl_fixture.h"

#include <SDL_image.h>

#include <unistd.h>

#include <atomic>

namespace testing_support {

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

void writePng(const std::filesystem::path& file, int w, int h, SDL_Color c) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

Picture::Picture(const std::filesystem::path& file) {
    if (SDL_Surface* raw = IMG_Load(file.c_str())) {
        // A fixed format lets at() read 32-bit pixels whatever layout the PNG had. If loading
        // fails, surface_ stays null and the size reads as 0 x 0.
        surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
    }
}

Picture::~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
}

int Picture::width() const { return surface_ ? surface_->w : 0; }
int Picture::height() const { return surface_ ? surface_->h : 0; }

Rgb Picture::at(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {-1, -1, -1};
    // The pitch is in bytes and may include padding, so a quarter of it, not the width, is the
    // step between rows. A pixel 0xFFC86400 unpacks to 200, 100, 0.
    const Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

SdlTest::SdlTest() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates tests
    // within one.
    dir_ = std::filesystem::temp_directory_path() /
           ("zub-sdl-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    eng::EngineConfig c;
    c.resourceRoot = dir_;
    c.documentsDir = dir_;
    c.echoConsole = false;
    engine_ = std::make_unique<eng::Engine>(c);
}

SdlTest::~SdlTest() {
    // The engine goes first, while its resource and documents folder still exists.
    engine_.reset();
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

Canvas::Canvas(int w, int h, std::vector<eng::sdl::ImageSuffix> suffixes) : w_(w), h_(h) {
    std::string error;
    target_ = eng::sdl::VideoTarget::openOffscreen(w, h, error);
    EXPECT_TRUE(target_) << error;
    // The renderer draws through the target's SDL renderer, so it is built second and, by member
    // order, destroyed first.
    if (target_) renderer_ = std::make_unique<eng::sdl::SdlRenderer>(target_->renderer(), std::move(suffixes));
}

void Canvas::draw(eng::Engine& e) {
    e.screen.setPixelSize(w_, h_);
    renderer_->drawFrame(e);
}

Rgb Canvas::at(int x, int y) const {
    Uint32 p = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(target_->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return {-1, -1, -1};
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

std::vector<Rgb> Canvas::pixels() const {
    std::vector<Uint32> raw(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
    std::vector<Rgb> out;
    // Rows are packed at w_ * 4 bytes, so pixel (x, y) lands at index y * w_ + x. A failed read
    // gives an empty list.
    if (SDL_RenderReadPixels(target_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(), w_ * 4) != 0)
        return out;
    out.reserve(raw.size());
    for (Uint32 p : raw) out.push_back({int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
    return out;
}

}  // namespace testing_support
