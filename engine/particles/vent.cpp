/*
 * Spawns particles from a definition's random ranges and steers their colour and fade, leaving
 * ageing, motion and drawing to the particle field. Each frame advance() first emits, then sets
 * the rates of colour and alpha change on the live particles, and last calls integrate(), which
 * applies those rates. New particles therefore already age and move in the frame they appear. The
 * definition speaks in frames for speed and gravity, while the field works in seconds, so both are
 * converted on the way.
 */
#include "particles/vent.h"

#include <algorithm>
#include <cmath>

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

// Texture and blend are copied out of def only here, so changing them in def later does not alter
// the drawing; advance() reads its settings from def every frame.
Vent::Vent(VentDef d) : def(std::move(d)) {
    texture = def.texture;
    blend = def.blend;
    // The pool is made at its full size once, so emitting never allocates in a frame.
    reservePool(def.maxParticles);
}

void Vent::advance(double dtMs) {
    // Per-frame units: one frame is dtMs; velocities are stored per second.
    const double framesPerSecond = 1000.0 / dtMs;
    // The first test keeps a zero interval out of the modulo. frame_ also counts while stopped, so
    // with an interval of 3 a vent started at frame 4 first emits at frame 6.
    if (emitting_ && def.emitEveryFrames > 0 && frame_ % def.emitEveryFrames == 0) {
        for (int i = 0; i < def.perEmit && liveCount() < def.maxParticles; ++i) {
            Particle p;
            const double a = (def.angleMin + (def.angleMax - def.angleMin) * rng().unit()) * kPi / 180.0;
            const double speed = def.speedMin + (def.speedMax - def.speedMin) * rng().unit();
            p.x = emitX_ + (rng().unit() * 2 - 1) * def.spread;
            p.y = emitY_ + (rng().unit() * 2 - 1) * def.spread;
            p.originX = p.x;
            p.originY = p.y;
            p.vx = std::cos(a) * speed * framesPerSecond;
            // Negated because y grows downwards: speed 2 at 90 degrees with 20 ms frames gives vy
            // = -100.
            p.vy = -std::sin(a) * speed * framesPerSecond;
            p.lifeMs = def.lifeMs;
            p.size = def.sizeMin + (def.sizeMax - def.sizeMin) * rng().unit();
            const std::size_t pick = def.colors.empty() ? 0 : static_cast<std::size_t>(rng().unit() * def.colors.size());
            p.color = clamped(def.colors.empty() ? Color{1, 1, 1, 1} : def.colors[std::min(pick, def.colors.size() - 1)]);
            if (def.colorChangeTo && def.colorChangeMs > 0) {
                const Color& t = *def.colorChangeTo;
                const float k = static_cast<float>(1.0 / def.colorChangeMs);
                // Alpha gets no change here, as the fade below drives it; the target colour's
                // alpha is unused.
                p.colorDelta = Color{(t.r - p.color.r) * k, (t.g - p.color.g) * k, (t.b - p.color.b) * k, 0};
            } else {
                p.colorDelta = Color{0, 0, 0, 0};
            }
            addParticle(p);
        }
    }
    ++frame_;
    // Stop the colour change where it was aimed, and fade at the end of each life. (A
    // particle's alpha is always within 0..1 already: only the aimed colour is clamped.)
    ParticleArrays& q = arrays();
    // Taken after emitting, because addParticle() may compact or reallocate the arrays.
    const std::size_t from = firstLive(), to = liveEnd();
    if (def.colorChangeTo) {
        const Color aim = clamped(*def.colorChangeTo);
        const double at = def.colorChangeMs;
        const double* __restrict age = q.ageMs.data();
        float* __restrict r = q.r.data();
        float* __restrict g = q.g.data();
        float* __restrict b = q.b.data();
        float* __restrict dr = q.dr.data();
        float* __restrict dg = q.dg.data();
        float* __restrict db = q.db.data();
        for (std::size_t i = from; i < to; ++i) {
            // With colorChangeMs at 0 this holds from age 0, so particles take the target colour
            // at once.
            const bool arrived = age[i] >= at;
            r[i] = arrived ? aim.r : r[i];
            g[i] = arrived ? aim.g : g[i];
            b[i] = arrived ? aim.b : b[i];
            dr[i] = arrived ? 0.f : dr[i];
            dg[i] = arrived ? 0.f : dg[i];
            db[i] = arrived ? 0.f : db[i];
        }
    }
    if (def.fadeOutMs > 0) {
        const double fade = def.fadeOutMs;
        const double* __restrict age = q.ageMs.data();
        const double* __restrict life = q.lifeMs.data();
        const float* __restrict a = q.a.data();
        float* __restrict da = q.da.data();
        for (std::size_t i = from; i < to; ++i) {
            const double left = life[i] - age[i];
            // Recomputed each frame, this gives a straight fade: alpha 1 with 100 ms left loses
            // 0.2 in a 20 ms frame, then 0.8 over 80 ms gives the same rate. The lower bound of
            // one frame avoids dividing by zero.
            const float rate = static_cast<float>(-a[i] / std::max(left, dtMs));
            da[i] = left < fade ? rate : da[i];
        }
    }
    // With 20 ms frames the factor is 2500, so gravity -0.05 becomes -125 units/s².
    const double g = framesPerSecond * framesPerSecond;  // per-frame² to per-second²
    integrate(dtMs, def.gravityX * g, def.gravityY * g, def.scaleFactorX, def.scaleFactorY);
}

// The new vent emits nothing until start() is called.
Ref<Vent> newVent(Group* parent, VentDef def) { return create<Vent>(parent, std::move(def)); }

}  // namespace eng::particles
