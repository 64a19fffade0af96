/*
 * Reads particle emitter XML into a range-checked EmitterDesc and runs emitters from it. parsePex
 * looks each field up by name, falls back to a default and clamps the value; loadPex does the same
 * for a resource file. An Emitter emits once start() has opened its time window: advance() turns
 * elapsed time into a count of particles due, emitOne() gives each its start values and
 * per-millisecond rates of change, and integrate() then moves them on. Descriptions use seconds
 * and degrees, while particles store milliseconds.
 */
#include "particles/emitter.h"

#include <algorithm>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "core/console.h"
#include "core/engine.h"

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

// Maps unit() from 0..1 to -1..1 before scaling. A draw of 0.75 with value 100 and variance 20
// gives 100 + 20 * 0.5 = 110.
double vary(Random& r, double value, double variance) { return value + variance * (r.unit() * 2 - 1); }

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

// The body reads desc because `d` has been moved from. Texture and blend mode are copied once
// here, while emission reads desc again on each step. Descriptions need not come from parsePex, so
// the pool size is clamped on its own: a negative count reserves nothing, and a count above 4096
// reserves 4096.
Emitter::Emitter(EmitterDesc d) : desc(std::move(d)) {
    texture = desc.texture;
    blend = desc.additive ? BlendMode::Additive : BlendMode::Normal;
    // The pool is made once at its size (within reason), so emitting does not allocate.
    reservePool(static_cast<std::size_t>(std::clamp(desc.maxParticles, 0, 4096)));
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

void Emitter::emitOne() {
    Random& r = rng();
    Particle p;
    // Particles are placed in the parent's space, so the position variance spreads along the
    // parent's axes, whatever the emitter's own rotation.
    const Vec2 origin = toParent(0, 0);
    p.x = origin.x + desc.varianceX * (r.unit() * 2 - 1);
    p.y = origin.y + desc.varianceY * (r.unit() * 2 - 1);
    p.originX = origin.x;
    p.originY = origin.y;
    // The rates below divide by lifeMs, so it must stay positive. A life of 0.5 s with variance 1
    // can draw -0.5 s, which becomes 1 ms.
    p.lifeMs = std::max(1.0, vary(r, desc.life, desc.lifeVariance) * 1000.0);
    const double a = vary(r, desc.angle, desc.angleVariance);
    const double speed = vary(r, desc.speed, desc.speedVariance);
    p.vx = std::cos(a * kPi / 180.0) * speed;
    // Angles in the description turn the opposite way to the scene's y axis: 90 degrees at speed
    // 100 gives vy = -100.
    p.vy = -std::sin(a * kPi / 180.0) * speed;
    p.radialAccel = vary(r, desc.radialAccel, desc.radialAccelVariance);
    p.tangentialAccel = vary(r, desc.tangentialAccel, desc.tangentialAccelVariance);
    if (desc.emitterType == 1) {
        const double maxR = vary(r, desc.maxRadius, desc.maxRadiusVariance);
        const double minR = vary(r, desc.minRadius, desc.minRadiusVariance);
        p.angle = a;
        p.radius = maxR;
        // The radius runs in a straight line from the maximum to the minimum over the particle's
        // life: 100 to 20 in 2000 ms is -0.04 per ms.
        p.radiusDelta = (minR - maxR) / p.lifeMs;
        p.angleDelta = vary(r, desc.rotatePerSecond, desc.rotatePerSecondVariance) / 1000.0;
    }
    // Both end sizes are held at 0 or more, so the straight line between them does not dip below
    // zero during the particle's life.
    p.size = std::max(0.0, vary(r, desc.startSize, desc.startSizeVariance));
    const double end = std::max(0.0, vary(r, desc.finishSize, desc.finishSizeVariance));
    p.sizeDelta = (end - p.size) / p.lifeMs;
    p.rotation = vary(r, desc.rotationStart, desc.rotationStartVariance);
    // The difference is taken from the start angle already drawn, so the particle reaches its own
    // end angle exactly when its life is over.
    p.rotationDelta = (vary(r, desc.rotationEnd, desc.rotationEndVariance) - p.rotation) / p.lifeMs;
    const Color& s = desc.startColor;
    const Color& sv = desc.startColorVariance;
    const Color& f = desc.finishColor;
    const Color& fv = desc.finishColorVariance;
    // Both colours are clamped before the difference is taken, so each channel stays within 0..1
    // on the way. Braces evaluate left to right, which fixes the order of the random draws.
    p.color = Color{clamp01(vary(r, s.r, sv.r)), clamp01(vary(r, s.g, sv.g)), clamp01(vary(r, s.b, sv.b)),
                    clamp01(vary(r, s.a, sv.a))};
    const Color to{clamp01(vary(r, f.r, fv.r)), clamp01(vary(r, f.g, fv.g)), clamp01(vary(r, f.b, fv.b)),
                   clamp01(vary(r, f.a, fv.a))};
    const float k = static_cast<float>(1.0 / p.lifeMs);
    p.colorDelta = Color{(to.r - p.color.r) * k, (to.g - p.color.g) * k, (to.b - p.color.b) * k, (to.a - p.color.a) * k};
    addParticle(p);
}

void Emitter::advance(double dtMs) {
    if (emitting_) {
        // This rate keeps about maxParticles alive: 100 particles living 2 s need 50 per second. A
        // 16 ms step then owes 0.8 of a particle, so the first step emits none and the second
        // reaches 1.6, emits one and carries 0.6 over.
        const double rate = desc.life > 0 ? desc.maxParticles / desc.life : 0;  // particles per second
        emitDebt_ += rate * dtMs / 1000.0;
        while (emitDebt_ >= 1.0) {
            // The debt is paid even when the emitter is full; otherwise it would pile up and come
            // out as a burst once places were free.
            emitDebt_ -= 1.0;
            if (static_cast<int>(liveCount()) < desc.maxParticles) emitOne();
        }
        elapsedMs_ += dtMs;
        // Tested after emission, so a duration of 0 still emits what the first step owes. A
        // negative duration does not end.
        if (desc.duration >= 0 && elapsedMs_ >= desc.duration * 1000.0) emitting_ = false;
    }
    // Runs whether or not the emitter is emitting, so live particles finish after emission stops,
    // and it comes last so that new ones take part in this step. Gravity's y is negated for the
    // same reason as the launch speed's.
    integrate(dtMs, desc.gravityX, -desc.gravityY, 1, 1);
}

Ref<Emitter> newEmitter(Group* parent, const EmitterDesc& desc) { return create<Emitter>(parent, desc); }

}  // namespace eng::particles
