// ParticleField: the particles shared by vents and emitters: a pool of live particles kept
// in the coordinates of the field's parent (so moving the source does not drag particles
// already out), advanced once per frame and drawn as tinted, textured quads.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/display.h"
#include "core/listeners.h"
#include "core/random.h"
#include "core/render.h"

namespace eng::particles {

struct Particle {
    double x = 0, y = 0;
    double vx = 0, vy = 0;          ///< units per second
    double ageMs = 0, lifeMs = 1000;
    double size = 16;               ///< diameter in content units
    double sizeDelta = 0;           ///< units per ms
    double xScale = 1, yScale = 1;  ///< multiplied per frame by the vent's factors
    double rotation = 0, rotationDelta = 0;  ///< degrees, degrees per ms
    Color color, colorDelta;        ///< colour and its change per ms
    // Radial emitters
    double angle = 0, angleDelta = 0;       ///< degrees, degrees per ms
    double radius = 0, radiusDelta = 0;     ///< units, units per ms
    double radialAccel = 0, tangentialAccel = 0;
    double originX = 0, originY = 0;
};

/// The particles of a field, one plain array per value (structure of arrays): each step of
/// the update is a short loop over the values it changes, which the compiler vectorises.
struct ParticleArrays {
    std::vector<double> x, y, vx, vy, ageMs, lifeMs, size, sizeDelta, xScale, yScale, rotation, rotationDelta,
        angle, angleDelta, radius, radiusDelta, radialAccel, tangentialAccel, originX, originY;
    std::vector<float> r, g, b, a, dr, dg, db, da;  ///< colour and its change per ms

    /// Calls `f` with every array.
    template <class F>
    void each(F&& f) {
        for (std::vector<double>* v : {&x, &y, &vx, &vy, &ageMs, &lifeMs, &size, &sizeDelta, &xScale, &yScale,
                                       &rotation, &rotationDelta, &angle, &angleDelta, &radius, &radiusDelta,
                                       &radialAccel, &tangentialAccel, &originX, &originY})
            f(*v);
        for (std::vector<float>* v : {&r, &g, &b, &a, &dr, &dg, &db, &da}) f(*v);
    }
    std::size_t count() const { return x.size(); }
    std::size_t capacity() const { return x.capacity(); }
    void push(const Particle& p);
    /// The particle at `i`, gathered.
    Particle at(std::size_t i) const;
};

class ParticleField : public DisplayObject {
public:
    ParticleField();
    ~ParticleField() override;

    std::string texture;
    BlendMode blend = BlendMode::Additive;

    std::size_t liveCount() const { return p_.count() - first_; }
    /// The live particles, oldest first, gathered into structs (for inspection, not per frame).
    std::vector<Particle> particles() const;
    /// Drops every live particle at once.
    void clearParticles() {
        p_.each([](auto& v) { v.clear(); });
        first_ = 0;
        terms_ = 0;
    }

    void render(RenderContext& ctx) const override;

protected:
    /// Called once per frame with the frame length: emit and move particles.
    virtual void advance(double dtMs) = 0;
    void onRemoved() override;
    /// Ages and moves every particle by `dtMs`, dropping the dead.
    void integrate(double dtMs, double gravityX, double gravityY, double scaleX, double scaleY);
    /// Converts a point in this object's own coordinates to its parent's (where particles live).
    Vec2 toParent(double lx, double ly) const { return localTransform().apply({lx, ly}); }
    Random& rng() { return random_; }
    /// Room for this many live particles, made now so that emitting does not allocate.
    void reservePool(std::size_t n) {
        p_.each([n](auto& v) { v.reserve(n); });
        kept_.reserve(n);
    }
    /// Adds a particle after the live ones.
    void addParticle(const Particle& p);
    /// The arrays; the live particles are indexes firstLive() .. liveEnd() - 1.
    ParticleArrays& arrays() { return p_; }
    std::size_t firstLive() const { return first_; }
    std::size_t liveEnd() const { return p_.count(); }

private:
    /// Takes out the space of the particles before first_, or (deadBehind) every dead one
    /// behind it.
    void dropDead(bool deadBehind);
    /// The runs of particles kept by dropDead(true) ([begin, end) each), worked out once
    /// for every array.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> kept_;
    // The live particles are indexes first_..: particles of one life die oldest first,
    // so the dead are left behind the front instead of moving every live one each frame;
    // the space is taken back when the pool would have to grow.
    ParticleArrays p_;
    std::size_t first_ = 0;
    /// The terms some live particle has (the fade's alpha change is always looked at).
    enum Term : unsigned { kCircling = 1, kAccelerating = 2, kSizing = 4, kTurning = 8, kTinting = 16 };
    unsigned terms_ = 0;
    ListenerId frameListener_ = 0;
    Random random_;
};

}  // namespace eng::particles
