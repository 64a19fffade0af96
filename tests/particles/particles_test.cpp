#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/engine_fixture.h"
#include "particles/emitter.h"
#include "particles/vent.h"
#include "particles/level_trail.h"

using testing_support::EngineTest;

namespace {
namespace pt = eng::particles;

using testing_support::levelTrail;
}  // namespace

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, ShippedDescriptionsLoadWithBothSpellings) {
    for (const char* path : {"emitters/explosion.pex", "emitters/trace.pex"}) {
        auto d = eng::particles::loadPex(path, "emitters/texture.png");
        ASSERT_TRUE(d) << path;
        EXPECT_EQ(d->texture, "emitters/texture.png");
        EXPECT_TRUE(d->additive);
        EXPECT_GT(d->maxParticles, 0);
        EXPECT_GT(d->finishSizeVariance, 0);  // spelled FinishParticleSizeVariance in the files
    }
    const char* alt = R"(<particleEmitterConfig><particleLifespan value="2"/><finishParticleSizeVariance value="3"/>
        <gravity x="1" y="-5"/><blendFuncSource value="770"/><blendFuncDestination value="771"/></particleEmitterConfig>)";
    auto d = eng::particles::parsePex(alt);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->life, 2);
    EXPECT_DOUBLE_EQ(d->finishSizeVariance, 3);
    EXPECT_DOUBLE_EQ(d->gravityY, -5);
    EXPECT_FALSE(d->additive);
    EXPECT_FALSE(eng::particles::parsePex("<notPex/>"));
    EXPECT_FALSE(eng::particles::parsePex("<<<"));
    EXPECT_FALSE(eng::particles::loadPex("emitters/missing.pex"));
}

TEST_F(ParticlesTest, EmitterRateStopLetsParticlesFinishHideClears) {
    eng::particles::EmitterDesc d;
    d.maxParticles = 60;
    d.life = 1.0;  // rate = 60 per second
    auto em = eng::particles::newEmitter(nullptr, d);
    em->setPosition(100, 100);
    em->start();
    ms(500);
    EXPECT_NEAR(static_cast<double>(em->liveCount()), 30, 2);
    em->stop();
    ms(400);
    EXPECT_GT(em->liveCount(), 0u);  // still out, finishing their lives
    ms(700);
    EXPECT_EQ(em->liveCount(), 0u);
    em->start();
    ms(300);
    ASSERT_GT(em->liveCount(), 0u);
    em->hide();
    EXPECT_EQ(em->liveCount(), 0u);
    em->removeSelf();
    ms(100);  // a removed emitter no longer advances
}

TEST_F(ParticlesTest, VentTrailSettingsApply) {
    pt::VentDef d = levelTrail();
    d.colors = {{0, 0.5f, 1, 1}};
    auto vent = eng::particles::newVent(nullptr, d);
    EXPECT_EQ(vent->texture, "emitters/texture.png");  // glows, not plain squares
    EXPECT_EQ(vent->blend, eng::BlendMode::Additive);
    vent->setEmitPoint(200, 300);
    vent->start();
    frames(1);
    ASSERT_FALSE(vent->particles().empty());
    // Launched upward within the narrow fan (gravity has acted for one frame since).
    const double g = 0.3 * 60 * 60 * eng::kFrameMs / 1000.0;
    for (const auto& p : vent->particles()) {
        const double vy0 = p.vy - g;
        EXPECT_LT(vy0, 0);
        EXPECT_LE(std::abs(p.vx), std::abs(vy0) * std::tan(10.0 * eng::kPi / 180.0) + 1e-9);
    }
    vent->stop();
    frames(10);
    for (const auto& p : vent->particles()) {
        EXPECT_NEAR(p.xScale, std::pow(0.98, std::round(p.ageMs / eng::kFrameMs)), 1e-9);
        EXPECT_LT(p.color.g, 0.5f);  // moving toward (0, 0.1, 0.1)
    }
    frames(120);
    EXPECT_EQ(vent->liveCount(), 0u);
}

