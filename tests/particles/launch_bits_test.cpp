// The particles an emitter or a vent launches, bit for bit: each case's particles, read in
// every frame of a run, and the generator's next number after it, are hashed and compared
// with the hash the sources gave when it was recorded. Launching may be made cheaper; it
// must not change one bit of one particle, nor which random numbers a source takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "particles/emitter.h"
#include "particles/vent.h"
#include "particles/level_trail.h"

using testing_support::EngineTest;

namespace {
namespace pt = eng::particles;

/// FNV-1a over the bytes of the values fed to it.
struct BitHash {
    std::uint64_t h = 0xcbf29ce484222325ull;
    template <class T>
    void add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) h = (h ^ b) * 0x100000001b3ull;
    }
    void add(const eng::Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    void add(const pt::Particle& p) {
        for (double v : {p.x, p.y, p.vx, p.vy, p.ageMs, p.lifeMs, p.size, p.sizeDelta, p.xScale, p.yScale, p.rotation,
                         p.rotationDelta, p.angle, p.angleDelta, p.radius, p.radiusDelta, p.radialAccel,
                         p.tangentialAccel, p.originX, p.originY})
            add(v);
        add(p.color);
        add(p.colorDelta);
    }
};

/// A source whose generator starts from a seed of the test's own (the fields' seeds
/// otherwise depend on how many were made before in the process).
template <class Source>
struct Seeded : Source {
    Seeded() = default;  // a Ref's stand-in for a gone object
    template <class Def>
    Seeded(Def d, std::uint64_t seed) : Source(std::move(d)) {
        this->rng() = pt::ParticleRandom(seed);
    }
    /// The number the generator would give next: where its stream has got to.
    std::uint64_t next() {
        pt::ParticleRandom copy = this->rng();
        return copy.bits();
    }
};

/// Every bit of every live particle in every frame of a run of `frames`, moved and changed
/// by `each(frame)` before the frame, then the generator's next number.
template <class Source>
std::uint64_t runHash(eng::Engine& engine, Source& source, int frames, const std::function<void(int)>& each) {
    BitHash h;
    std::size_t most = 0;
    for (int frame = 0; frame < frames; ++frame) {
        each(frame);
        engine.advanceFrames(1);
        const std::vector<pt::Particle> now = source.particles();
        h.add(now.size());
        for (const pt::Particle& p : now) h.add(p);
        most = std::max(most, now.size());
    }
    EXPECT_GT(most, 20u) << "the case should have had particles out";
    h.add(source.next());
    return h.h;
}

pt::EmitterDesc trace() {
    auto d = pt::loadPex("emitters/trace.pex", "emitters/texture.png");
    return d ? *d : pt::EmitterDesc{};
}

pt::EmitterDesc everyVariance() {
    pt::EmitterDesc d;
    d.varianceX = 7;
    d.varianceY = -3;
    d.speed = 60;
    d.speedVariance = 45;
    d.life = 0.5;
    d.lifeVariance = 0.55;  // below 0 at times: a life of 1 ms
    d.angle = 30;
    d.angleVariance = 200;
    d.gravityX = 12;
    d.gravityY = -40;
    d.startColor = {0.9f, 0.4f, 0.1f, 1};
    d.startColorVariance = {0.3f, 0.7f, 0.2f, 0.5f};  // beyond 0..1 at times, held
    d.finishColor = {0.2f, 0.1f, 0.9f, 0};
    d.finishColorVariance = {0.1f, 0.2f, 0.3f, 0.4f};
    d.maxParticles = 150;
    d.startSize = 10;
    d.startSizeVariance = 14;  // below 0 at times, held
    d.finishSize = 3;
    d.finishSizeVariance = 5;
    d.rotationStart = 45;
    d.rotationStartVariance = 90;
    d.rotationEnd = -30;
    d.rotationEndVariance = 360;
    return d;
}

pt::EmitterDesc accelerating() {
    pt::EmitterDesc d = everyVariance();
    d.radialAccel = 20;
    d.radialAccelVariance = 50;
    d.tangentialAccel = -10;
    d.tangentialAccelVariance = 30;
    return d;
}

pt::EmitterDesc radial() {
    pt::EmitterDesc d = accelerating();
    d.emitterType = 1;
    d.maxRadius = 100;
    d.maxRadiusVariance = 40;
    d.minRadius = 5;
    d.minRadiusVariance = 5;
    d.rotatePerSecond = 120;
    d.rotatePerSecondVariance = 90;
    return d;
}

