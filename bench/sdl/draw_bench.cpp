// Drawing cost of a busy play screen with the software renderer (a level's background,
// sheet sprites, a particle trail, the countdown and labels), next to a reference loop in
// the same run that draws the same quads, at the same places and sizes, from one texture
// in one call: the least SDL itself can do for that picture.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

#include "core/engine.h"
#include "core/image.h"
#include "core/shapes.h"
#include "particles/vent.h"
#include "sdl/sdl_renderer.h"
#include "sdl/video_target.h"

namespace {

/// Passes draws through to the real renderer and keeps the vertices (mapped to pixels).
class Recorder : public eng::Renderer {
public:
    explicit Recorder(eng::sdl::SdlRenderer& real, const eng::Screen& s) : real_(real), screen_(s) {}
    void setBlendMode(eng::BlendMode m) override { real_.setBlendMode(m); }
    eng::TextureId imageTexture(const std::string& p) override { return real_.imageTexture(p); }
    eng::TextTexture textTexture(const std::string& t, const eng::TextStyle& s) override { return real_.textTexture(t, s); }
    void drawTriangles(eng::TextureId tex, const eng::Vertex* v, int n) override {
        for (int i = 0; i < n; ++i) {
            const eng::Vec2 p = screen_.contentToPixel(v[i].x, v[i].y);
            vertices.push_back(SDL_Vertex{{float(p.x), float(p.y)}, {255, 255, 255, 255}, {v[i].u, v[i].v}});
        }
        real_.drawTriangles(tex, v, n);
    }
    void pushClip(const eng::Bounds& b) override { real_.pushClip(b); }
    void popClip() override { real_.popClip(); }
    std::vector<SDL_Vertex> vertices;

private:
    eng::sdl::SdlRenderer& real_;
    const eng::Screen& screen_;
};

/// The busy screen on an off-screen software target of `w` x `h` pixels.
struct BusyScreen {
    BusyScreen(int w, int h) {
        eng::EngineConfig c;
        c.resourceRoot = std::filesystem::path(ZUB_SOURCE_DIR) / "assets";
        c.echoConsole = false;
        c.pixelWidth = w;
        c.pixelHeight = h;
        engine = std::make_unique<eng::Engine>(c);
        std::string error;
        target = eng::sdl::VideoTarget::openOffscreen(w, h, error);
        renderer = std::make_unique<eng::sdl::SdlRenderer>(
            target->renderer(), std::vector<eng::sdl::ImageSuffix>{{"@2x", 1.5}, {"@4x", 2}});
        build();
    }

    void build() {
        eng::newImage(nullptr, "Backgrounds/MysticForest.png", 320, 480, 640, 1386);
        const auto sheet = engine->files.readResource("Published/MysticForest.json");
        const auto doc = nlohmann::json::parse(*sheet);
        const double sw = doc["sheetContentWidth"], sh = doc["sheetContentHeight"];
        int i = 0;
        // About as many sprites as a crowded level: perches, orbs, monsters, decorations.
        for (const auto& f : doc["frames"]) {
            if (i >= 160) break;
            const double fw = f["width"], fh = f["height"];
            auto img = eng::newImage(nullptr, "Published/MysticForest.png", 40 + (i * 73) % 560, 40 + (i * 131) % 880,
                                     fw, fh);
            img->setSourceRect(f["x"], f["y"], fw, fh, sw, sh);
            if (i % 8 == 0) img->rotation = i * 5.0;  // the spinning orbs
            ++i;
        }
        auto trail = eng::particles::newVent(nullptr, eng::particles::flamePreset());
        trail->setEmitPoint(320, 600);
        trail->start();
        // The countdown, the level name and the jump markers of the heads-up display.
        eng::newText(nullptr, "42", 590, 40, {"bold", 48});
        eng::newText(nullptr, "Mystic Forest 7", 320, 40, {"bold", 30});
        for (int k = 0; k < 5; ++k) eng::newCircle(nullptr, 40 + k * 36, 40, 14)->fill = eng::Paint::solid(1, 1, 1, 0.8f);
        auto bar = eng::newRect(nullptr, 320, 930, 600, 40);
        bar->fill = eng::Paint::gradient({0, 0, 0, 0.6f}, {0, 0, 0, 0.2f});
        bar->cornerRadius = 12;
        // Let the trail fill up.
        engine->advanceFrames(60);
        renderer->drawFrame(*engine);
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::sdl::VideoTarget> target;
    std::unique_ptr<eng::sdl::SdlRenderer> renderer;
};

void BM_BusyScreen(benchmark::State& state) {
    BusyScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const auto before = s.renderer->stats();
    for (auto _ : state) {
        s.renderer->drawFrame(*s.engine);
        // Drawing is queued; reading one pixel makes SDL finish the frame.
        Uint32 px = 0;
        SDL_Rect r{0, 0, 1, 1};
        SDL_RenderReadPixels(s.renderer->sdl(), &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        benchmark::DoNotOptimize(px);
    }
    const auto after = s.renderer->stats();
    const double frames = static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>(after.triangles - before.triangles) / frames;
    state.counters["drawCalls"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
    state.counters["textRenders"] = static_cast<double>(after.textRenders - before.textRenders);
}
BENCHMARK(BM_BusyScreen)->Args({640, 960})->Args({1280, 1920})->Unit(benchmark::kMicrosecond);

void BM_ReferenceQuads(benchmark::State& state) {
    BusyScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Recorder rec(*s.renderer, s.engine->screen);
    s.engine->render(rec);
    SDL_Renderer* r = s.renderer->sdl();
    // The sheet in the variant the busy screen uses at this scale ("@4x" at scale 2).
    const std::string file = s.renderer->loadedFile("Published/MysticForest.png");
    SDL_Surface* sheetSurface = IMG_Load((s.engine->files.resourceRoot / file).c_str());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(sheetSurface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(sheetSurface);
    SDL_Texture* sheet = SDL_CreateTextureFromSurface(r, argb);
    SDL_FreeSurface(argb);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, sheet, rec.vertices.data(), static_cast<int>(rec.vertices.size()), nullptr, 0);
        Uint32 px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        benchmark::DoNotOptimize(px);
    }
    SDL_DestroyTexture(sheet);
    state.counters["triangles"] = static_cast<double>(rec.vertices.size() / 3);
}
BENCHMARK(BM_ReferenceQuads)->Args({640, 960})->Args({1280, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace
