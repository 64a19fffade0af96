#include "particles/emitter.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/clock.h"
#include "core/console.h"
#include "core/engine.h"
#include "particles/extremes.h"

namespace eng::particles {

namespace {

// Exact spellings of all the names are tried before any loose match, so an exact later name beats
// an earlier one that differs in case. The result is an empty node when nothing matches.
pugi::xml_node field(const pugi::xml_node& root, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (auto f = root.child(n)) return f;
    // Exporters differ in the case of the first letter.
    for (const char* n : names) {
        for (auto c : root.children()) {
            const std::string a = c.name(), b = n;
            // The sizes must be compared first, because this form of std::equal reads `b` for as
            // long as `a` lasts.
            if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                   [](char x, char y) { return std::tolower(x) == std::tolower(y); }))
                return c;
        }
    }
    return {};
}

double num(const pugi::xml_node& root, std::initializer_list<const char*> names, double fallback) {
    auto f = field(root, names);
    return f ? f.attribute("value").as_double(fallback) : fallback;
}

// x and y are both defaults and results: a missing element or attribute leaves the value as it
// was.
void vec(const pugi::xml_node& root, const char* name, double& x, double& y) {
    if (auto f = field(root, {name})) {
        x = f.attribute("x").as_double(x);
        y = f.attribute("y").as_double(y);
    }
}

/// `v` held within [lo, hi]; `fallback` when it is not a number.
double bounded(double v, double lo, double hi, double fallback) {
    // std::clamp would hand a NaN straight back, since its comparisons with one are all false.
    // Infinities need no such test; they end up at a bound.
    if (std::isnan(v)) return fallback;
    return std::clamp(v, lo, hi);
}

Color color(const pugi::xml_node& root, const char* name, Color fallback) {
    auto f = field(root, {name});
    if (!f) return fallback;
    auto channel = [&](const char* a, float fb) {
        return static_cast<float>(bounded(f.attribute(a).as_double(fb), 0, 1, fb));
    };
    return Color{channel("red", fallback.r), channel("green", fallback.g), channel("blue", fallback.b),
                 channel("alpha", fallback.a)};
}

/// Inline: a particle is seventeen of these. Each takes its number from the stream even
/// when it has no variance to apply it to, so a description's particles do not depend on
/// which of its variances are 0; such a number is only passed over.
[[gnu::always_inline]] inline double vary(ParticleRandom& r, double value, double variance) {
    if (variance == 0) {
        r.skip();
        return value;
    }
    return value + variance * (r.unit() * 2 - 1);
}

float clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }
/// clamp01(v) for every v: std::clamp(v, 0, 1) is v < 0 ? 0 : (1 < v ? 1 : v).
[[gnu::always_inline]] inline float held(double v) { return static_cast<float>(minOf(1.0, maxOf(0.0, v))); }

/// The bytes of a description's numbers (all its fields but the texture, declared last).
const unsigned char* numbersOf(const EmitterDesc& d) { return reinterpret_cast<const unsigned char*>(&d.emitterType); }
std::size_t numbersSize(const EmitterDesc& d) {
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&d.rotationEndVariance + 1) - numbersOf(d));
}

}  // namespace

