#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/engine_fixture.h"
#include "particles/emitter.h"
#include "particles/vent.h"

using testing_support::EngineTest;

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
    eng::particles::VentDef d = eng::particles::flamePreset();
    d.colors = {{0, 0.5f, 1, 1}};
    d.colorChangeTo = eng::Color{0, 0.1f, 0.1f, 1};
    d.colorChangeMs = 600;
    d.angleMin = 80;
    d.angleMax = 100;
    d.scaleFactorX = d.scaleFactorY = 0.98;
    d.gravityY = 0.3;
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

// Every field of every live particle, frame by frame, folded into one digest (FNV-1a over
// the values' bits): the particles' visible result must not change when the update loop is
// reworked. The digests were taken from the field as it was first written (one particle
// struct, the full formulas). Seeded sources, so that no other field of the process moves
// their random sequence.
namespace {

template <class Source>
struct Seeded : Source {
    Seeded() = default;  // for Ref's stand-in object
    template <class D>
    explicit Seeded(D d) : Source(std::move(d)) { this->rng().seed(20261224); }
};

struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    template <class T>
    void add(T v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    }
    void add(const eng::particles::ParticleField& f) {
        add(f.liveCount());
        for (const eng::particles::Particle& p : f.particles()) {
            for (double v : {p.x, p.y, p.vx, p.vy, p.ageMs, p.lifeMs, p.size, p.sizeDelta, p.xScale, p.yScale,
                             p.rotation, p.rotationDelta, p.angle, p.angleDelta, p.radius, p.radiusDelta,
                             p.radialAccel, p.tangentialAccel, p.originX, p.originY})
                add(v);
            for (float v : {p.color.r, p.color.g, p.color.b, p.color.a, p.colorDelta.r, p.colorDelta.g,
                            p.colorDelta.b, p.colorDelta.a})
                add(v);
        }
    }
};

}  // namespace

TEST_F(ParticlesTest, ParticleRunsGiveTheSameValuesAsTheFullFormulas) {
    namespace pt = eng::particles;
    // The level trail's vent (colour change, fade, scale, gravity).
    pt::VentDef trail = pt::flamePreset();
    trail.colors = {{0, 0.5f, 1, 1}, {0, 0.2f, 1, 1}, {0.2f, 0.1f, 0.2f, 1}};
    trail.colorChangeTo = eng::Color{0, 0.1f, 0.1f, 1};
    trail.colorChangeMs = 600;
    trail.scaleFactorX = trail.scaleFactorY = 0.98;
    trail.gravityY = 0.3;
    // A gravity emitter with radial and tangential acceleration, spin, size change and
    // lives of different lengths (particles die behind live ones).
    pt::EmitterDesc gravity;
    gravity.maxParticles = 80;
    gravity.life = 0.6;
    gravity.lifeVariance = 0.4;
    gravity.speedVariance = 40;
    gravity.angleVariance = 180;
    gravity.gravityY = -50;
    gravity.radialAccel = 30;
    gravity.radialAccelVariance = 60;
    gravity.tangentialAccel = -20;
    gravity.tangentialAccelVariance = 40;
    gravity.rotationEnd = 720;
    gravity.startColorVariance = {0.2f, 0.2f, 0.2f, 0};
    gravity.finishColor = {0.1f, 0.9f, 0.3f, 0};
    // A radial emitter: particles circle in from a ring.
    pt::EmitterDesc radial = gravity;
    radial.emitterType = 1;
    radial.maxRadius = 120;
    radial.maxRadiusVariance = 30;
    radial.minRadius = 10;
    radial.rotatePerSecond = 90;
    radial.rotatePerSecondVariance = 45;
    struct Case {
        const char* name;
        std::function<pt::ParticleField*()> make;  // kept by the display root
        std::uint64_t digest;
    };
    const Case cases[] = {
        {"trail vent",
         [&] {
             auto v = eng::create<Seeded<pt::Vent>>(nullptr, trail);
             v->setEmitPoint(200, 300);
             v->start();
             return static_cast<pt::ParticleField*>(v.get());
         },
         3764531435181275026ull},
        {"gravity emitter",
         [&] {
             auto em = eng::create<Seeded<pt::Emitter>>(nullptr, gravity);
             em->setPosition(160, 240);
             em->start();
             return static_cast<pt::ParticleField*>(em.get());
         },
         3324579100000121264ull},
        {"radial emitter",
         [&] {
             auto em = eng::create<Seeded<pt::Emitter>>(nullptr, radial);
             em->setPosition(160, 240);
             em->start();
             return static_cast<pt::ParticleField*>(em.get());
         },
         18223797367992980195ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pt::ParticleField* field = c.make();
        Digest d;
        for (int i = 0; i < 150; ++i) {
            frames(1);
            d.add(*field);
        }
        EXPECT_EQ(d.h, c.digest);
        field->removeSelf();
    }
}
