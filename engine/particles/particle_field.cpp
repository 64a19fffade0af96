#include "particles/particle_field.h"

#include <cmath>

#include "core/engine.h"
#include "core/image.h"

namespace eng::particles {

namespace {
std::uint64_t g_seed = 0x5eed;
}

ParticleField::ParticleField() : random_(g_seed++) {
    anchorX = anchorY = 0;
    if (hasEngine()) {
        frameListener_ = engine().enterFrame.add([this] {
            if (!isRemoved()) advance(kFrameMs);
        });
    }
}

ParticleField::~ParticleField() {
    if (frameListener_ && hasEngine()) engine().enterFrame.remove(frameListener_);
}

void ParticleField::onRemoved() {
    if (frameListener_ && hasEngine()) engine().enterFrame.remove(frameListener_);
    frameListener_ = 0;
    particles_.clear();
}

void ParticleField::integrate(double dtMs, double gx, double gy, double sx, double sy) {
    const double dt = dtMs / 1000.0;
    std::size_t keep = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.ageMs += dtMs;
        if (p.ageMs >= p.lifeMs) continue;
        if (p.radius != 0 || p.radiusDelta != 0 || p.angleDelta != 0) {
            p.angle += p.angleDelta * dtMs;
            p.radius += p.radiusDelta * dtMs;
            const double a = p.angle * kPi / 180.0;
            p.x = p.originX - std::cos(a) * p.radius;
            p.y = p.originY - std::sin(a) * p.radius;
        } else {
            // Gravity emitters: radial and tangential acceleration relative to the origin.
            double rx = p.x - p.originX, ry = p.y - p.originY;
            const double len = std::hypot(rx, ry);
            if (len > 1e-9) {
                rx /= len;
                ry /= len;
            } else {
                rx = ry = 0;
            }
            const double ax = gx + rx * p.radialAccel - ry * p.tangentialAccel;
            const double ay = gy + ry * p.radialAccel + rx * p.tangentialAccel;
            p.vx += ax * dt;
            p.vy += ay * dt;
            p.x += p.vx * dt;
            p.y += p.vy * dt;
        }
        p.size = std::max(0.0, p.size + p.sizeDelta * dtMs);
        p.xScale *= sx;
        p.yScale *= sy;
        p.rotation += p.rotationDelta * dtMs;
        const float f = static_cast<float>(dtMs);
        p.color = Color{std::clamp(p.color.r + p.colorDelta.r * f, 0.f, 1.f), std::clamp(p.color.g + p.colorDelta.g * f, 0.f, 1.f),
                        std::clamp(p.color.b + p.colorDelta.b * f, 0.f, 1.f), std::clamp(p.color.a + p.colorDelta.a * f, 0.f, 1.f)};
        particles_[keep++] = p;
    }
    particles_.resize(keep);
}

void ParticleField::render(RenderContext& ctx) const {
    if (particles_.empty()) return;
    const TextureId tex = texture.empty() ? 0 : ctx.renderer.imageTexture(texture);
    // Particles live in the parent's coordinates: undo this object's own transform.
    const Affine parentToContent = ctx.transform * localTransform().inverse();
    ctx.renderer.setBlendMode(blend);
    for (const Particle& p : particles_) {
        const double half = p.size / 2;
        if (half <= 0) continue;
        RenderContext pc{ctx.renderer,
                         parentToContent * Affine::translate(p.x, p.y) * Affine::rotateDegrees(p.rotation) *
                             Affine::scale(p.xScale, p.yScale),
                         ctx.alpha};
        Bounds box;
        box.add(Vec2{-half, -half});
        box.add(Vec2{half, half});
        drawTexturedQuad(pc, tex, box, 0, 0, 1, 1, p.color);
    }
    ctx.renderer.setBlendMode(BlendMode::Normal);
}

}  // namespace eng::particles