std::optional<EmitterDesc> parsePex(const std::string& xml, const std::string& texturePath) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) {
        diag("particles: not a particle emitter description (bad XML)");
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("particleEmitterConfig");
    if (!root) {
        diag("particles: not a particle emitter description (no particleEmitterConfig)");
        return std::nullopt;
    }
    // Every value is held to a range an emitter can use: a lifespan of 1e-320 s made the
    // emission loop run for ever, 2 000 000 000 particles grew without bound, and values
    // beyond int were cast to int. A value that is not a number takes the default.
    EmitterDesc d;
    constexpr double kLength = 1e5;  // positions, sizes, speeds and accelerations, in units (/s, /s²)
    constexpr double kTurns = 1e6;   // angles and spins, in degrees (/s)
    constexpr double kSeconds = 3600;
    auto in = [&](std::initializer_list<const char*> names, double fallback, double lo, double hi) {
        return bounded(num(root, names, fallback), lo, hi, fallback);
    };
    // Type 1 makes emitOne() fill in the radius and angle fields. Clamping comes first, so a type
    // of 7 also selects 1.
    d.emitterType = in({"emitterType"}, 0, 0, 1) >= 0.5 ? 1 : 0;
    vec(root, "sourcePositionVariance", d.varianceX, d.varianceY);
    // vec() reads without limits, so its results are bounded afterwards, here and for gravity.
    d.varianceX = bounded(d.varianceX, -kLength, kLength, 0);
    d.varianceY = bounded(d.varianceY, -kLength, kLength, 0);
    d.speed = in({"speed"}, d.speed, -kLength, kLength);
    d.speedVariance = in({"speedVariance"}, 0, -kLength, kLength);
    // A lifespan of 0 or less emits nothing; a positive one lasts at least a hundredth of a second.
    d.life = in({"particleLifeSpan", "particleLifespan"}, d.life, -1, kSeconds);
    // advance() divides maxParticles by life, so this floor also limits how many particles one
    // step can owe.
    if (d.life > 0) d.life = std::max(d.life, kMinLifeSeconds);
    d.lifeVariance = in({"particleLifespanVariance", "particleLifeSpanVariance"}, 0, -kSeconds, kSeconds);
    d.angle = in({"angle"}, d.angle, -kTurns, kTurns);
    d.angleVariance = in({"angleVariance"}, 0, -kTurns, kTurns);
    vec(root, "gravity", d.gravityX, d.gravityY);
    d.gravityX = bounded(d.gravityX, -kLength, kLength, 0);
    d.gravityY = bounded(d.gravityY, -kLength, kLength, 0);
    d.radialAccel = in({"radialAcceleration"}, 0, -kLength, kLength);
    d.radialAccelVariance = in({"radialAccelVariance", "radialAccelerationVariance"}, 0, -kLength, kLength);
    d.tangentialAccel = in({"tangentialAcceleration"}, 0, -kLength, kLength);
    d.tangentialAccelVariance = in({"tangentialAccelVariance", "tangentialAccelerationVariance"}, 0, -kLength, kLength);
    d.startColor = color(root, "startColor", d.startColor);
    d.startColorVariance = color(root, "startColorVariance", d.startColorVariance);
    d.finishColor = color(root, "finishColor", d.finishColor);
    d.finishColorVariance = color(root, "finishColorVariance", d.finishColorVariance);
    // The clamp comes before the cast, so the double fits an int.
    d.maxParticles = static_cast<int>(in({"maxParticles"}, d.maxParticles, 0, kMaxParticles));
    d.startSize = in({"startParticleSize"}, d.startSize, 0, kLength);
    d.startSizeVariance = in({"startParticleSizeVariance"}, 0, -kLength, kLength);
    d.finishSize = in({"finishParticleSize"}, d.finishSize, 0, kLength);
    d.finishSizeVariance = in({"finishParticleSizeVariance", "FinishParticleSizeVariance"}, 0, -kLength, kLength);
    d.duration = in({"duration"}, -1, -1, kSeconds);
    // -0.5 passes the clamp above, so it is folded into -1 here.
    if (d.duration < 0) d.duration = -1;  // any negative duration is "for ever"
    const int src = static_cast<int>(in({"blendFuncSource"}, 770, 0, 1e6));
    const int dst = static_cast<int>(in({"blendFuncDestination"}, 771, 0, 1e6));
    // Additive needs destination 1 together with source 770 or 1. Other pairs, the default 770 and
    // 771 among them, blend normally.
    d.additive = dst == 1 && (src == 770 || src == 1);
    d.maxRadius = in({"maxRadius"}, 0, -kLength, kLength);
    d.maxRadiusVariance = in({"maxRadiusVariance"}, 0, -kLength, kLength);
    d.minRadius = in({"minRadius"}, 0, -kLength, kLength);
    d.minRadiusVariance = in({"minRadiusVariance"}, 0, -kLength, kLength);
    d.rotatePerSecond = in({"rotatePerSecond"}, 0, -kTurns, kTurns);
    d.rotatePerSecondVariance = in({"rotatePerSecondVariance"}, 0, -kTurns, kTurns);
    d.rotationStart = in({"rotationStart"}, 0, -kTurns, kTurns);
    d.rotationStartVariance = in({"rotationStartVariance"}, 0, -kTurns, kTurns);
    d.rotationEnd = in({"rotationEnd"}, 0, -kTurns, kTurns);
    d.rotationEndVariance = in({"rotationEndVariance"}, 0, -kTurns, kTurns);
    // A texture given by the caller wins over the one named in the XML.
    if (!texturePath.empty()) {
        d.texture = texturePath;
    } else if (auto t = field(root, {"texture"})) {
        d.texture = t.attribute("name").as_string();
    }
    return d;
}

