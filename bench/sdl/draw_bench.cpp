// The busiest real frame of the shipped game, the end-level popup over a level (M13 won
// by its stored solution), drawn by the software renderer at 640 x 960 and at 1280 x 1920,
// against a reference in the same run: one SDL_RenderGeometry call drawing the same
// triangles, at the same places (upright quads cut to whole pixels), 1:1 from one
// texture (every vertex samples the texel under it), the least SDL itself can do for that
// picture. "ratio" is the real frame over
// the reference (goal: at most 1.5 at both sizes). Costs are CPU time, or instructions
// under callgrind (support/sections.h).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine.h"
#include "sdl/screenshot.h"
#include <cstdlib>
#include "support/sections.h"
#include "support/shipped_run.h"

namespace {

using namespace bench_support;

/// Keeps the vertices of a frame (in pixels), drawing nothing.
class Recorder : public eng::Renderer {
public:
    Recorder(eng::sdl::SdlRenderer& real, const eng::Screen& s) : real_(real), screen_(s) {}
    void setBlendMode(eng::BlendMode) override {}
    eng::TextureId imageTexture(const std::string& p) override { return real_.imageTexture(p); }
    eng::TextTexture textTexture(const std::string& t, const eng::TextStyle& s) override { return real_.textTexture(t, s); }
    void drawTriangles(eng::TextureId, const eng::Vertex* v, int n) override {
        for (int i = 0; i + 2 < n; i += 3)
            for (int k = i; k < i + 3; ++k) {
                const eng::Vec2 p = screen_.contentToPixel(v[k].x, v[k].y);
                vertices.push_back(SDL_Vertex{{float(p.x), float(p.y)}, {255, 255, 255, 255}, {0, 0}});
            }
    }
    void pushClip(const eng::Bounds&) override {}
    void popClip() override {}
    std::vector<SDL_Vertex> vertices;

private:
    eng::sdl::SdlRenderer& real_;
    const eng::Screen& screen_;
};

/// The same triangles sampling the texel under each vertex of a w x h texture. A quad
/// that is an upright rectangle is cut to the screen first, so it samples exactly 1:1
/// (SDL draws such a pair of triangles as a plain copy); other triangles keep their
/// places, their texture coordinates held inside the texture. The order of drawing
/// changes the picture, not its cost.
std::vector<SDL_Vertex> oneToOne(const std::vector<SDL_Vertex>& in, int w, int h) {
    // The quads go first, in pairs of triangles from the start, where SDL looks for them;
    // the loose triangles follow.
    std::vector<SDL_Vertex> out, loose;
    const float fw = float(w), fh = float(h);
    auto texel = [&](SDL_Vertex v) {
        v.tex_coord = {std::clamp(v.position.x / fw, 0.f, 1.f), std::clamp(v.position.y / fh, 0.f, 1.f)};
        return v;
    };
    for (std::size_t i = 0; i + 5 < in.size() || i + 2 < in.size();) {
        bool upright = i + 5 < in.size();
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (std::size_t k = i; upright && k < i + 6; ++k) {
            x0 = std::min(x0, in[k].position.x);
            x1 = std::max(x1, in[k].position.x);
            y0 = std::min(y0, in[k].position.y);
            y1 = std::max(y1, in[k].position.y);
        }
        for (std::size_t k = i; upright && k < i + 6; ++k) {
            const SDL_FPoint p = in[k].position;
            upright = (p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1);
        }
        if (!upright) {
            for (std::size_t k = i; k < i + 3; ++k) loose.push_back(texel(in[k]));
            i += 3;
            continue;
        }
        // Whole pixels: SDL copies a quad of whole-pixel size texel for texel.
        const float cx0 = std::round(std::max(x0, 0.f)), cx1 = std::round(std::min(x1, fw));
        const float cy0 = std::round(std::max(y0, 0.f)), cy1 = std::round(std::min(y1, fh));
        if (cx0 < cx1 && cy0 < cy1) {
            // Upright and unflipped, in the order the engine draws quads.
            const SDL_FPoint corner[4] = {{cx0, cy0}, {cx1, cy0}, {cx1, cy1}, {cx0, cy1}};
            for (const int k : {0, 1, 2, 0, 2, 3}) {
                SDL_Vertex v = in[i];
                v.position = corner[k];
                out.push_back(texel(v));
            }
        }
        i += 6;
    }
    out.insert(out.end(), loose.begin(), loose.end());
    return out;
}

/// Plays M13's stored solution to its end, where the end-level popup shows.
std::unique_ptr<ShippedRun> popupOverLevel(int w, int h) {
    auto run = std::make_unique<ShippedRun>(storedSolution("M13"), w, h);
    while (run->step()) {
    }
    run->draw();  // pictures and text are loaded by the first drawing, not measured
    return run;
}

void finish(SDL_Renderer* r) {
    // Drawing is queued; reading one pixel makes SDL finish the frame.
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    benchmark::DoNotOptimize(px);
}

void BM_BusiestFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto run = popupOverLevel(w, h);
    SDL_Renderer* r = run->renderer().sdl();

    Recorder rec(run->renderer(), run->engine().screen);
    run->engine().render(rec);
    const std::vector<SDL_Vertex> quads = oneToOne(rec.vertices, w, h);
    // The one texture is the frame's own picture: under every quad are the texels the
    // frame shows there (opaque, like most of a sprite's pixels).
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    run->renderer().drawFrame(run->engine());
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    SDL_Texture* sheet = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);

    if (SDL_RenderGeometry(r, sheet, quads.data(), static_cast<int>(quads.size()), nullptr, 0) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Section real, reference;
    for (auto _ : state) {
        measure(real, [&] {
            run->renderer().drawFrame(run->engine());
            finish(r);
        });
        measure(reference, [&] {
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_RenderGeometry(r, sheet, quads.data(), static_cast<int>(quads.size()), nullptr, 0);
            finish(r);
        });
    }
    if (const char* dir = std::getenv("ZUB_BENCH_PICTURES")) {
        // The last reference picture, then the real one, for a look.
        std::string error;
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        eng::sdl::saveScreenshot(r, std::string(dir) + "/reference-" + size + ".png", error);
        run->renderer().drawFrame(run->engine());
        eng::sdl::saveScreenshot(r, std::string(dir) + "/frame-" + size + ".png", error);
    }
    SDL_DestroyTexture(sheet);
    state.counters["ratio"] = real.cost / reference.cost;
    state.counters["frame"] = real.perRun();
    state.counters["reference"] = reference.perRun();
    state.counters["triangles"] = static_cast<double>(rec.vertices.size() / 3);
    state.SetLabel(std::string("costs in ") + costUnit());
}
BENCHMARK(BM_BusiestFrame)->Args({640, 960})->Args({1280, 1920})->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
