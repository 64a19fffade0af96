#include "particles/vent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/bits.h"
#include "core/clock.h"
#include "particles/extremes.h"

namespace eng::particles {

namespace {
/// Particle colours stay within 0..1 (the field clamps only the channels that change).
Color clamped(const Color& c) {
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)};
}
}  // namespace

// The fade takes the last 400 of 700 ms, so it starts at age 300. A scale factor of 0.985 per
// frame leaves about 0.74 of the size after 20 frames.
VentDef flamePreset() {
    VentDef d;
    d.colors = {{1, 0.55f, 0.1f, 1}, {1, 0.8f, 0.2f, 1}, {1, 0.3f, 0.05f, 1}};
    d.angleMin = 70;
    d.angleMax = 110;
    d.speedMin = 0.8;
    d.speedMax = 2.0;
    d.gravityY = -0.05;  // flames rise
    d.lifeMs = 700;
    d.fadeOutMs = 400;
    d.sizeMin = 14;
    d.sizeMax = 24;
    d.scaleFactorX = d.scaleFactorY = 0.985;
    d.perEmit = 3;
    return d;
}

Vent::Vent(VentDef d) : def(std::move(d)) {
    texture = def.texture;
    blend = def.blend;
    remake();
    // The pool is made once, so emitting never allocates in a frame: lives are equal, so
    // no more particles are held than are launched within one life.
    const double lifeFrames = std::ceil(std::max(def.lifeMs, 0.0) / kFrameMs) + 1;
    const double launches = def.emitEveryFrames > 0 ? std::ceil(lifeFrames / def.emitEveryFrames) : 0;
    const double held = std::min(static_cast<double>(def.maxParticles), std::max(def.perEmit, 0) * launches);
    reservePool(static_cast<std::size_t>(held), def.lifeMs);
}

namespace {
/// Per-frame units to per-second ones.
constexpr double kFramesPerSecond = 1000.0 / kFrameMs;
bool same(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }
/// A fraction's bits (at most 31) as a double.
double whole(std::uint64_t bits) { return static_cast<double>(static_cast<std::int32_t>(bits)); }
}  // namespace

[[gnu::always_inline]] inline void Vent::applyDef() {
    const Asked& a = asked_;
    const std::uint64_t changed =
        (bitsOf(def.gravityX) ^ bitsOf(a.gravityX)) | (bitsOf(def.gravityY) ^ bitsOf(a.gravityY)) |
        (bitsOf(def.scaleFactorX) ^ bitsOf(a.scaleFactorX)) | (bitsOf(def.scaleFactorY) ^ bitsOf(a.scaleFactorY)) |
        (bitsOf(def.fadeOutMs) ^ bitsOf(a.fadeOutMs)) | (bitsOf(def.angleMin) ^ bitsOf(a.angleMin)) |
        (bitsOf(def.angleMax) ^ bitsOf(a.angleMax)) | (bitsOf(def.colorChangeMs) ^ bitsOf(a.colorChangeMs)) |
        (def.colors.size() ^ a.colors);
    if (changed == 0 && def.colorChangeTo.has_value() == a.aim.has_value() &&
        (!a.aim || same(*def.colorChangeTo, *a.aim)))
        return;
    remake();
}

[[gnu::noinline]] void Vent::remake() {
    asked_ = Asked{def.gravityX,   def.gravityY, def.scaleFactorX,  def.scaleFactorY, def.fadeOutMs,
                   def.angleMin,   def.angleMax, def.colorChangeMs, def.colorChangeTo, def.colors.size()};
    // Gravity is given per frame², the field's per second².
    const double g = kFramesPerSecond * kFramesPerSecond;
    setGravity(def.gravityX * g, def.gravityY * g);
    setScaleFactors(def.scaleFactorX, def.scaleFactorY);
    // The colour change stops where it was aimed; each life fades at its end.
    setColorStop(def.colorChangeTo, def.colorChangeMs);
    setFadeOut(def.fadeOutMs);
    const double lo = def.angleMin * kPi / 180.0, hi = def.angleMax * kPi / 180.0;
    directions_.cover(std::min(lo, hi), std::max(lo, hi));
    // Each colour of the list, held within 0..1, and its change per ms toward the aim.
    shades_.clear();
    const bool changing = def.colorChangeTo && def.colorChangeMs > 0;
    const float k = changing ? static_cast<float>(1.0 / def.colorChangeMs) : 0.f;
    static const Color kWhite{1, 1, 1, 1};
    const Color* list = def.colors.empty() ? &kWhite : def.colors.data();
    for (std::size_t i = 0; i < std::max<std::size_t>(def.colors.size(), 1); ++i) {
        const Color c = clamped(list[i]);
        Color delta{0, 0, 0, 0};
        if (changing) {
            const Color& t = *def.colorChangeTo;
            delta = Color{(t.r - c.r) * k, (t.g - c.g) * k, (t.b - c.b) * k, 0};
        }
        shades_.push_back({list[i], c, delta});
    }
    shadeCount_ = shades_.size();
}

void Vent::advance() {
    applyDef();
    const int every = def.emitEveryFrames;
    if (emitting_ && every > 0 && (every == 1 || frame_ % every == 0) && def.perEmit > 0 &&
        liveCount() < def.maxParticles)
        emit(std::min(static_cast<std::size_t>(def.perEmit), def.maxParticles - liveCount()));
    ++frame_;
    step();
}

void Vent::emit(std::size_t n) {
    // Each draw gives three fractions f of 21 bits (plenty for where a glow starts): a value
    // v0 + (v1 - v0) f is then v0 plus a whole number times a step worked out here.
    constexpr int kBits = Directions::kFractionBits;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
    constexpr double kUnit = 1.0 / static_cast<double>(kMask + 1);
    Steps& k = steps_;
    k.speed0 = def.speedMin * kFramesPerSecond;
    k.speed = (def.speedMax - def.speedMin) * kFramesPerSecond * kUnit;
    k.x0 = emitX_ - def.spread;
    k.y0 = emitY_ - def.spread;
    k.spread = 2 * def.spread * kUnit;
    k.size0 = def.sizeMin;
    k.size = (def.sizeMax - def.sizeMin) * kUnit;
    launchStill(n, def.lifeMs, [this](Start& s) {
        const Steps& k = steps_;
        ParticleRandom& r = rng();
        const std::uint64_t a = r.bits(), b = r.bits();
        const auto [cs, sn] = directions_.atFraction(static_cast<std::uint32_t>(a & kMask));
        const double speed = k.speed0 + k.speed * whole((a >> kBits) & kMask);
        s.x = k.x0 + k.spread * whole(b & kMask);
        s.y = k.y0 + k.spread * whole((b >> kBits) & kMask);
        s.vx = cs * speed;
        s.vy = -sn * speed;
        s.size = atLeast(0.0, k.size0 + k.size * whole(b >> (64 - kBits)));
        const std::uint64_t pick = ((a >> (64 - kBits)) * shadeCount_) >> kBits;
        // A colour of the list changed in place since its shade was made: all are made again.
        // (The list is as long as when they were made: applyDef saw to that this frame.)
        if (pick < asked_.colors && !same(shades_[pick].asked, def.colors[pick])) remake();
        const Shade& shade = shades_[pick];
        s.color = shade.color;
        s.colorDelta = shade.delta;
    });
}

// The new vent emits nothing until start() is called.
Ref<Vent> newVent(Group* parent, VentDef def) { return create<Vent>(parent, std::move(def)); }

}  // namespace eng::particles