std::optional<EmitterDesc> loadPex(const std::string& path, const std::string& texturePath) {
    auto text = engine().files.readResource(path);
    if (!text) {
        diag("particles: cannot read " + path);
        return std::nullopt;
    }
    auto d = parsePex(*text, texturePath);
    // parsePex has already reported the reason but does not know the file, so a second message
    // names it.
    if (!d) diag("particles: in " + path);
    return d;
}

Emitter::Emitter(EmitterDesc d) : desc(std::move(d)) {
    texture = desc.texture;
    blend = desc.additive ? BlendMode::Additive : BlendMode::Normal;
    // The pool is made once (within reason), so emitting does not allocate: lives differ,
    // so particles that died behind an older live one are held a while as well.
    const auto most = static_cast<std::size_t>(std::clamp(desc.maxParticles, 0, 4096));
    const bool orbiting = desc.emitterType == 1 || desc.radialAccel != 0 || desc.radialAccelVariance != 0 ||
                          desc.tangentialAccel != 0 || desc.tangentialAccelVariance != 0;
    reservePool(2 * most, (desc.life + std::abs(desc.lifeVariance)) * 1000.0, orbiting);
    follow();
}

[[gnu::always_inline]] inline void Emitter::follow() {
    if (!made_ || std::memcmp(asked_.data(), numbersOf(desc), numbersSize(desc)) != 0) remake();
}

void Emitter::remake() {
    made_ = true;
    std::memcpy(asked_.data(), numbersOf(desc), numbersSize(desc));
    // The launch directions' table for the description's angles.
    const double lo = (desc.angle - std::abs(desc.angleVariance)) * kPi / 180.0;
    const double hi = (desc.angle + std::abs(desc.angleVariance)) * kPi / 180.0;
    directions_.cover(lo, hi);
    Recipe& k = recipe_;
    k.rate = desc.life > 0 ? desc.maxParticles / desc.life : 0;
    // The fields in the order of their numbers, each value with its variance.
    const Color& s = desc.startColor;
    const Color& sv = desc.startColorVariance;
    const Color& f = desc.finishColor;
    const Color& fv = desc.finishColorVariance;
    const std::array<std::pair<double, double>, 17> fields{{
        {0, desc.varianceX},
        {0, desc.varianceY},
        {desc.life, desc.lifeVariance},
        {desc.angle, desc.angleVariance},
        {desc.speed, desc.speedVariance},
        {desc.startSize, desc.startSizeVariance},
        {desc.finishSize, desc.finishSizeVariance},
        {desc.rotationStart, desc.rotationStartVariance},
        {desc.rotationEnd, desc.rotationEndVariance},
        {s.r, sv.r}, {s.g, sv.g}, {s.b, sv.b}, {s.a, sv.a},
        {f.r, fv.r}, {f.g, fv.g}, {f.b, fv.b}, {f.a, fv.a},
    }};
    // Quick only when the variance times 2^-52 is exact (not for the tiny ones, which it
    // would round), and for particles that only fall.
    k.quick = desc.emitterType == 0 && desc.radialAccel == 0 && desc.radialAccelVariance == 0 &&
              desc.tangentialAccel == 0 && desc.tangentialAccelVariance == 0;
    k.varied = 0;
    for (unsigned i = 0; i < fields.size(); ++i) {
        const auto [value, variance] = fields[i];
        k.value[i] = value;
        k.scaled[i] = variance * 0x1.0p-52;
        if (!(k.scaled[i] * 0x1.0p52 == variance)) k.quick = false;
        // x and y always apply theirs (the emitter's place may be -0, which adding 0 changes).
        if (variance != 0 || i <= kY) k.varied |= 1u << i;
    }
    // The values of the fields without a variance, as a particle takes them.
    k.lifeMs = std::max(1.0, desc.life * 1000.0);
    k.frames = framesOfLife(k.lifeMs);
    k.perMs = static_cast<float>(1.0 / k.lifeMs);
    const auto [cs, sn] = directions_.at(desc.angle * kPi / 180.0);
    k.cos = cs;
    k.sin = sn;
    k.turning = (k.varied & (1u << kRotationStart | 1u << kRotationEnd)) != 0 || desc.rotationStart != 0 ||
                desc.rotationEnd != 0;
    k.value[kStartSize] = k.varied & (1u << kStartSize) ? desc.startSize : std::max(0.0, desc.startSize);
    k.value[kFinishSize] = k.varied & (1u << kFinishSize) ? desc.finishSize : std::max(0.0, desc.finishSize);
    for (unsigned c = 0; c < 4; ++c) {
        k.from[c] = clamp01(fields[kColor + c].first);
        k.to[c] = clamp01(fields[kColor + 4 + c].first);
    }
}

