#include "particles/emitter.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/console.h"
#include "core/engine.h"

namespace eng::particles {

namespace {

pugi::xml_node field(const pugi::xml_node& root, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (auto f = root.child(n)) return f;
    // Exporters differ in the case of the first letter.
    for (const char* n : names) {
        for (auto c : root.children()) {
            const std::string a = c.name(), b = n;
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

void vec(const pugi::xml_node& root, const char* name, double& x, double& y) {
    if (auto f = field(root, {name})) {
        x = f.attribute("x").as_double(x);
        y = f.attribute("y").as_double(y);
    }
}

/// `v` held within [lo, hi]; `fallback` when it is not a number.
double bounded(double v, double lo, double hi, double fallback) {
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
    d.emitterType = in({"emitterType"}, 0, 0, 1) >= 0.5 ? 1 : 0;
    vec(root, "sourcePositionVariance", d.varianceX, d.varianceY);
    d.varianceX = bounded(d.varianceX, -kLength, kLength, 0);
    d.varianceY = bounded(d.varianceY, -kLength, kLength, 0);
    d.speed = in({"speed"}, d.speed, -kLength, kLength);
    d.speedVariance = in({"speedVariance"}, 0, -kLength, kLength);
    // A lifespan of 0 or less emits nothing; a positive one lasts at least a hundredth of a second.
    d.life = in({"particleLifeSpan", "particleLifespan"}, d.life, -1, kSeconds);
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
    d.maxParticles = static_cast<int>(in({"maxParticles"}, d.maxParticles, 0, kMaxParticles));
    d.startSize = in({"startParticleSize"}, d.startSize, 0, kLength);
    d.startSizeVariance = in({"startParticleSizeVariance"}, 0, -kLength, kLength);
    d.finishSize = in({"finishParticleSize"}, d.finishSize, 0, kLength);
    d.finishSizeVariance = in({"finishParticleSizeVariance", "FinishParticleSizeVariance"}, 0, -kLength, kLength);
    d.duration = in({"duration"}, -1, -1, kSeconds);
    if (d.duration < 0) d.duration = -1;  // any negative duration is "for ever"
    const int src = static_cast<int>(in({"blendFuncSource"}, 770, 0, 1e6));
    const int dst = static_cast<int>(in({"blendFuncDestination"}, 771, 0, 1e6));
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
    coverAngles();
}

void Emitter::coverAngles() {
    const double lo = (desc.angle - std::abs(desc.angleVariance)) * kPi / 180.0;
    const double hi = (desc.angle + std::abs(desc.angleVariance)) * kPi / 180.0;
    directions_.cover(lo, hi);
}

void Emitter::start() {
    emitting_ = true;
    elapsedMs_ = 0;
    emitDebt_ = 0;
}

void Emitter::hide() {
    isVisible = false;
    clearParticles();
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
        coverAngles();
        const double rate = desc.life > 0 ? desc.maxParticles / desc.life : 0;  // particles per second
        emitDebt_ += rate * kFrameMs / 1000.0;
        if (emitDebt_ >= 1.0) {
            // The particles of a frame start from where the emitter is in it.
            const Vec2 origin = toParent(0, 0);
            while (emitDebt_ >= 1.0) {
                emitDebt_ -= 1.0;
                if (static_cast<int>(liveCount()) < desc.maxParticles) emitOne(origin);
            }
        }
        elapsedMs_ += kFrameMs;
        if (desc.duration >= 0 && elapsedMs_ >= desc.duration * 1000.0) emitting_ = false;
    }
    step();
}

Ref<Emitter> newEmitter(Group* parent, const EmitterDesc& desc) { return create<Emitter>(parent, desc); }

}  // namespace eng::particles
