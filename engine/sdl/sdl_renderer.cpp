/*
 * Turns the pictures, strings and triangles of a frame into SDL calls and caches what is costly to
 * make. drawFrame fixes scale and origin, then e.render() calls back into the texture, clip and
 * triangle methods. Ids lead into textures_, which owns the SDL textures of images and strings,
 * while scaled_ owns its resized copies itself. The frame number stamps what is used, and entries
 * unused for too long are released once the tree is drawn.
 */
#include "sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "core/engine.h"

namespace eng::sdl {

namespace {

SdlRenderer* g_measuring = nullptr;

TextMetrics measureWithActiveRenderer(const std::string& text, const TextStyle& style) {
    return g_measuring->measure(text, style);
}

// Rounds instead of truncating, so 0.5 gives 127.5 and then 128; the clamp comes first because a
// Uint8 cannot hold values outside 0 to 255.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

double currentScale() { return hasEngine() ? engine().screen.scale() : 1.0; }

}  // namespace

// The newest renderer takes over text measuring from an earlier one. The software flag turns on
// vertex rounding and, with it, the two quad shortcuts in drawTriangles.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::vector<ImageSuffix> suffixes)
    : renderer_(renderer), suffixes_(std::move(suffixes)) {
    SDL_RendererInfo info;
    roundVertices_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    g_measuring = this;
    setTextMeasurer(&measureWithActiveRenderer);
}

// Must run while the SDL renderer still exists, because SDL_DestroyRenderer frees its textures
// too. Measuring is switched off only if no later renderer has taken it over.
SdlRenderer::~SdlRenderer() {
    if (g_measuring == this) {
        g_measuring = nullptr;
        setTextMeasurer(nullptr);
    }
    dropScaled();
    for (auto& [id, slot] : textures_) SDL_DestroyTexture(slot.texture);
}

// The text goes last, so a separator inside it cannot shift the pixel size. A new pixel size makes
// a new key, which keeps pictures of the old size from being used after a resize.
std::string SdlRenderer::textKey(const std::string& text, const TextStyle& style, int px) {
    std::string key = style.font;
    key += '\x1f';
    key += std::to_string(px);
    key += '\x1f';
    key += text;
    return key;
}

// Takes ownership of the texture. The slot says Normal because the texture is set to BLEND here,
// and drawTriangles relies on the two agreeing. Ids count up and are not reused, so a stale id
// finds nothing.
TextureId SdlRenderer::adopt(SDL_Texture* t) {
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const TextureId id = nextId_++;
    textures_[id] = TextureSlot{t, BlendMode::Normal};
    return id;
}

void SdlRenderer::release(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

// Scaled copies go too, since their keys hold the ids released here. Strings stay, as their keys
// carry their own pixel size.
void SdlRenderer::dropImages() {
    dropScaled();
    for (auto& [path, entry] : images_) release(entry.id);
    images_.clear();
}

void SdlRenderer::dropScaled() {
    for (auto& [key, entry] : scaled_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    scaled_.clear();
}

std::size_t SdlRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    std::size_t h = std::hash<TextureId>()(k.source);
    for (const int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// Runs after the tree has stamped what it used: an entry last used in frame 10 survives frame 130
// and goes in frame 131. Text pictures go through release() because textures_ owns their textures.
void SdlRenderer::evictStaleText() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (frame_ - it->second.lastFrame > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > kTextKeepFrames) {
            release(it->second.picture.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::drawFrame(Engine& e) {
    scale_ = e.screen.scale();
    originX_ = static_cast<float>(e.screen.origin().x);
    originY_ = static_cast<float>(e.screen.origin().y);
    // A resize that crosses a suffix threshold reloads pictures in the variant now due.
    std::string chain;
    // The joined candidates for an empty path act as a fingerprint of the variant choice, so a
    // change of scale that leaves the list alone reloads nothing.
    for (const auto& c : imageCandidates("", scale_, suffixes_)) chain += c + '|';
    if (chain != variantChain_) {
        dropImages();
        variantChain_ = chain;
    }
    // Advanced before drawing, so that entries used in this frame carry the new number and
    // drawScaledQuad can compare with frame_ - 1.
    ++frame_;
    clips_.clear();
    blend_ = BlendMode::Normal;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // fillUprightRect changes the renderer's draw colour, so black is set again before each clear.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    e.render(*this);
    SDL_RenderSetClipRect(renderer_, nullptr);
    evictStaleText();
}

SDL_Texture* SdlRenderer::sdlTexture(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.texture;
}

std::string SdlRenderer::loadedFile(const std::string& path) const {
    auto it = images_.find(path);
    return it == images_.end() ? std::string() : it->second.file;
}

TextureId SdlRenderer::imageTexture(const std::string& path) {
    if (auto it = images_.find(path); it != images_.end()) return it->second.id;
    ImageEntry entry;
    // An absent, undecodable or unconvertible file moves on to the next candidate. If none works,
    // the id stays 0, and that result holds until dropImages clears the map.
    for (const std::string& candidate : imageCandidates(path, scale_, suffixes_)) {
        const auto full = engine().files.resolveResource(candidate);
        std::error_code ec;
        if (!full || !std::filesystem::is_regular_file(*full, ec)) continue;
        SDL_Surface* s = IMG_Load(full->c_str());
        if (!s) {
            diag("image: cannot decode " + candidate + ": " + IMG_GetError());
            continue;
        }
        // One pixel format for every picture: SDL's software blitters have fast paths
        // for ARGB8888 onto ARGB8888 and slow ones for most other pairs (plain RGB
        // files above all).
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        SDL_Texture* t = argb ? SDL_CreateTextureFromSurface(renderer_, argb) : nullptr;
        if (argb) SDL_FreeSurface(argb);
        if (!t) {
            diag("image: cannot make a texture of " + candidate + ": " + SDL_GetError());
            continue;
        }
        ++stats_.imageLoads;
        entry.id = adopt(t);
        entry.file = candidate;
        break;
    }
    if (!entry.id) diag("image: not found: " + path);
    // An absent picture is remembered too, so it is reported once.
    images_.emplace(path, entry);
    return entry.id;
}

TextMetrics SdlRenderer::measure(const std::string& text, const TextStyle& style) {
    const double scale = currentScale();
    const int px = TextRaster::pixelSize(style, scale);
    const std::string key = textKey(text, style, px);
    auto it = measures_.find(key);
    if (it == measures_.end()) {
        // Layout code measures the same few strings over and over; keep a bounded memo.
        if (measures_.size() > 4096) measures_.clear();
        it = measures_.emplace(key, raster_.measurePixels(text, style, px)).first;
    }
    // The memo holds pixels and the division comes last, so the result follows the current scale:
    // 90 pixels at scale 1.5 are 60 content units.
    return {it->second.width / scale, it->second.height / scale};
}

// A string that cannot be rendered is stored as well, so a failure is not retried on each call,
// only after the entry has gone unused and been evicted.
TextTexture SdlRenderer::textTexture(const std::string& text, const TextStyle& style) {
    const int px = TextRaster::pixelSize(style, scale_);
    const std::string key = textKey(text, style, px);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry entry;
        const TextMetrics size = raster_.measurePixels(text, style, px);
        if (SDL_Surface* s = raster_.render(text, style, px)) {
            ++stats_.textRenders;
            if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s)) {
                entry.picture.texture = adopt(t);
                entry.picture.width = size.width / scale_;
                entry.picture.height = size.height / scale_;
            }
            SDL_FreeSurface(s);
        }
        it = texts_.emplace(key, entry).first;
    }
    it->second.lastFrame = frame_;
    return it->second.picture;
}

SDL_BlendMode SdlRenderer::sdlBlend() const {
    return blend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Maps content vertices to pixels, then picks a way to draw them. Id 0 means plain coloured
// triangles; an id no longer in textures_ draws nothing.
void SdlRenderer::drawTriangles(TextureId texture, const Vertex* vertices, int count) {
    if (count < 3 || !vertices) return;
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    SDL_Texture* tex = nullptr;
    if (texture) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;
        tex = it->second.texture;
        // SDL is told only when the mode differs from the slot's, so code that changes a texture's
        // blend mode elsewhere must put it back.
        if (it->second.mode != blend_) {
            SDL_SetTextureBlendMode(tex, sdlBlend());
            it->second.mode = blend_;
        }
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend());
    }
    count -= count % 3;
    scratch_.resize(static_cast<std::size_t>(count));
    const float s = static_cast<float>(scale_);
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& o = scratch_[static_cast<std::size_t>(i)];
        o.position = SDL_FPoint{(v.x - originX_) * s, (v.y - originY_) * s};
        if (roundVertices_) o.position = SDL_FPoint{std::round(o.position.x), std::round(o.position.y)};
        o.color = SDL_Color{channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
        o.tex_coord = SDL_FPoint{v.u, v.v};
    }
    // Only a lone quad on the software renderer tries a shortcut. Both helpers return false before
    // drawing to the frame, so the general path can still draw the quad.
    const bool done = roundVertices_ && count == 6 && (tex ? drawScaledQuad(texture, tex, count) : fillUprightRect());
    if (!done) SDL_RenderGeometry(renderer_, tex, scratch_.data(), count, nullptr, 0);
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
}

bool SdlRenderer::fillUprightRect() {
    // Two triangles of one colour that together make an upright rectangle, in whatever
    // order of corners (a shade's full-screen rectangle comes as bottom left, top left,
    // top right / top right, bottom right, bottom left): one rectangle fill, which SDL's
    // software renderer does row by row instead of triangle by triangle.
    const SDL_Vertex* v = scratch_.data();
    float xs[2] = {v[0].position.x, v[0].position.x}, ys[2] = {v[0].position.y, v[0].position.y};
    for (int i = 1; i < 6; ++i) {
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
        xs[0] = std::min(xs[0], v[i].position.x);
        xs[1] = std::max(xs[1], v[i].position.x);
        ys[0] = std::min(ys[0], v[i].position.y);
        ys[1] = std::max(ys[1], v[i].position.y);
    }
    if (!(xs[0] < xs[1] && ys[0] < ys[1])) return false;
    // Each vertex is a corner; each triangle has three different corners, and the corner
    // each one lacks is the other's, so together they cover the rectangle once.
    int missing[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint p = v[t * 3 + k].position;
            if ((p.x != xs[0] && p.x != xs[1]) || (p.y != ys[0] && p.y != ys[1])) return false;
            // Corners are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right. The
            // shade's first triangle sets bits 2, 0 and 1 (7) and lacks 8; its second sets 14 and
            // lacks 1. Together the missing bits make 9, so the triangles share a diagonal.
            seen |= 1 << ((p.x == xs[1] ? 1 : 0) + (p.y == ys[1] ? 2 : 0));
        }
        if (__builtin_popcount(static_cast<unsigned>(seen)) != 3) return false;
        missing[t] = 15 & ~seen;
    }
    // The corners the triangles lack must be opposite ones (bits 0 and 3, or 1 and 2).
    if ((missing[0] | missing[1]) != 9 && (missing[0] | missing[1]) != 6) return false;
    const SDL_FRect r{xs[0], ys[0], xs[1] - xs[0], ys[1] - ys[0]};
    SDL_SetRenderDrawColor(renderer_, v[0].color.r, v[0].color.g, v[0].color.b, v[0].color.a);
    SDL_RenderFillRectF(renderer_, &r);
    return true;
}

// Relies on whole-number positions, which drawTriangles provides by rounding first. It checks the
// shape, builds a key from region and size, waits for a second consecutive frame, makes the copy
// and then draws that in place of the source.
bool SdlRenderer::drawScaledQuad(TextureId texture, SDL_Texture* source, int) {
    // The engine's quads come as corners 0 1 2, 0 2 3 (top left, top right, bottom right,
    // bottom left); only an upright, unflipped one of a single colour is taken.
    const SDL_Vertex* v = scratch_.data();
    const SDL_FPoint a = v[0].position, c = v[2].position;
    auto same = [](SDL_FPoint p, float x, float y) { return p.x == x && p.y == y; };
    if (!same(v[3].position, a.x, a.y) || !same(v[4].position, c.x, c.y) || !same(v[1].position, c.x, a.y) ||
        !same(v[5].position, a.x, c.y) || !(a.x < c.x && a.y < c.y))
        return false;
    const SDL_FPoint ta = v[0].tex_coord, tc = v[2].tex_coord;
    if (!same(v[1].tex_coord, tc.x, ta.y) || !same(v[5].tex_coord, ta.x, tc.y) || !same(v[3].tex_coord, ta.x, ta.y) ||
        !same(v[4].tex_coord, tc.x, tc.y) || !(ta.x < tc.x && ta.y < tc.y))
        return false;
    for (int i = 1; i < 6; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &tw, &th) != 0) return false;
    ScaledKey key;
    key.source = texture;
    // Turns texture coordinates back into texels: u from 0.25 to 0.75 on a texture 128 wide gives
    // sx 32 and sw 96 - 32 = 64.
    key.sx = static_cast<int>(std::lround(ta.x * float(tw)));
    key.sy = static_cast<int>(std::lround(ta.y * float(th)));
    key.sw = static_cast<int>(std::lround(tc.x * float(tw))) - key.sx;
    key.sh = static_cast<int>(std::lround(tc.y * float(th))) - key.sy;
    key.dw = static_cast<int>(c.x - a.x);
    key.dh = static_cast<int>(c.y - a.y);
    if (key.sw <= 0 || key.sh <= 0 || (key.sw == key.dw && key.sh == key.dh)) return false;
    // Caps one copy at 4096 x 4096 pixels of four bytes, which is 64 MiB.
    if (key.dw > 4096 || key.dh > 4096) return false;
    auto [it, added] = scaled_.try_emplace(key);
    ScaledEntry& entry = it->second;
    // Read before lastFrame is overwritten. A second draw within one frame does not count, because
    // lastFrame then equals frame_.
    const bool drawnLastFrame = !added && entry.lastFrame == frame_ - 1;
    entry.lastFrame = frame_;
    if (!entry.texture) {
        // A size seen once (a tween passing through) is drawn directly; a size that stays
        // is scaled once, the way SDL would scale it in the frame.
        if (!drawnLastFrame) return false;
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.dw, key.dh);
        if (!entry.texture) return false;
        ++stats_.scaledCopies;
        // Making the copy borrows the renderer in mid-frame. Target, clip and the source's blend,
        // colour and alpha settings are saved here and put back below, because later draws and the
        // slot's remembered mode depend on them.
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        SDL_Rect clip;
        const bool clipped = SDL_RenderIsClipEnabled(renderer_);
        if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(source, &mode);
        Uint8 r = 255, g = 255, b = 255, al = 255;
        SDL_GetTextureColorMod(source, &r, &g, &b);
        SDL_GetTextureAlphaMod(source, &al);
        SDL_SetRenderTarget(renderer_, entry.texture);
        // With blending off and neutral modulation the copy takes colour and alpha as they are;
        // blending here would apply the alpha once now and again when the copy is drawn.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        const SDL_Rect from{key.sx, key.sy, key.sw, key.sh};
        SDL_RenderCopy(renderer_, source, &from, nullptr);
        SDL_SetTextureBlendMode(source, mode);
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, al);
        SDL_SetRenderTarget(renderer_, target);
        if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    // Set on each draw, since the copy has no TextureSlot to remember its mode and may be drawn
    // under either one.
    SDL_SetTextureBlendMode(entry.texture, sdlBlend());
    SDL_Vertex q[6];
    for (int i = 0; i < 6; ++i) q[i] = v[i];
    q[0].tex_coord = q[3].tex_coord = SDL_FPoint{0, 0};
    q[1].tex_coord = SDL_FPoint{1, 0};
    q[2].tex_coord = q[4].tex_coord = SDL_FPoint{1, 1};
    q[5].tex_coord = SDL_FPoint{0, 1};
    SDL_RenderGeometry(renderer_, entry.texture, q, 6, nullptr, 0);
    return true;
}

void SdlRenderer::pushClip(const Bounds& content) {
    const double s = scale_;
    // Edges are rounded, not sizes, so clips that share an edge meet without a gap or overlap: at
    // scale 1.5 and origin 0, content 1 to 3 becomes 1.5 to 4.5, then 2 to 5, three pixels wide.
    const int x0 = static_cast<int>(std::lround((content.xMin - originX_) * s));
    const int y0 = static_cast<int>(std::lround((content.yMin - originY_) * s));
    const int x1 = static_cast<int>(std::lround((content.xMax - originX_) * s));
    const int y1 = static_cast<int>(std::lround((content.yMax - originY_) * s));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // Each stored clip is already cut by those below it, so the top of the stack alone describes
    // the visible area, and a clip inside an empty one is empty too.
    if (!clips_.empty()) {
        SDL_Rect both{0, 0, 0, 0};
        if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = SDL_Rect{0, 0, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    if (r.w > 0 && r.h > 0) SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    // An empty clip is never handed to SDL: drawTriangles skips drawing under it instead.
    if (clips_.empty())
        SDL_RenderSetClipRect(renderer_, nullptr);
    else if (clips_.back().w > 0 && clips_.back().h > 0)
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

}  // namespace eng::sdl