// Restarts the duration and drops any leftover fraction of a particle. Particles already alive are
// kept.
void Emitter::start() {
    emitting_ = true;
    elapsedMs_ = 0;
    emitDebt_ = 0;
}

// Clearing means that old particles do not reappear when the emitter is shown again. Whether it is
// emitting is left unchanged.
void Emitter::hide() {
    isVisible = false;
    clearParticles();
}

[[gnu::always_inline]] inline void Emitter::emitQuick(Vec2 origin) {
    // The particle's numbers are worked out from a copy of the generator; the generator
    // passes over all nineteen at once.
    ParticleRandom& rand = rng();
    const ParticleRandom r = rand;
    rand.skip(19);
    const Recipe& k = recipe_;
    const std::uint32_t varied = k.varied;
    // Field i's value with its variance applied to the n-th number.
    auto vary = [&](unsigned i, unsigned n) { return k.value[i] + k.scaled[i] * r.aheadSigned(n); };
    auto has = [&](unsigned i) { return (varied & (1u << i)) != 0; };
    const double x = origin.x + k.scaled[kX] * r.aheadSigned(1);
    const double y = origin.y + k.scaled[kY] * r.aheadSigned(2);
    double lifeMs = k.lifeMs;
    std::int64_t frames = k.frames;
    float perMs = k.perMs;
    if (has(kLife)) {
        lifeMs = atLeast(1.0, vary(kLife, 3) * 1000.0);
        frames = framesOfLife(lifeMs);
        perMs = static_cast<float>(1.0 / lifeMs);
    }
    double cs = k.cos, sn = k.sin;
    if (has(kAngle)) {
        const auto [c, s] = directions_.at(vary(kAngle, 4) * kPi / 180.0);
        cs = c;
        sn = s;
    }
    const double speed = has(kSpeed) ? vary(kSpeed, 5) : k.value[kSpeed];
    // Numbers 6 and 7 are the accelerations', which a quick description has none of.
    const double size = has(kStartSize) ? atLeast(0.0, vary(kStartSize, 8)) : k.value[kStartSize];
    const double end = has(kFinishSize) ? atLeast(0.0, vary(kFinishSize, 9)) : k.value[kFinishSize];
    const double rotation = has(kRotationStart) ? vary(kRotationStart, 10) : k.value[kRotationStart];
    const double rotationEnd = has(kRotationEnd) ? vary(kRotationEnd, 11) : k.value[kRotationEnd];
    // A colour channel: its start and its change per ms.
    auto channel = [&](unsigned c, float& from, float& delta) {
        const float a = has(kColor + c) ? held(vary(kColor + c, 12 + c)) : k.from[c];
        const float b = has(kColor + 4 + c) ? held(vary(kColor + 4 + c, 16 + c)) : k.to[c];
        from = a;
        delta = (b - a) * perMs;
    };
    Color from, delta;
    channel(0, from.r, delta.r);
    channel(1, from.g, delta.g);
    channel(2, from.b, delta.b);
    channel(3, from.a, delta.a);
    launchLived(Start{x, y, cs * speed, -sn * speed, size, (end - size) / lifeMs, rotation,
                      (rotationEnd - rotation) / lifeMs, from, delta},
                lifeMs, frames, k.turning);
}

