// The busiest real frame of the shipped game, the end-level popup over a level (M13 won
// by its stored solution), drawn by the software renderer at 640 x 960 and at 1280 x 1920,
// against a reference in the same run: one SDL_RenderGeometry call drawing the frame's
// triangles 1:1 from one texture holding the very texels the frame shows (see Reference
// below), the least SDL itself can do for that picture. "ratio" is the real frame over
// the reference (goal: at most 1.5 at both sizes). Costs are CPU time, or instructions
// under callgrind (support/sections.h). ZUB_BENCH_PICTURES=DIR saves both pictures there.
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

/// Keeps the draws of a frame (vertices in pixels, rounded as the software renderer
/// rounds them), drawing nothing.
class Recorder : public eng::Renderer {
public:
    struct Draw {
        eng::TextureId texture = 0;
        std::vector<SDL_Vertex> vertices;
    };
    Recorder(eng::sdl::SdlRenderer& real, const eng::Screen& s) : real_(real), screen_(s) {}
    void setBlendMode(eng::BlendMode) override {}
    eng::TextureId imageTexture(const std::string& p) override { return real_.imageTexture(p); }
    eng::TextTexture textTexture(const std::string& t, const eng::TextStyle& s) override { return real_.textTexture(t, s); }
    void drawTriangles(eng::TextureId tex, const eng::Vertex* v, int n) override {
        Draw d;
        d.texture = tex;
        auto channel = [](float c) { return Uint8(std::lround(std::clamp(c, 0.f, 1.f) * 255)); };
        for (int i = 0; i + 2 < n; i += 3)
            for (int k = i; k < i + 3; ++k) {
                const eng::Vec2 p = screen_.contentToPixel(v[k].x, v[k].y);
                const eng::Color& c = v[k].color;
                d.vertices.push_back(SDL_Vertex{{std::round(float(p.x)), std::round(float(p.y))},
                                                {channel(c.r), channel(c.g), channel(c.b), channel(c.a)},
                                                {v[k].u, v[k].v}});
            }
        draws.push_back(std::move(d));
    }
    void pushClip(const eng::Bounds&) override {}
    void popClip() override {}
    std::vector<Draw> draws;

private:
    eng::sdl::SdlRenderer& real_;
    const eng::Screen& screen_;
};

/// The reference picture: every draw of the frame gets a region of one atlas texture
/// holding exactly the texels the frame puts on the screen there (its picture scaled to
/// the size drawn, or its fill colour), and the whole frame is one SDL_RenderGeometry call
/// copying those regions 1:1 with the frame's vertex colours: each draw becomes a plain
/// copy of the visible part of its box (transparent where the frame leaves the box alone:
/// around a circle, the corners of a rotated picture). It blends what the frame blends,
/// without the frame's scaling, triangle filling and many calls.
struct Reference {
    SDL_Texture* atlas = nullptr;
    std::vector<SDL_Vertex> vertices;
    ~Reference() {
        if (atlas) SDL_DestroyTexture(atlas);
    }
};

