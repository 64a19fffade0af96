#include <gtest/gtest.h>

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
