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
    clearParticles();
}

void ParticleField::addParticle(const Particle& p) {
    if (p.radius != 0 || p.radiusDelta != 0 || p.angleDelta != 0) terms_ |= kCircling;
    if (p.radialAccel != 0 || p.tangentialAccel != 0) terms_ |= kAccelerating;
    if (p.sizeDelta != 0 || p.size < 0) terms_ |= kSizing;
    if (p.rotationDelta != 0) terms_ |= kTurning;
    if (p.colorDelta.r != 0 || p.colorDelta.g != 0 || p.colorDelta.b != 0) terms_ |= kTinting;
    if (first_ > 0 && particles_.size() == particles_.capacity()) {
        particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
    particles_.push_back(p);
}

void ParticleField::integrate(double dtMs, double gx, double gy, double sx, double sy) {
    // Updated in place, and a term that is zero for a particle is skipped: adding a zero
    // or multiplying by one leaves the value exactly as it was, so the result is the same
    // as the full formulas give. The trail's particles have no radial or tangential
    // acceleration, rotation, size change or colour change apart from their fade.
    const double dt = dtMs / 1000.0;
    const double dvx = gx * dt, dvy = gy * dt;
    const bool scales = sx != 1 || sy != 1;
    const float f = static_cast<float>(dtMs);
    // Which terms any live particle has (noted as they were added): the others are not
    // even looked at.
    const bool circling = terms_ & kCircling, accelerating = terms_ & kAccelerating, sizing = terms_ & kSizing,
               turning = terms_ & kTurning, tinting = terms_ & kTinting;
    const std::size_t n = particles_.size();
    Particle* all = particles_.data();
    // Dying at the front moves first_; a particle that dies behind a live one (lives of
    // different lengths) is taken out afterwards, keeping the others in order.
    bool deadBehind = false;
    for (std::size_t i = first_; i < n; ++i) {
        Particle& p = all[i];
        p.ageMs += dtMs;
        if (p.ageMs >= p.lifeMs) {
            if (i == first_)
                ++first_;
            else
                deadBehind = true;
            continue;
        }
        if (circling && (p.radius != 0 || p.radiusDelta != 0 || p.angleDelta != 0)) {
            p.angle += p.angleDelta * dtMs;
            p.radius += p.radiusDelta * dtMs;
            const double a = p.angle * kPi / 180.0;
            p.x = p.originX - std::cos(a) * p.radius;
            p.y = p.originY - std::sin(a) * p.radius;
        } else {
            if (accelerating && (p.radialAccel != 0 || p.tangentialAccel != 0)) {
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
            } else {
                p.vx += dvx;
                p.vy += dvy;
            }
            p.x += p.vx * dt;
            p.y += p.vy * dt;
        }
        if (sizing) {
            if (p.sizeDelta != 0) {
                p.size = std::max(0.0, p.size + p.sizeDelta * dtMs);
            } else if (p.size < 0) {
                p.size = 0;
            }
        }
        if (scales) {
            p.xScale *= sx;
            p.yScale *= sy;
        }
        if (turning && p.rotationDelta != 0) p.rotation += p.rotationDelta * dtMs;
        const Color& d = p.colorDelta;
        if (tinting && (d.r != 0 || d.g != 0 || d.b != 0)) {
            p.color.r = std::clamp(p.color.r + d.r * f, 0.f, 1.f);
            p.color.g = std::clamp(p.color.g + d.g * f, 0.f, 1.f);
            p.color.b = std::clamp(p.color.b + d.b * f, 0.f, 1.f);
        }
        if (d.a != 0) p.color.a = std::clamp(p.color.a + d.a * f, 0.f, 1.f);
    }
    if (deadBehind) {
        particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
        std::erase_if(particles_, [](const Particle& p) { return p.ageMs >= p.lifeMs; });
    }
    if (first_ == particles_.size()) clearParticles();  // and forget the terms
}

void ParticleField::render(RenderContext& ctx) const {
    if (liveCount() == 0) return;
    const TextureId tex = texture.empty() ? 0 : ctx.renderer.imageTexture(texture);
    // Particles live in the parent's coordinates: undo this object's own transform.
    const Affine parentToContent = ctx.transform * localTransform().inverse();
    ctx.renderer.setBlendMode(blend);
    for (const Particle& p : particles()) {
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