std::unique_ptr<Reference> buildReference(SDL_Renderer* r, eng::sdl::SdlRenderer& real,
                                          const std::vector<Recorder::Draw>& draws, int w, int h) {
    struct Piece {
        const Recorder::Draw* draw;
        SDL_Rect screen;       ///< the visible part, in pixels
        SDL_Point at{0, 0};  ///< its place in the atlas
    };
    std::vector<Piece> pieces;
    for (const Recorder::Draw& d : draws) {
        if (d.vertices.empty()) continue;
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const SDL_Vertex& v : d.vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        const int cx0 = std::max(0, int(x0)), cy0 = std::max(0, int(y0));
        const int cx1 = std::min(w, int(std::ceil(x1))), cy1 = std::min(h, int(std::ceil(y1)));
        if (cx0 >= cx1 || cy0 >= cy1) continue;
        pieces.push_back({&d, SDL_Rect{cx0, cy0, cx1 - cx0, cy1 - cy0}, {0, 0}});
    }
    // Shelves, left to right, top to bottom. The atlas's sides are powers of two, so that
    // every region's texture coordinates are exact and SDL sees each copy as 1:1.
    auto pow2 = [](int n) {
        int p = 1;
        while (p < n) p *= 2;
        return p;
    };
    const int atlasWidth = pow2(std::max(w, 2048));
    int x = 0, y = 0, shelf = 0;
    for (Piece& p : pieces) {
        if (x + p.screen.w > atlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        p.at = {x, y};
        x += p.screen.w;
        shelf = std::max(shelf, p.screen.h);
    }
    const int atlasHeight = pow2(y + shelf);
    auto ref = std::make_unique<Reference>();
    ref->atlas = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, atlasWidth, atlasHeight);
    if (!ref->atlas) return nullptr;
    SDL_SetRenderTarget(r, ref->atlas);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    const float aw = float(atlasWidth), ah = float(atlasHeight);
    for (const Piece& p : pieces) {
        const float dx = float(p.at.x - p.screen.x), dy = float(p.at.y - p.screen.y);
        const SDL_Rect region{p.at.x, p.at.y, p.screen.w, p.screen.h};
        SDL_RenderSetClipRect(r, &region);
        // The texels: the draw itself, moved into its region, written as they are.
        std::vector<SDL_Vertex> v = p.draw->vertices;
        SDL_Texture* tex = p.draw->texture ? real.sdlTexture(p.draw->texture) : nullptr;
        for (SDL_Vertex& q : v) {
            q.position.x += dx;
            q.position.y += dy;
            if (tex) q.color = {255, 255, 255, 255};  // the frame's tint stays in the copy
        }
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (tex) {
            SDL_GetTextureBlendMode(tex, &mode);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        }
        SDL_RenderGeometry(r, tex, v.data(), int(v.size()), nullptr, 0);
        if (tex) SDL_SetTextureBlendMode(tex, mode);
        // The copy: the visible part of the draw's box 1:1 (around a rotated picture or a
        // circle the region is transparent, as the frame leaves it there).
        const SDL_Color c = tex ? p.draw->vertices[0].color : SDL_Color{255, 255, 255, 255};
        const float sx0 = float(p.screen.x), sy0 = float(p.screen.y);
        const float sx1 = sx0 + float(p.screen.w), sy1 = sy0 + float(p.screen.h);
        const float u0 = float(p.at.x) / aw, v0 = float(p.at.y) / ah;
        const float u1 = float(p.at.x + p.screen.w) / aw, v1 = float(p.at.y + p.screen.h) / ah;
        const SDL_Vertex corner[4] = {{{sx0, sy0}, c, {u0, v0}}, {{sx1, sy0}, c, {u1, v0}},
                                      {{sx1, sy1}, c, {u1, v1}}, {{sx0, sy1}, c, {u0, v1}}};
        for (const int k : {0, 1, 2, 0, 2, 3}) ref->vertices.push_back(corner[k]);
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetTextureBlendMode(ref->atlas, SDL_BLENDMODE_BLEND);
    return ref;
}

/// Plays M13's stored solution to its end, where the end-level popup shows.
std::unique_ptr<ShippedRun> popupOverLevel(int w, int h) {
    auto run = std::make_unique<ShippedRun>(storedSolution("M13"), w, h);
    while (run->step()) {
    }
    // Pictures and text are loaded by the first drawing, scaled copies made by the
    // second (the renderer makes them for what stays drawn): neither is measured.
    run->draw();
    run->draw();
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
    const auto ref = buildReference(r, run->renderer(), rec.draws, w, h);
    if (!ref) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    if (SDL_RenderGeometry(r, ref->atlas, ref->vertices.data(), int(ref->vertices.size()), nullptr, 0) != 0) {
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
            SDL_RenderGeometry(r, ref->atlas, ref->vertices.data(), int(ref->vertices.size()), nullptr, 0);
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
    state.counters["ratio"] = real.cost / reference.cost;
    state.counters["frame"] = real.perRun();
    state.counters["reference"] = reference.perRun();
    state.counters["triangles"] = static_cast<double>(ref->vertices.size() / 3);
    state.SetLabel(std::string("costs in ") + costUnit());
}
// Instruction counts are the same every time: a few frames do under callgrind.
BENCHMARK(BM_BusiestFrame)
    ->Args({640, 960})
    ->Args({1280, 1920})
    ->Iterations(bench_support::exact() ? 3 : 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
