#include "particles/particle_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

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

void ParticleArrays::push(const Particle& p) {
    x.push_back(p.x);
    y.push_back(p.y);
    vx.push_back(p.vx);
    vy.push_back(p.vy);
    ageMs.push_back(p.ageMs);
    lifeMs.push_back(p.lifeMs);
    size.push_back(p.size);
    sizeDelta.push_back(p.sizeDelta);
    xScale.push_back(p.xScale);
    yScale.push_back(p.yScale);
    rotation.push_back(p.rotation);
    rotationDelta.push_back(p.rotationDelta);
    angle.push_back(p.angle);
    angleDelta.push_back(p.angleDelta);
    radius.push_back(p.radius);
    radiusDelta.push_back(p.radiusDelta);
    radialAccel.push_back(p.radialAccel);
    tangentialAccel.push_back(p.tangentialAccel);
    originX.push_back(p.originX);
    originY.push_back(p.originY);
    r.push_back(p.color.r);
    g.push_back(p.color.g);
    b.push_back(p.color.b);
    a.push_back(p.color.a);
    dr.push_back(p.colorDelta.r);
    dg.push_back(p.colorDelta.g);
    db.push_back(p.colorDelta.b);
    da.push_back(p.colorDelta.a);
}

Particle ParticleArrays::at(std::size_t i) const {
    Particle p;
    p.x = x[i];
    p.y = y[i];
    p.vx = vx[i];
    p.vy = vy[i];
    p.ageMs = ageMs[i];
    p.lifeMs = lifeMs[i];
    p.size = size[i];
    p.sizeDelta = sizeDelta[i];
    p.xScale = xScale[i];
    p.yScale = yScale[i];
    p.rotation = rotation[i];
    p.rotationDelta = rotationDelta[i];
    p.angle = angle[i];
    p.angleDelta = angleDelta[i];
    p.radius = radius[i];
    p.radiusDelta = radiusDelta[i];
    p.radialAccel = radialAccel[i];
    p.tangentialAccel = tangentialAccel[i];
    p.originX = originX[i];
    p.originY = originY[i];
    p.color = Color{r[i], g[i], b[i], a[i]};
    p.colorDelta = Color{dr[i], dg[i], db[i], da[i]};
    return p;
}

std::vector<Particle> ParticleField::particles() const {
    std::vector<Particle> out;
    out.reserve(liveCount());
    for (std::size_t i = first_; i < p_.count(); ++i) out.push_back(p_.at(i));
    return out;
}

void ParticleField::addParticle(const Particle& p) {
    if (p.radius != 0 || p.radiusDelta != 0 || p.angleDelta != 0) terms_ |= kCircling;
    if (p.radialAccel != 0 || p.tangentialAccel != 0) terms_ |= kAccelerating;
    if (p.sizeDelta != 0 || p.size < 0) terms_ |= kSizing;
    if (p.rotationDelta != 0) terms_ |= kTurning;
    if (p.colorDelta.r != 0 || p.colorDelta.g != 0 || p.colorDelta.b != 0) terms_ |= kTinting;
    if (first_ > 0 && p_.count() == p_.capacity()) dropDead(false);
    p_.push(p);
}

void ParticleField::dropDead(bool deadBehind) {
    const auto front = static_cast<std::ptrdiff_t>(first_);
    const std::size_t n = p_.count();
    if (!deadBehind) {
        p_.each([front](auto& v) { v.erase(v.begin(), v.begin() + front); });
        first_ = 0;
        return;
    }
    // Keep the live ones in order. Those before the first dead one stay where they are;
    // after it each array's runs of live values move down over the dead, the runs worked
    // out once (a few particles die at a time, so the runs are long).
    const double* age = p_.ageMs.data();
    const double* life = p_.lifeMs.data();
    std::size_t firstDead = first_;
    while (firstDead < n && age[firstDead] < life[firstDead]) ++firstDead;
    kept_.reserve(p_.capacity());  // allocates only when the pool itself has grown
    kept_.clear();
    std::size_t end = firstDead;
    for (std::size_t i = firstDead; i < n; ++i) {
        if (!(age[i] < life[i])) continue;
        const auto at = static_cast<std::uint32_t>(i);
        if (!kept_.empty() && kept_.back().second == at) ++kept_.back().second;
        else kept_.emplace_back(at, at + 1);
        ++end;
    }
    p_.each([&](auto& v) {
        auto* data = v.data();
        auto* to = data + firstDead;
        for (const auto& [from, until] : kept_) to = std::copy(data + from, data + until, to);
        v.resize(end);
    });
}

