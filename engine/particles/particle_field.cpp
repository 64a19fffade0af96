#include "particles/particle_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/bits.h"
#include "core/clock.h"
#include "core/engine.h"
#include "core/image.h"

namespace eng::particles {

namespace {

std::uint64_t g_seed = 0x5eed;

constexpr double kFrameSeconds = kFrameMs / 1000.0;
/// Scale powers kept in a table, for lives up to this many frames (about 70 s); a longer
/// life takes std::pow for its later frames.
constexpr std::int64_t kScaleTable = 4096;

/// The first age in frames k at which a particle living `lifeMs` has less than `fadeMs`
/// left, or kNever within a life of `frames` frames.
std::int32_t fadeStart(double lifeMs, double fadeMs, std::int64_t frames, std::int32_t never) {
    if (!(fadeMs > 0)) return never;
    const double guess = std::floor((lifeMs - fadeMs) / kFrameMs);
    auto k = static_cast<std::int64_t>(std::clamp(guess, 0.0, static_cast<double>(frames)));
    while (k < frames && !(lifeMs - static_cast<double>(k) * kFrameMs < fadeMs)) ++k;
    while (k > 0 && lifeMs - static_cast<double>(k - 1) * kFrameMs < fadeMs) --k;
    return k < frames && k < never ? static_cast<std::int32_t>(k) : never;
}

/// min(max(v, 0), 1): a colour channel held within 0..1.
float unit(float v) { return std::min(std::max(v, 0.f), 1.f); }

}  // namespace

ParticleField::ParticleField() : random_(g_seed++) {
    anchorX = anchorY = 0;
    if (hasEngine()) {
        frameListener_ = engine().enterFrame.add([this] {
            if (!isRemoved()) advance();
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

void ParticleField::clearParticles() {
    head_ = tail_ = 0;
    alive_ = 0;
    std::fill(deaths_.begin(), deaths_.end(), 0u);
    terms_ = 0;
}

void ParticleField::reservePool(std::size_t particles, double longestLifeMs, bool orbiting) {
    const std::size_t n = static_cast<std::size_t>(powerOfTwoAtLeast(std::max<std::size_t>(particles, 1)));
    // An empty field's ring can simply be remade; a full one grows when it must.
    if (n > slots_.size() && head_ == tail_) {
        slots_.resize(n);
        slotMask_ = slots_.size() - 1;
        orbits_.clear();
    }
    if (orbiting && !slots_.empty()) orbits_.resize(slots_.size());
    coverLife(framesOfLife(longestLifeMs));
}

std::int64_t ParticleField::framesOfAnyLife(double lifeMs) {
    const double guess = std::ceil(lifeMs / kFrameMs);
    if (!(guess >= 1)) return 1;
    auto n = static_cast<std::int64_t>(std::min(guess, 1e15));
    while (static_cast<double>(n) * kFrameMs < lifeMs) ++n;
    while (n > 1 && static_cast<double>(n - 1) * kFrameMs >= lifeMs) --n;
    return n;
}

void ParticleField::setScaleFactors(double sx, double sy) {
    if (sx == sx_ && sy == sy_) return;
    sx_ = sx;
    sy_ = sy;
    scales_.clear();
    if (sx != 1 || sy != 1) growScales(longestFrames_);
}

void ParticleField::setColorStop(const std::optional<Color>& aim, double atMs) {
    if (aim == stopAsked_ && atMs == stopMs_) return;
    stopAsked_ = aim;
    stopMs_ = atMs;
    stopFrom_ = INT64_MAX;
    if (!aim) return;
    stopColor_ = Color{unit(aim->r), unit(aim->g), unit(aim->b), unit(aim->a)};
    // The colour changes at the end of a frame whose particle was at least atMs old when it began.
    std::int64_t k = 0;
    if (atMs > 0) {
        k = static_cast<std::int64_t>(std::min(std::floor(atMs / kFrameMs), 1e15));
        while (static_cast<double>(k) * kFrameMs < atMs) ++k;
        while (k > 0 && static_cast<double>(k - 1) * kFrameMs >= atMs) --k;
    }
    stopFrom_ = k + 1;
}

void ParticleField::coverLife(std::int64_t frames) {
    longestFrames_ = std::max(longestFrames_, frames);
    if (frames >= static_cast<std::int64_t>(deaths_.size())) growDeaths(frames);
    if ((sx_ != 1 || sy_ != 1) && frames >= static_cast<std::int64_t>(scales_.size())) growScales(frames);
}

void ParticleField::growDeaths(std::int64_t frames) {
    // A ring longer than the longest life held: the deaths still to come are counted again.
    std::vector<std::uint32_t> ring(powerOfTwoAtLeast(static_cast<std::uint64_t>(frames) + 1), 0u);
    const std::uint64_t mask = ring.size() - 1;
    const std::uint64_t slotMask = slots_.size() - 1;
    for (std::uint64_t i = head_; i < tail_; ++i) {
        const Slot& s = slots_[i & slotMask];
        if (isLive(s)) ++ring[static_cast<std::uint64_t>(s.dies) & mask];
    }
    deaths_ = std::move(ring);
    deathMask_ = deaths_.size() - 1;
}

void ParticleField::growScales(std::int64_t frames) {
    // Multiplied frame by frame, as a particle's scale was when it changed every frame.
    const std::int64_t until = std::min(frames, kScaleTable);
    if (scales_.empty()) scales_.emplace_back(1.0, 1.0);
    scales_.reserve(static_cast<std::size_t>(until) + 1);
    while (static_cast<std::int64_t>(scales_.size()) <= until) {
        const auto [x, y] = scales_.back();
        scales_.emplace_back(x * sx_, y * sy_);
    }
}

void ParticleField::makeRoom() {
    if (!slots_.empty() && alive_ < tail_ - head_) {
        // Keep the live ones in order, at the front of the ring.
        const std::uint64_t mask = slots_.size() - 1;
        std::uint64_t to = head_;
        for (std::uint64_t i = head_; i < tail_; ++i) {
            if (!isLive(slots_[i & mask])) continue;
            if (to != i) {
                slots_[to & mask] = slots_[i & mask];
                if (!orbits_.empty()) orbits_[to & mask] = orbits_[i & mask];
            }
            ++to;
        }
        tail_ = to;
        return;
    }
    // Every particle held is alive: a ring twice the size, the particles first in it.
    const std::size_t size = std::max<std::size_t>(slots_.size() * 2, 16);
    std::vector<Slot> slots(size);
    std::vector<Orbit> orbits(orbits_.empty() ? 0 : size);
    const std::uint64_t mask = slots_.size() - 1;
    for (std::uint64_t i = head_; i < tail_; ++i) {
        slots[i - head_] = slots_[i & mask];
        if (!orbits.empty()) orbits[i - head_] = orbits_[i & mask];
    }
    tail_ -= head_;
    head_ = 0;
    slots_ = std::move(slots);
    slotMask_ = slots_.size() - 1;
    orbits_ = std::move(orbits);
}

void ParticleField::relife(double lifeMs) {
    lastLifeMs_ = lifeMs;
    lastFadeMs_ = fadeMs_;
    lastFrames_ = framesOfLife(lifeMs);
    lastFadeFrom_ = fadeStart(lifeMs, fadeMs_, lastFrames_, kNever);
    if (lastFrames_ > longestFrames_) coverLife(lastFrames_);
}

void ParticleField::addParticle(const Particle& p) {
    launch(Start{p.x, p.y, p.vx, p.vy, p.size, p.sizeDelta, p.rotation, p.rotationDelta, p.color, p.colorDelta},
           p.lifeMs);
    const std::uint64_t at = (tail_ - 1) & (slots_.size() - 1);
    Slot& s = slots_[at];
    // Circling comes first: a circling particle is placed on its circle, whatever it accelerates by.
    if (p.radius != 0 || p.radiusDelta != 0 || p.angleDelta != 0) {
        s.motion = Motion::Circling;
    } else if (p.radialAccel != 0 || p.tangentialAccel != 0) {
        s.motion = Motion::Accelerating;
        terms_ |= kAccelerating;
    } else {
        return;
    }
    if (orbits_.size() != slots_.size()) orbits_.resize(slots_.size());  // made for the first such particle
    orbits_[at] = Orbit{p.angle, p.angleDelta, p.radius, p.radiusDelta, p.radialAccel, p.tangentialAccel, p.originX,
                        p.originY};
}

void ParticleField::step() {
    ++frame_;
    if (alive_ == 0) return;
    std::uint32_t& dying = deaths_[static_cast<std::uint64_t>(frame_) & deathMask_];
    alive_ -= dying;
    dying = 0;
    if (alive_ == 0) {
        clearParticles();  // and forget the terms
        return;
    }
    const std::uint64_t mask = slotMask_;
    while (!isLive(slots_[head_ & mask])) ++head_;
    if (terms_ & kAccelerating) accelerate();
}

void ParticleField::accelerate() {
    // Radial and tangential acceleration, relative to the origin, frame by frame.
    const std::uint64_t mask = slots_.size() - 1;
    for (std::uint64_t i = head_; i < tail_; ++i) {
        Slot& s = slots_[i & mask];
        if (s.motion != Motion::Accelerating || !isLive(s)) continue;
        const Orbit& o = orbits_[i & mask];
        Start& m = s.start;
        double rx = m.x - o.originX, ry = m.y - o.originY;
        const double len = std::hypot(rx, ry);
        if (len > 1e-9) {
            rx /= len;
            ry /= len;
        } else {
            rx = ry = 0;
        }
        const double ax = gx_ + rx * o.radialAccel - ry * o.tangentialAccel;
        const double ay = gy_ + ry * o.radialAccel + rx * o.tangentialAccel;
        m.vx += ax * kFrameSeconds;
        m.vy += ay * kFrameSeconds;
        m.x += m.vx * kFrameSeconds;
        m.y += m.vy * kFrameSeconds;
    }
}

inline double ParticleField::fadeRate(const Slot& s) const {
    const Start& st = s.start;
    const double k = static_cast<double>(s.fadeFrom) * kFrameMs;
    return -unit(st.color.a + st.colorDelta.a * static_cast<float>(k)) / (s.lifeMs - k);
}

[[gnu::always_inline]] inline double ParticleField::alphaOf(const Slot& s, std::int64_t n, double ageMs) const {
    const Start& st = s.start;
    if (n <= s.fadeFrom || s.fadeFrom == kNever) return unit(st.color.a + st.colorDelta.a * static_cast<float>(ageMs));
    // From the frame its fade starts, alpha runs straight down to 0 at the end of the life.
    return std::max(0.0, fadeRate(s) * (ageMs - s.lifeMs));
}

[[gnu::always_inline]] inline ParticleField::Look ParticleField::look(const Slot& s, std::uint64_t at) const {
    const Start& st = s.start;
    const std::int64_t n = frame_ - s.born;
    const auto nd = static_cast<double>(n);
    const double age = nd * kFrameMs;
    Look l;
    if (s.motion == Motion::Falling) {
        // The frames' steps (v += g dt, then x += v dt) add up to v0 n dt + g dt² n(n+1)/2.
        const double t = nd * kFrameSeconds, fall = nd * (nd + 1) * (kFrameSeconds * kFrameSeconds / 2);
        l.x = st.x + st.vx * t + gx_ * fall;
        l.y = st.y + st.vy * t + gy_ * fall;
    } else if (s.motion == Motion::Circling) {
        const Orbit& o = orbits_[at];
        const double a = (o.angle + o.angleDelta * age) * kPi / 180.0, r = o.radius + o.radiusDelta * age;
        l.x = o.originX - std::cos(a) * r;
        l.y = o.originY - std::sin(a) * r;
    } else {
        l.x = st.x;
        l.y = st.y;
    }
    l.size = st.sizeDelta != 0 ? std::max(0.0, st.size + st.sizeDelta * age) : st.size;
    if (scales_.empty()) {
        l.xScale = l.yScale = 1;
    } else if (n < static_cast<std::int64_t>(scales_.size())) {
        l.xScale = scales_[static_cast<std::size_t>(n)].first;
        l.yScale = scales_[static_cast<std::size_t>(n)].second;
    } else {
        l.xScale = std::pow(sx_, nd);
        l.yScale = std::pow(sy_, nd);
    }
    l.rotation = st.rotation + st.rotationDelta * age;
    if (n >= stopFrom_) {
        l.color = stopColor_;
    } else {
        const auto f = static_cast<float>(age);
        l.color = Color{unit(st.color.r + st.colorDelta.r * f), unit(st.color.g + st.colorDelta.g * f),
                        unit(st.color.b + st.colorDelta.b * f), 0};
    }
    l.color.a = static_cast<float>(alphaOf(s, n, age));
    return l;
}

Particle ParticleField::state(const Slot& s, std::uint64_t at) const {
    const Start& st = s.start;
    const Look l = look(s, at);
    const std::int64_t n = frame_ - s.born;
    const double age = static_cast<double>(n) * kFrameMs;
    Particle p;
    p.x = l.x;
    p.y = l.y;
    p.vx = st.vx;
    p.vy = st.vy;
    if (s.motion == Motion::Falling) {
        p.vx += gx_ * (static_cast<double>(n) * kFrameSeconds);
        p.vy += gy_ * (static_cast<double>(n) * kFrameSeconds);
    }
    p.ageMs = age;
    p.lifeMs = s.lifeMs;
    p.size = l.size;
    p.sizeDelta = st.sizeDelta;
    p.xScale = l.xScale;
    p.yScale = l.yScale;
    p.rotation = l.rotation;
    p.rotationDelta = st.rotationDelta;
    p.color = l.color;
    p.colorDelta = n >= stopFrom_ ? Color{0, 0, 0, st.colorDelta.a} : st.colorDelta;
    if (n > s.fadeFrom && s.fadeFrom != kNever) {
        p.colorDelta.a = static_cast<float>(fadeRate(s));
    }
    if (s.motion != Motion::Falling) {
        const Orbit& o = orbits_[at];
        p.radialAccel = o.radialAccel;
        p.tangentialAccel = o.tangentialAccel;
        p.originX = o.originX;
        p.originY = o.originY;
    }
    if (s.motion == Motion::Circling) {
        const Orbit& o = orbits_[at];
        p.angle = o.angle + o.angleDelta * age;
        p.angleDelta = o.angleDelta;
        p.radius = o.radius + o.radiusDelta * age;
        p.radiusDelta = o.radiusDelta;
    }
    return p;
}

std::vector<Particle> ParticleField::particles() const {
    std::vector<Particle> out;
    out.reserve(liveCount());
    const std::uint64_t mask = slots_.size() - 1;
    for (std::uint64_t i = head_; i < tail_; ++i)
        if (isLive(slots_[i & mask])) out.push_back(state(slots_[i & mask], i & mask));
    return out;
}

void ParticleField::render(RenderContext& ctx) const {
    if (liveCount() == 0) return;
    const TextureId tex = texture.empty() ? 0 : ctx.renderer.imageTexture(texture);
    // Particles live in the parent's coordinates: undo this object's own transform.
    const Affine parentToContent = ctx.transform * localTransform().inverse();
    ctx.renderer.setBlendMode(blend);
    const bool turning = terms_ & kTurning;
    const std::uint64_t mask = slots_.size() - 1;
    for (std::uint64_t i = head_; i < tail_; ++i) {
        const Slot& s = slots_[i & mask];
        if (!isLive(s)) continue;
        const Look l = look(s, i & mask);
        const double half = l.size / 2;
        if (half <= 0) continue;
        Affine m;
        if (turning) {
            m = parentToContent * Affine::translate(l.x, l.y) * Affine::rotateDegrees(l.rotation) *
                Affine::scale(l.xScale, l.yScale);
        } else {
            // The same product without its rotation by 0.
            const Affine& p = parentToContent;
            m = Affine{p.a * l.xScale, p.b * l.xScale, p.c * l.yScale, p.d * l.yScale, p.a * l.x + p.c * l.y + p.tx,
                       p.b * l.x + p.d * l.y + p.ty};
        }
        RenderContext pc{ctx.renderer, m, ctx.alpha};
        const Bounds box{-half, -half, half, half};
        drawTexturedQuad(pc, tex, box, 0, 0, 1, 1, l.color);
    }
    ctx.renderer.setBlendMode(BlendMode::Normal);
}

}  // namespace eng::particles