pt::EmitterDesc noVariance() {
    pt::EmitterDesc d;
    d.speed = 40;
    d.life = 0.4;
    d.angle = 250;
    d.gravityY = 30;
    d.startColor = {1.4f, -0.2f, 0.5f, 0.8f};  // held within 0..1
    d.finishColor = {0, 1, 0.25f, 0};
    d.maxParticles = 90;
    d.startSize = -4;  // held at 0
    d.finishSize = 9;
    d.rotationStart = 10;
    d.rotationEnd = 10;
    d.lifeVariance = -0.0;  // no variance, though its sign bit is set
    return d;
}

}  // namespace

class LaunchBitsTest : public EngineTest {};

TEST_F(LaunchBitsTest, EmittersLaunchTheRecordedParticles) {
    struct Case {
        const char* name;
        pt::EmitterDesc desc;
        /// Changes the description between frames (it is public, and a frame reads it anew).
        std::function<void(pt::EmitterDesc&, int frame)> change;
        std::uint64_t hash;
    };
    auto none = [](pt::EmitterDesc&, int) {};
    const Case cases[] = {
        {"the room trail", trace(), none, 0x4832c24629b95244ull},
        {"the built-in defaults", pt::EmitterDesc{}, none, 0xae0f7d08f106f131ull},
        {"every variance set", everyVariance(), none, 0xe7ad929732950c91ull},
        {"accelerating", accelerating(), none, 0xd1d31e53759a4cf8ull},
        {"radial", radial(), none, 0xfbef789a1d119a4bull},
        {"values that are not numbers", everyVariance(),
         [](pt::EmitterDesc& d, int frame) {
             if (frame == 0) {
                 d.startColor.g = d.finishColor.b = std::numeric_limits<float>::quiet_NaN();
                 d.startSize = d.rotationStart = std::numeric_limits<double>::quiet_NaN();
             }
         },
         0x7c886a7e69a29a7bull},
        {"tiny variances", everyVariance(),
         [](pt::EmitterDesc& d, int frame) {
             if (frame == 0) d.speedVariance = 1e-310;  // too small to scale exactly
         },
         0xf774f1218c9ea409ull},
        {"no variance", noVariance(), none, 0x6f8263634f6f15f9ull},
        {"changed between frames", trace(),
         [](pt::EmitterDesc& d, int frame) {
             if (frame == 20) {  // every variance gone, the colours and sizes moved
                 d = noVariance();
                 d.maxParticles = 110;
             }
             if (frame == 45) d.lifeVariance = 0.2;
             if (frame == 60) d.startColorVariance.g = 0.25f;
             if (frame == 70) d = radial();
             if (frame == 90) d.emitterType = 0;
             if (frame == 100) d.angleVariance = 0;
         },
         0x6f8b3d45e02c882ull},
    };
    std::uint64_t seed = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto em = eng::create<Seeded<pt::Emitter>>(nullptr, c.desc, seed++);
        em->start();
        const std::uint64_t h = runHash(e(), *em, 130, [&](int frame) {
            // The emitter moves, as the room trail follows Zub.
            em->setPosition(100 + 3.5 * frame, 400 - 1.25 * frame);
            c.change(em->desc, frame);
        });
        EXPECT_EQ(h, c.hash) << std::hex << "0x" << h;
        em->removeSelf();
    }
}

TEST_F(LaunchBitsTest, VentsLaunchTheRecordedParticles) {
    const pt::VentDef trail = testing_support::levelTrail();
    struct Case {
        const char* name;
        pt::VentDef def;
        std::function<void(pt::VentDef&, int frame)> change;
        std::uint64_t hash;
    };
    auto none = [](pt::VentDef&, int) {};
    const Case cases[] = {
        {"the level trail", trail, none, 0x8806e6e1a6cb1e2ull},
        {"the flame preset", pt::flamePreset(), none, 0x51138d359af93114ull},
        {"the built-in defaults", pt::VentDef{}, none, 0x6cfea447107d60c0ull},
        {"changed between frames", trail,
         [](pt::VentDef& d, int frame) {
             if (frame == 15) d.colors[1] = {1, 0, 0.5f, 1};  // changed in place
             if (frame == 30) d.colors.push_back({0.3f, 1.5f, -1, 1});
             if (frame == 45) d.angleMax = 260;
             if (frame == 60) d.speedMax = 5;
             if (frame == 75) d.perEmit = 5;
         },
         0xa2cf36909d6728a7ull},
    };
    std::uint64_t seed = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = eng::create<Seeded<pt::Vent>>(nullptr, c.def, seed++);
        v->start();
        const std::uint64_t h = runHash(e(), *v, 100, [&](int frame) {
            v->setEmitPoint(200 - 2.5 * frame, 300 + 1.5 * frame);
            c.change(v->def, frame);
        });
        EXPECT_EQ(h, c.hash) << std::hex << "0x" << h;
        v->removeSelf();
    }
}