// A hostile or careless emitter file: every value is held to a range an emitter can use.
TEST_F(ParticlesTest, EmitterFilesAreHeldToUsableRanges) {
    auto pex = [](const std::string& fields) {
        return eng::particles::parsePex("<particleEmitterConfig>" + fields + "</particleEmitterConfig>");
    };
    struct Case {
        std::string fields;
        std::function<void(const eng::particles::EmitterDesc&)> check;
    };
    using D = eng::particles::EmitterDesc;
    const Case cases[] = {
        {R"(<particleLifeSpan value="1e-320"/>)", [](const D& d) { EXPECT_DOUBLE_EQ(d.life, 0.01); }},
        {R"(<particleLifeSpan value="0"/>)", [](const D& d) { EXPECT_DOUBLE_EQ(d.life, 0); }},
        {R"(<particleLifeSpan value="nan"/>)", [](const D& d) { EXPECT_DOUBLE_EQ(d.life, 1); }},
        {R"(<particleLifeSpan value="1e308"/>)", [](const D& d) { EXPECT_DOUBLE_EQ(d.life, 3600); }},
        {R"(<maxParticles value="2000000000"/>)", [](const D& d) { EXPECT_EQ(d.maxParticles, eng::particles::kMaxParticles); }},
        {R"(<maxParticles value="1e300"/>)", [](const D& d) { EXPECT_EQ(d.maxParticles, eng::particles::kMaxParticles); }},
        {R"(<maxParticles value="-5"/>)", [](const D& d) { EXPECT_EQ(d.maxParticles, 0); }},
        {R"(<emitterType value="1e300"/>)", [](const D& d) { EXPECT_EQ(d.emitterType, 1); }},
        {R"(<blendFuncSource value="1e300"/><blendFuncDestination value="-1e300"/>)",
         [](const D& d) { EXPECT_FALSE(d.additive); }},
        {R"(<duration value="-1e308"/>)", [](const D& d) { EXPECT_DOUBLE_EQ(d.duration, -1); }},
        {R"(<speed value="inf"/><gravity x="1e300" y="nan"/>)", [](const D& d) {
             EXPECT_DOUBLE_EQ(d.speed, 1e5);
             EXPECT_DOUBLE_EQ(d.gravityX, 1e5);
             EXPECT_DOUBLE_EQ(d.gravityY, 0);
         }},
        {R"(<startColor red="7" green="-1" blue="nan" alpha="0.5"/>)", [](const D& d) {
             EXPECT_EQ(d.startColor, (eng::Color{1, 0, 1, 0.5f}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        auto d = pex(c.fields);
        ASSERT_TRUE(d);
        c.check(*d);
    }
    // The shortest lifespan with the most particles still emits a bounded number a frame.
    auto d = pex(R"(<particleLifeSpan value="1e-320"/><maxParticles value="2000000000"/>)");
    ASSERT_TRUE(d);
    auto em = eng::particles::newEmitter(nullptr, *d);
    em->start();
    ms(100);
    EXPECT_LE(em->liveCount(), static_cast<std::size_t>(eng::particles::kMaxParticles));
    em->removeSelf();
}

// The particles' state is worked out from their age where it is read; a particle of the
// reference below is moved frame by frame, as particles once were, from its state in the
// frame it first shows (so the sources' own random draws need not be repeated). Every
// live particle must match its reference in every frame: the same particles alive in the
// same order, the same state to within rounding.
namespace {

/// The frame-by-frame rules, with the vent's colour stop and fade where the vent has them.
struct Reference {
    double gx = 0, gy = 0;  ///< units per second²
    double sx = 1, sy = 1;
    std::optional<eng::Color> stopColor;
    double stopMs = 0;
    double fadeMs = 0;
    std::vector<pt::Particle> live;

    void step() {
        const double dtMs = eng::kFrameMs, dt = dtMs / 1000.0;
        const auto f = static_cast<float>(dtMs);
        std::vector<pt::Particle> kept;
        for (pt::Particle p : live) {
            // Ages are whole frames: a particle n frames old is n frame lengths old.
            const double frames = std::round(p.ageMs / dtMs);
            const double age = frames * dtMs;
            if (stopColor && age >= stopMs) {
                p.color = eng::Color{std::clamp(stopColor->r, 0.f, 1.f), std::clamp(stopColor->g, 0.f, 1.f),
                                     std::clamp(stopColor->b, 0.f, 1.f), p.color.a};
                p.colorDelta = eng::Color{0, 0, 0, p.colorDelta.a};
            }
            if (fadeMs > 0 && p.lifeMs - age < fadeMs)
                p.colorDelta.a = static_cast<float>(-p.color.a / std::max(p.lifeMs - age, dtMs));
            p.ageMs = (frames + 1) * dtMs;
            if (p.ageMs >= p.lifeMs) continue;
            if (p.radius != 0 || p.radiusDelta != 0 || p.angleDelta != 0) {
                p.angle += p.angleDelta * dtMs;
                p.radius += p.radiusDelta * dtMs;
                const double a = p.angle * eng::kPi / 180.0;
                p.x = p.originX - std::cos(a) * p.radius;
                p.y = p.originY - std::sin(a) * p.radius;
            } else {
                double ax = gx, ay = gy;
                if (p.radialAccel != 0 || p.tangentialAccel != 0) {
                    double rx = p.x - p.originX, ry = p.y - p.originY;
                    const double len = std::hypot(rx, ry);
                    rx = len > 1e-9 ? rx / len : 0;
                    ry = len > 1e-9 ? ry / len : 0;
                    ax += rx * p.radialAccel - ry * p.tangentialAccel;
                    ay += ry * p.radialAccel + rx * p.tangentialAccel;
                }
                p.vx += ax * dt;
                p.vy += ay * dt;
                p.x += p.vx * dt;
                p.y += p.vy * dt;
            }
            p.size = std::max(0.0, p.size + p.sizeDelta * dtMs);
            p.xScale *= sx;
            p.yScale *= sy;
            p.rotation += p.rotationDelta * dtMs;
            p.color.r = std::clamp(p.color.r + p.colorDelta.r * f, 0.f, 1.f);
            p.color.g = std::clamp(p.color.g + p.colorDelta.g * f, 0.f, 1.f);
            p.color.b = std::clamp(p.color.b + p.colorDelta.b * f, 0.f, 1.f);
            p.color.a = std::clamp(p.color.a + p.colorDelta.a * f, 0.f, 1.f);
            kept.push_back(p);
        }
        live = std::move(kept);
    }
};

/// Steps `field` `frames` times, checking every live particle against the reference.
void followFrames(eng::Engine& engine, const pt::ParticleField& field, Reference ref, int frames) {
    std::size_t most = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        ref.step();
        engine.advanceFrames(1);
        const std::vector<pt::Particle> now = field.particles();
        ASSERT_EQ(now.size(), field.liveCount());
        // The particles launched in this frame are the youngest: one frame old, at the end.
        ASSERT_GE(now.size(), ref.live.size()) << "frame " << frame;
        for (std::size_t i = ref.live.size(); i < now.size(); ++i) {
            ASSERT_NEAR(now[i].ageMs, eng::kFrameMs, 1e-9) << "frame " << frame;
            EXPECT_EQ(now[i].xScale, ref.sx);  // scaled once
            EXPECT_EQ(now[i].yScale, ref.sy);
            ref.live.push_back(now[i]);
        }
        most = std::max(most, now.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            const pt::Particle& p = now[i];
            const pt::Particle& q = ref.live[i];
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", particle " << i << " of " << now.size());
            ASSERT_NEAR(p.ageMs, q.ageMs, 1e-9);
            ASSERT_EQ(p.lifeMs, q.lifeMs);
            const double place = 1e-9 * (1 + std::abs(q.x) + std::abs(q.y));
            EXPECT_NEAR(p.x, q.x, place);
            EXPECT_NEAR(p.y, q.y, place);
            EXPECT_NEAR(p.vx, q.vx, 1e-9 * (1 + std::abs(q.vx)));
            EXPECT_NEAR(p.vy, q.vy, 1e-9 * (1 + std::abs(q.vy)));
            EXPECT_NEAR(p.size, q.size, 1e-9 * (1 + q.size));
            EXPECT_NEAR(p.xScale, q.xScale, 1e-12);
            EXPECT_NEAR(p.yScale, q.yScale, 1e-12);
            EXPECT_NEAR(p.rotation, q.rotation, 1e-9 * (1 + std::abs(q.rotation)));
            EXPECT_NEAR(p.angle, q.angle, 1e-9 * (1 + std::abs(q.angle)));
            EXPECT_NEAR(p.radius, q.radius, 1e-9 * (1 + std::abs(q.radius)));
            for (auto [a, b] : {std::pair{p.color.r, q.color.r}, std::pair{p.color.g, q.color.g},
                                std::pair{p.color.b, q.color.b}, std::pair{p.color.a, q.color.a}})
                EXPECT_NEAR(a, b, 2e-5);
        }
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(most, 10u) << "the case should have had particles out";
}

/// A field that launches the particles a case gives it, frame by frame.
struct HandField : pt::ParticleField {
    std::function<std::vector<pt::Particle>(int frame)> launches;
    double gx = 0, gy = 0;
    int frame = 0;
    void advance() override {
        setGravity(gx, gy);
        if (launches)
            for (const pt::Particle& p : launches(frame)) addParticle(p);
        ++frame;
        step();
    }
};

}  // namespace

TEST_F(ParticlesTest, ParticlesMatchTheFrameByFrameSteps) {
    const double perFrame2 = 3600;  // per frame² to per second²
    // Vents: gravity, scale factors, the colour change stopping at its aim, the fade.
    pt::VentDef trail = levelTrail();
    pt::VentDef shortLived = trail;  // fades from its first frame; its colour is the aim at once
    shortLived.lifeMs = 300;
    shortLived.fadeOutMs = 500;
    shortLived.colorChangeMs = 0;
    shortLived.colorChangeTo = eng::Color{1.5f, 0.5f, -1, 1};  // held within 0..1
    shortLived.scaleFactorX = 1.01;
    shortLived.gravityX = -0.2;
    shortLived.perEmit = 6;
    // Emitters: lives of different lengths, size change, spin, colour and alpha change.
    pt::EmitterDesc mixed;
    mixed.maxParticles = 80;
    mixed.life = 0.6;
    mixed.lifeVariance = 0.4;
    mixed.speedVariance = 40;
    mixed.angleVariance = 180;
    mixed.gravityY = -50;
    mixed.rotationEnd = 720;
    mixed.startSize = 30;
    mixed.finishSize = 2;
    mixed.startColorVariance = {0.2f, 0.2f, 0.2f, 0};
    mixed.finishColor = {0.1f, 0.9f, 0.3f, 0};
    pt::EmitterDesc radial = mixed;  // particles circling in from a ring
    radial.emitterType = 1;
    radial.maxRadius = 120;
    radial.maxRadiusVariance = 30;
    radial.minRadius = 10;
    radial.rotatePerSecond = 90;
    radial.rotatePerSecondVariance = 45;
    pt::EmitterDesc accelerating = mixed;  // radial and tangential acceleration: moved frame by frame
    accelerating.radialAccel = 30;
    accelerating.radialAccelVariance = 60;
    accelerating.tangentialAccel = -20;
    accelerating.tangentialAccelVariance = 40;

    struct Case {
        const char* name;
        std::function<pt::ParticleField*()> make;  // kept by the display root
        Reference ref;
    };
    auto vent = [](const pt::VentDef& d) {
        return [d] {
            auto v = pt::newVent(nullptr, d);
            v->setEmitPoint(200, 300);
            v->start();
            return static_cast<pt::ParticleField*>(v.get());
        };
    };
    auto emitter = [](const pt::EmitterDesc& d) {
        return [d] {
            auto em = pt::newEmitter(nullptr, d);
            em->setPosition(160, 240);
            em->start();
            return static_cast<pt::ParticleField*>(em.get());
        };
    };
    auto ventRef = [&](const pt::VentDef& d) {
        Reference r;
        r.gx = d.gravityX * perFrame2;
        r.gy = d.gravityY * perFrame2;
        r.sx = d.scaleFactorX;
        r.sy = d.scaleFactorY;
        r.stopColor = d.colorChangeTo;
        r.stopMs = d.colorChangeMs;
        r.fadeMs = d.fadeOutMs;
        return r;
    };
    auto emitterRef = [](const pt::EmitterDesc& d) {
        Reference r;
        r.gx = d.gravityX;
        r.gy = -d.gravityY;
        return r;
    };
    const Case cases[] = {
        {"level trail vent", vent(trail), ventRef(trail)},
        {"short-lived vent", vent(shortLived), ventRef(shortLived)},
        {"emitter with mixed lives", emitter(mixed), emitterRef(mixed)},
        {"radial emitter", emitter(radial), emitterRef(radial)},
        {"accelerating emitter", emitter(accelerating), emitterRef(accelerating)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pt::ParticleField* field = c.make();
        followFrames(e(), *field, c.ref, 150);
        field->removeSelf();
    }
}

// A field with no pool made for it: accelerating and falling particles side by side, lives
// of many lengths (the dead are held behind older live ones until the pool needs the
// room; the pool grows when every particle held is alive), and every particle dropped at once.
TEST_F(ParticlesTest, MixedParticlesMatchTheFrameByFrameStepsAsThePoolFillsAndGrows) {
    auto field = eng::create<HandField>(nullptr);
    field->gx = 15;
    field->gy = 40;
    field->launches = [](int frame) {
        std::vector<pt::Particle> out;
        const int count = frame < 60 ? 3 : frame < 90 ? 1 : 5;
        for (int i = 0; i < count; ++i) {
            const int k = frame * 7 + i;
            pt::Particle p;
            p.x = 100 + k % 13;
            p.y = 200 - k % 7;
            p.vx = (k % 11) * 9.0 - 45;
            p.vy = -60 + (k % 5) * 10.0;
            p.lifeMs = 50 + (k * 37) % 900;  // from 3 frames to 57
            p.size = 10 + k % 9;
            p.sizeDelta = (k % 3 - 1) * 0.02;
            p.rotationDelta = (k % 4) * 0.1;
            p.color = eng::Color{0.5f, 0.25f, 1, 1};
            p.colorDelta = eng::Color{0.001f, -0.0005f, 0, -0.001f};
            if (k % 3 == 0) {
                p.radialAccel = 80;
                p.tangentialAccel = -30;
                p.originX = 110;
                p.originY = 190;
            }
            out.push_back(p);
        }
        return out;
    };
    Reference ref;
    ref.gx = 15;
    ref.gy = 40;
    followFrames(e(), *field, ref, 120);
    field->clearParticles();
    EXPECT_EQ(field->liveCount(), 0u);
    EXPECT_TRUE(field->particles().empty());
    // Emitting again after the drop starts from an empty pool.
    followFrames(e(), *field, ref, 20);
    field->removeSelf();
}

namespace {

/// The particles `vent` launched in the frame just stepped (the youngest, one frame old).
std::vector<pt::Particle> launchedNow(const pt::Vent& vent) {
    std::vector<pt::Particle> out;
    for (const pt::Particle& p : vent.particles())
        if (std::abs(p.ageMs - eng::kFrameMs) < 1e-9) out.push_back(p);
    return out;
}

}  // namespace

// Each particle of a vent starts at an angle, speed, offset, size and colour drawn within
// the def's ranges: every value reaches across its whole range evenly, the colours are
// picked equally often, and no two values move together (each from bits of its own).
TEST_F(ParticlesTest, VentLaunchesSpreadEvenlyAndIndependentlyOverTheRanges) {
    pt::VentDef d;
    d.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    d.angleMin = 30;
    d.angleMax = 150;
    d.speedMin = 1;
    d.speedMax = 3;
    d.sizeMin = 10;
    d.sizeMax = 20;
    d.spread = 4;
    d.perEmit = 25;
    d.maxParticles = 100000;
    auto vent = pt::newVent(nullptr, d);
    vent->setEmitPoint(100, 200);
    vent->start();
    constexpr int kValues = 6, kBuckets = 8;
    std::vector<std::array<double, kValues>> draws;  // each value as a fraction of its range
    const double dt = eng::kFrameMs / 1000.0;
    for (int frame = 0; frame < 240; ++frame) {
        frames(1);
        for (const pt::Particle& p : launchedNow(*vent)) {
            // No gravity: the velocity is as launched, and one frame has moved the particle.
            const double angle = std::atan2(-p.vy, p.vx) * 180 / eng::kPi;
            const double speed = std::hypot(p.vx, p.vy) * dt;
            const double x0 = p.x - p.vx * dt, y0 = p.y - p.vy * dt;
            const double colour = p.color.r == 1 ? 0 : p.color.g == 1 ? 1 : 2;
            draws.push_back({(angle - 30) / 120, (speed - 1) / 2, (x0 - 96) / 8, (y0 - 196) / 8,
                             (p.size - 10) / 10, (colour + 0.5) / 3});
        }
    }
    ASSERT_EQ(draws.size(), 240u * 25);
    const char* names[kValues] = {"angle", "speed", "x", "y", "size", "colour"};
    const double n = static_cast<double>(draws.size());
    double mean[kValues] = {}, spread[kValues] = {};
    for (int v = 0; v < kValues; ++v) {
        SCOPED_TRACE(names[v]);
        int buckets[kBuckets] = {};
        for (const auto& s : draws) {
            ASSERT_GE(s[v], -1e-9);
            ASSERT_LT(s[v], 1 + 1e-9);
            ++buckets[std::min(kBuckets - 1, static_cast<int>(s[v] * kBuckets))];
            mean[v] += s[v] / n;
        }
        for (const auto& s : draws) spread[v] += (s[v] - mean[v]) * (s[v] - mean[v]) / n;
        if (v == 5) {  // three colours, a third each
            EXPECT_NEAR(buckets[1] / n, 1 / 3.0, 0.03);
            EXPECT_NEAR(buckets[4] / n, 1 / 3.0, 0.03);
            EXPECT_NEAR(buckets[6] / n, 1 / 3.0, 0.03);
            continue;
        }
        for (int b = 0; b < kBuckets; ++b) EXPECT_NEAR(buckets[b] / n, 1.0 / kBuckets, 0.025) << "bucket " << b;
    }
    for (int v = 0; v < kValues; ++v)
        for (int w = v + 1; w < kValues; ++w) {
            double together = 0;
            for (const auto& s : draws) together += (s[v] - mean[v]) * (s[w] - mean[w]) / n;
            EXPECT_LT(std::abs(together / std::sqrt(spread[v] * spread[w])), 0.06) << names[v] << " with " << names[w];
        }
    vent->removeSelf();
}

// The def is open to change at any time: what it says takes effect from the next frame,
// for the particles launched then and, for the terms every particle shares, for those out.
TEST_F(ParticlesTest, VentDefChangedBetweenFramesTakesEffect) {
    const double dt = eng::kFrameMs / 1000.0;
    struct Case {
        const char* name;
        std::function<void(pt::VentDef&)> change;
        std::function<void(const pt::Vent&)> check;  // after one frame more
    };
    auto youngest = [](const pt::Vent& v) { return launchedNow(v); };
    const Case cases[] = {
        {"a colour of the list changed in place", [](pt::VentDef& d) { d.colors[1] = {0.25f, 0.5f, 0.75f, 1}; },
         [&](const pt::Vent& v) {
             for (const pt::Particle& p : youngest(v))
                 EXPECT_TRUE(p.color.r == 1 || (p.color.r == 0.25f && p.color.g == 0.5f && p.color.b == 0.75f));
             bool seen = false;
             for (const pt::Particle& p : youngest(v)) seen |= p.color.r == 0.25f;
             EXPECT_TRUE(seen);
         }},
        {"a list of another length", [](pt::VentDef& d) { d.colors = {{0, 0, 1, 1}}; },
         [&](const pt::Vent& v) {
             for (const pt::Particle& p : youngest(v)) EXPECT_EQ(p.color, (eng::Color{0, 0, 1, 1}));
         }},
        {"the emission angle", [](pt::VentDef& d) { d.angleMin = d.angleMax = 0; },
         [&](const pt::Vent& v) {
             for (const pt::Particle& p : youngest(v)) {
                 EXPECT_GT(p.vx, 0);
                 EXPECT_NEAR(p.vy, 0, 1e-9);
             }
         }},
        {"the speed", [](pt::VentDef& d) { d.speedMin = d.speedMax = 3; },
         [&](const pt::Vent& v) {
             for (const pt::Particle& p : youngest(v)) EXPECT_NEAR(std::hypot(p.vx, p.vy) * dt, 3, 1e-9);
         }},
        {"the gravity, on every particle out", [](pt::VentDef& d) { d.gravityY = 0.5; },
         [&](const pt::Vent& v) {
             // A particle n frames old has gained n frames of the new gravity.
             for (const pt::Particle& p : v.particles()) {
                 const double n = std::round(p.ageMs / eng::kFrameMs);
                 EXPECT_NEAR(std::hypot(p.vx, p.vy - 0.5 * 3600 * n * dt) * dt, 1.5, 1e-9);
             }
         }},
        {"the scale factors", [](pt::VentDef& d) { d.scaleFactorX = 0.9; },
         [&](const pt::Vent& v) {
             for (const pt::Particle& p : v.particles())
                 EXPECT_NEAR(p.xScale, std::pow(0.9, std::round(p.ageMs / eng::kFrameMs)), 1e-12);
         }},
        {"the colour change", [](pt::VentDef& d) {
             d.colorChangeTo = eng::Color{0, 1, 0, 1};
             d.colorChangeMs = 1000;
         },
         [&](const pt::Vent& v) {
             // Each launched particle runs from its colour to the aim over the new time.
             const auto f = static_cast<float>(eng::kFrameMs);
             for (const pt::Particle& p : youngest(v))
                 for (auto [now, delta, aim] : {std::tuple{p.color.r, p.colorDelta.r, 0.f},
                                                std::tuple{p.color.g, p.colorDelta.g, 1.f},
                                                std::tuple{p.color.b, p.colorDelta.b, 0.f}})
                     EXPECT_NEAR(delta * 1000, aim - (now - delta * f), 1e-4);
             bool changing = false;
             for (const pt::Particle& p : youngest(v)) changing |= p.colorDelta.r < 0;
             EXPECT_TRUE(changing);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pt::VentDef d;
        d.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
        d.speedMin = d.speedMax = 1.5;
        d.perEmit = 20;
        auto vent = pt::newVent(nullptr, d);
        vent->setEmitPoint(100, 200);
        vent->start();
        frames(5);
        c.change(vent->def);
        frames(1);
        c.check(*vent);
        vent->removeSelf();
    }
}