void ParticleField::integrate(double dtMs, double gx, double gy, double sx, double sy) {
    // A term that is zero for a particle is skipped: adding a zero or multiplying by one
    // leaves the value exactly as it was, so the result is the same as the full formulas
    // give. The trail's particles have no circling, radial or tangential acceleration,
    // rotation, size change or colour change apart from their fade. Each value is updated
    // by a loop of its own over plain arrays; a dead particle still in the arrays is
    // taken out before anything but its age is looked at.
    const double dt = dtMs / 1000.0;
    const double dvx = gx * dt, dvy = gy * dt;
    const float f = static_cast<float>(dtMs);
    const bool circling = terms_ & kCircling, accelerating = terms_ & kAccelerating, sizing = terms_ & kSizing,
               turning = terms_ & kTurning, tinting = terms_ & kTinting;
    std::size_t n = p_.count();
    {
        double* __restrict age = p_.ageMs.data();
        const double* __restrict life = p_.lifeMs.data();
        // Aged, and the dead counted, in one pass.
        const std::size_t from = first_;
        double dead = 0;  // a count kept in a double, so that the loop is one of doubles
        for (std::size_t i = from; i < n; ++i) {
            age[i] += dtMs;
            dead += age[i] >= life[i] ? 1.0 : 0.0;
        }
        // Dying at the front moves first_; a particle that dies behind a live one (lives of
        // different lengths) is taken out, keeping the others in order.
        while (first_ < n && age[first_] >= life[first_]) ++first_;
        const bool deadBehind = dead > static_cast<double>(first_ - from);
        if (deadBehind) {
            dropDead(true);
            n = p_.count();
        }
    }
    if (first_ == n) {
        clearParticles();  // and forget the terms
        return;
    }
    const std::size_t b = first_;
    double* __restrict x = p_.x.data();
    double* __restrict y = p_.y.data();
    double* __restrict vx = p_.vx.data();
    double* __restrict vy = p_.vy.data();
    if (!circling && !accelerating) {
        for (std::size_t i = b; i < n; ++i) {
            vx[i] += dvx;
            vy[i] += dvy;
        }
        for (std::size_t i = b; i < n; ++i) {
            x[i] += vx[i] * dt;
            y[i] += vy[i] * dt;
        }
    } else {
        ParticleArrays& q = p_;
        for (std::size_t i = b; i < n; ++i) {
            if (circling && (q.radius[i] != 0 || q.radiusDelta[i] != 0 || q.angleDelta[i] != 0)) {
                q.angle[i] += q.angleDelta[i] * dtMs;
                q.radius[i] += q.radiusDelta[i] * dtMs;
                const double a = q.angle[i] * kPi / 180.0;
                x[i] = q.originX[i] - std::cos(a) * q.radius[i];
                y[i] = q.originY[i] - std::sin(a) * q.radius[i];
                continue;
            }
            if (accelerating && (q.radialAccel[i] != 0 || q.tangentialAccel[i] != 0)) {
                // Gravity emitters: radial and tangential acceleration relative to the origin.
                double rx = x[i] - q.originX[i], ry = y[i] - q.originY[i];
                const double len = std::hypot(rx, ry);
                if (len > 1e-9) {
                    rx /= len;
                    ry /= len;
                } else {
                    rx = ry = 0;
                }
                const double ax = gx + rx * q.radialAccel[i] - ry * q.tangentialAccel[i];
                const double ay = gy + ry * q.radialAccel[i] + rx * q.tangentialAccel[i];
                vx[i] += ax * dt;
                vy[i] += ay * dt;
            } else {
                vx[i] += dvx;
                vy[i] += dvy;
            }
            x[i] += vx[i] * dt;
            y[i] += vy[i] * dt;
        }
    }
    if (sizing) {
        double* __restrict size = p_.size.data();
        const double* __restrict sd = p_.sizeDelta.data();
        for (std::size_t i = b; i < n; ++i) {
            if (sd[i] != 0) {
                size[i] = std::max(0.0, size[i] + sd[i] * dtMs);
            } else if (size[i] < 0) {
                size[i] = 0;
            }
        }
    }
    if (sx != 1 || sy != 1) {
        double* __restrict xs = p_.xScale.data();
        double* __restrict ys = p_.yScale.data();
        for (std::size_t i = b; i < n; ++i) {
            xs[i] *= sx;
            ys[i] *= sy;
        }
    }
    if (turning) {
        double* __restrict rot = p_.rotation.data();
        const double* __restrict rd = p_.rotationDelta.data();
        for (std::size_t i = b; i < n; ++i)
            if (rd[i] != 0) rot[i] += rd[i] * dtMs;
    }
    if (tinting) {
        // A colour is always within 0..1, so a channel that does not change comes out of
        // min(max(c + 0, 0), 1) as it went in (a -0 channel turns +0, which draws alike).
        // min(max(v, 0), 1) is std::clamp(v, 0, 1) to the bit, in a form that vectorises.
        for (auto [c, d] : {std::pair{p_.r.data(), p_.dr.data()}, std::pair{p_.g.data(), p_.dg.data()},
                            std::pair{p_.b.data(), p_.db.data()}}) {
            float* __restrict ch = c;
            const float* __restrict dc = d;
            for (std::size_t i = b; i < n; ++i) ch[i] = std::min(std::max(ch[i] + dc[i] * f, 0.f), 1.f);
        }
    }
    {
        float* __restrict a = p_.a.data();
        const float* __restrict da = p_.da.data();
        for (std::size_t i = b; i < n; ++i) {
            const float v = std::clamp(a[i] + da[i] * f, 0.f, 1.f);
            a[i] = da[i] != 0 ? v : a[i];
        }
    }
}

void ParticleField::render(RenderContext& ctx) const {
    if (liveCount() == 0) return;
    const TextureId tex = texture.empty() ? 0 : ctx.renderer.imageTexture(texture);
    // Particles live in the parent's coordinates: undo this object's own transform.
    const Affine parentToContent = ctx.transform * localTransform().inverse();
    ctx.renderer.setBlendMode(blend);
    const ParticleArrays& q = p_;
    for (std::size_t i = first_; i < q.count(); ++i) {
        const double half = q.size[i] / 2;
        if (half <= 0) continue;
        RenderContext pc{ctx.renderer,
                         parentToContent * Affine::translate(q.x[i], q.y[i]) * Affine::rotateDegrees(q.rotation[i]) *
                             Affine::scale(q.xScale[i], q.yScale[i]),
                         ctx.alpha};
        Bounds box;
        box.add(Vec2{-half, -half});
        box.add(Vec2{half, half});
        drawTexturedQuad(pc, tex, box, 0, 0, 1, 1, Color{q.r[i], q.g[i], q.b[i], q.a[i]});
    }
    ctx.renderer.setBlendMode(BlendMode::Normal);
}

}  // namespace eng::particles
