#include "particles/vent.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/clock.h"

namespace eng::particles {

namespace {
/// Particle colours stay within 0..1 (the field clamps only the channels that change).
Color clamped(const Color& c) {
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)};
}
}  // namespace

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
    applyDef();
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
}  // namespace

void Vent::applyDef() {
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
    // (Compared bit by bit: cheaper than colour by colour, and a list is the same list then.)
    const bool sameAim = def.colorChangeTo.has_value() == aimAsked_.has_value() &&
                         (!aimAsked_ || std::memcmp(&*def.colorChangeTo, &*aimAsked_, sizeof(Color)) == 0);
    if (!shades_.empty() && sameAim && def.colorChangeMs == changeMsAsked_ && def.colors.size() == colorsAsked_.size() &&
        std::memcmp(def.colors.data(), colorsAsked_.data(), def.colors.size() * sizeof(Color)) == 0)
        return;
    colorsAsked_ = def.colors;
    aimAsked_ = def.colorChangeTo;
    changeMsAsked_ = def.colorChangeMs;
    shades_.clear();
    const bool changing = def.colorChangeTo && def.colorChangeMs > 0;
    const float k = changing ? static_cast<float>(1.0 / def.colorChangeMs) : 0.f;
    for (const Color& asked : def.colors.empty() ? std::vector<Color>{{1, 1, 1, 1}} : def.colors) {
        const Color c = clamped(asked);
        Color delta{0, 0, 0, 0};
        if (changing) {
            const Color& t = *def.colorChangeTo;
            delta = Color{(t.r - c.r) * k, (t.g - c.g) * k, (t.b - c.b) * k, 0};
        }
        shades_.push_back({c, delta});
    }
}

void Vent::advance() {
    applyDef();
    if (emitting_ && def.emitEveryFrames > 0 && frame_ % def.emitEveryFrames == 0) {
        for (int i = 0; i < def.perEmit && liveCount() < def.maxParticles; ++i) {
            ParticleRandom& r = rng();
            const double a = (def.angleMin + (def.angleMax - def.angleMin) * r.unit()) * kPi / 180.0;
            const double speed = def.speedMin + (def.speedMax - def.speedMin) * r.unit();
            const double x = emitX_ + (r.unit() * 2 - 1) * def.spread;
            const double y = emitY_ + (r.unit() * 2 - 1) * def.spread;
            const double size = def.sizeMin + (def.sizeMax - def.sizeMin) * r.unit();
            std::size_t pick = 0;
            if (!def.colors.empty())
                pick = std::min(static_cast<std::size_t>(r.unit() * def.colors.size()), def.colors.size() - 1);
            const Shade& shade = shades_[pick];
            const auto [cs, sn] = directions_.at(a);
            launch(Start{x, y, cs * speed * kFramesPerSecond, -sn * speed * kFramesPerSecond, size, 0, 0, 0,
                         shade.color, shade.delta},
                   def.lifeMs);
        }
    }
    ++frame_;
    step();
}

Ref<Vent> newVent(Group* parent, VentDef def) { return create<Vent>(parent, std::move(def)); }

}  // namespace eng::particles