void Emitter::emitOne(Vec2 origin) {
    ParticleRandom& r = rng();
    const double x = origin.x + desc.varianceX * (r.unit() * 2 - 1);
    const double y = origin.y + desc.varianceY * (r.unit() * 2 - 1);
    const double lifeMs = std::max(1.0, vary(r, desc.life, desc.lifeVariance) * 1000.0);
    const double a = vary(r, desc.angle, desc.angleVariance);
    const double speed = vary(r, desc.speed, desc.speedVariance);
    const auto [cs, sn] = directions_.at(a * kPi / 180.0);
    const double radialAccel = vary(r, desc.radialAccel, desc.radialAccelVariance);
    const double tangentialAccel = vary(r, desc.tangentialAccel, desc.tangentialAccelVariance);
    double radius = 0, radiusDelta = 0, angleDelta = 0;
    if (desc.emitterType == 1) {
        const double maxR = vary(r, desc.maxRadius, desc.maxRadiusVariance);
        const double minR = vary(r, desc.minRadius, desc.minRadiusVariance);
        radius = maxR;
        radiusDelta = (minR - maxR) / lifeMs;
        angleDelta = vary(r, desc.rotatePerSecond, desc.rotatePerSecondVariance) / 1000.0;
    }
    const double size = std::max(0.0, vary(r, desc.startSize, desc.startSizeVariance));
    const double end = std::max(0.0, vary(r, desc.finishSize, desc.finishSizeVariance));
    const double rotation = vary(r, desc.rotationStart, desc.rotationStartVariance);
    const double rotationDelta = (vary(r, desc.rotationEnd, desc.rotationEndVariance) - rotation) / lifeMs;
    const Color& s = desc.startColor;
    const Color& sv = desc.startColorVariance;
    const Color& f = desc.finishColor;
    const Color& fv = desc.finishColorVariance;
    const Color from{clamp01(vary(r, s.r, sv.r)), clamp01(vary(r, s.g, sv.g)), clamp01(vary(r, s.b, sv.b)),
                     clamp01(vary(r, s.a, sv.a))};
    const Color to{clamp01(vary(r, f.r, fv.r)), clamp01(vary(r, f.g, fv.g)), clamp01(vary(r, f.b, fv.b)),
                   clamp01(vary(r, f.a, fv.a))};
    const float k = static_cast<float>(1.0 / lifeMs);
    const Color delta{(to.r - from.r) * k, (to.g - from.g) * k, (to.b - from.b) * k, (to.a - from.a) * k};
    if (radius == 0 && radiusDelta == 0 && angleDelta == 0 && radialAccel == 0 && tangentialAccel == 0) {
        launch(Start{x, y, cs * speed, -sn * speed, size, (end - size) / lifeMs, rotation, rotationDelta, from, delta},
               lifeMs);
        return;
    }
    Particle p;
    p.x = x;
    p.y = y;
    p.vx = cs * speed;
    p.vy = -sn * speed;
    p.lifeMs = lifeMs;
    p.size = size;
    p.sizeDelta = (end - size) / lifeMs;
    p.rotation = rotation;
    p.rotationDelta = rotationDelta;
    p.color = from;
    p.colorDelta = delta;
    p.angle = desc.emitterType == 1 ? a : 0;
    p.angleDelta = angleDelta;
    p.radius = radius;
    p.radiusDelta = radiusDelta;
    p.radialAccel = radialAccel;
    p.tangentialAccel = tangentialAccel;
    p.originX = origin.x;
    p.originY = origin.y;
    addParticle(p);
}

void Emitter::advance() {
    setGravity(desc.gravityX, -desc.gravityY);
    if (emitting_) {
        follow();
        emitDebt_ += recipe_.rate * kFrameMs / 1000.0;
        if (emitDebt_ >= 1.0) {
            // The particles of a frame start from where the emitter is in it.
            const Vec2 origin = toParent(0, 0);
            while (emitDebt_ >= 1.0) {
                emitDebt_ -= 1.0;
                if (static_cast<int>(liveCount()) < desc.maxParticles) {
                    if (recipe_.quick) {
                        emitQuick(origin);
                    } else {
                        emitOne(origin);
                    }
                }
            }
        }
        elapsedMs_ += kFrameMs;
        if (desc.duration >= 0 && elapsedMs_ >= desc.duration * 1000.0) emitting_ = false;
    }
    step();
}

Ref<Emitter> newEmitter(Group* parent, const EmitterDesc& desc) { return create<Emitter>(parent, desc); }

}  // namespace eng::particles
