// ParticleField: the particles shared by vents and emitters, kept in the coordinates of the
// field's parent (so moving the source does not drag particles already out) and drawn as
// tinted, textured quads. A particle is stored as it starts; where it is, how big and what
// colour are worked out from its age where they are read (drawing and particles()), so a
// frame only adds the new particles and lets the dead go. Only a particle under radial or
// tangential acceleration is moved frame by frame, and only a field holding one pays that.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/display.h"
#include "core/listeners.h"
#include "particles/particle_random.h"
#include "core/render.h"

namespace eng::particles {

/// One particle as it is now (for inspection; the field does not keep these).
struct Particle {
    double x = 0, y = 0;
    double vx = 0, vy = 0;          ///< units per second
    double ageMs = 0, lifeMs = 1000;
    double size = 16;               ///< diameter in content units
    double sizeDelta = 0;           ///< units per ms
    double xScale = 1, yScale = 1;  ///< the field's per-frame scale factors, to the power of the age in frames
    double rotation = 0, rotationDelta = 0;  ///< degrees, degrees per ms
    Color color, colorDelta;        ///< colour and its change per ms
    // Radial emitters
    double angle = 0, angleDelta = 0;       ///< degrees, degrees per ms
    double radius = 0, radiusDelta = 0;     ///< units, units per ms
    double radialAccel = 0, tangentialAccel = 0;
    double originX = 0, originY = 0;        ///< the centre of circling and of radial acceleration
};

class ParticleField : public DisplayObject {
public:
    ParticleField();
    ~ParticleField() override;

    std::string texture;
    BlendMode blend = BlendMode::Additive;

    std::size_t liveCount() const { return alive_; }
    /// The live particles, oldest first, as they are now (for inspection, not per frame).
    std::vector<Particle> particles() const;
    /// Drops every live particle at once.
    void clearParticles();

    void render(RenderContext& ctx) const override;

protected:
    /// What a particle starts with, in the parent's coordinates.
    struct Start {
        double x, y, vx, vy;         ///< velocity in units per second
        double size, sizeDelta;      ///< diameter, and its change per ms (the size stays at 0 or above)
        double rotation, rotationDelta;  ///< degrees, degrees per ms
        Color color, colorDelta;     ///< colour (0..1) and its change per ms (held within 0..1)
    };

    /// Called once per frame: emit, then step().
    virtual void advance() = 0;
    void onRemoved() override;

    /// Ends the frame: every particle one frame older, the dead let go, the accelerating moved.
    void step();
    /// Adds a particle that moves under the field's gravity, living `lifeMs`.
    void launch(const Start& s, double lifeMs) {
        Slot& slot = newSlot(lifeMs);
        slot.start = s;
        if (s.size < 0) slot.start.size = 0;
        if (s.rotation != 0 || s.rotationDelta != 0) terms_ |= kTurning;
    }
    /// Adds `n` particles that move under the field's gravity, all living `lifeMs`, none
    /// changing size or turning (a vent's launch): room and the life are worked out once
    /// for all of them, and `fill(start)` writes each one's x, y, vx, vy, size (0 or
    /// above), color and colorDelta straight into its slot.
    template <class Fill>
    void launchStill(std::size_t n, double lifeMs, Fill&& fill) {
        if (n == 0) return;
        while (slotMask_ + 1 - (tail_ - head_) < n) makeRoom();
        if (lifeMs != lastLifeMs_ || fadeMs_ != lastFadeMs_) relife(lifeMs);
        const std::uint64_t mask = slotMask_;
        const std::int64_t born = frame_, dies = frame_ + lastFrames_;
        const std::int32_t fadeFrom = lastFadeFrom_;
        std::uint64_t at = tail_;
        for (std::size_t i = 0; i < n; ++i) {
            Slot& s = slots_[at++ & mask];
            s.lifeMs = lifeMs;
            s.born = born;
            s.dies = dies;
            s.fadeFrom = fadeFrom;
            s.motion = Motion::Falling;
            s.start.sizeDelta = s.start.rotation = s.start.rotationDelta = 0;
            fill(s.start);
        }
        tail_ = at;
        deaths_[static_cast<std::uint64_t>(dies) & deathMask_] += static_cast<std::uint32_t>(n);
        alive_ += n;
    }
    /// Adds a particle as launch() does, for a source whose lives differ particle by
    /// particle: `frames` is framesOfLife(lifeMs), which the source works out inline.
    /// `mayTurn` false tells that the source's particles start at rotation 0 and keep it.
    void launchLived(const Start& s, double lifeMs, std::int64_t frames, bool mayTurn = true) {
        // Without a fade, the frame count is all a life needs.
        Slot& slot = fadeMs_ > 0 ? newSlot(lifeMs) : newSlotOf(lifeMs, frames);
        slot.start = s;
        if (s.size < 0) slot.start.size = 0;
        if (mayTurn && (s.rotation != 0 || s.rotationDelta != 0)) terms_ |= kTurning;
    }
    /// The number of frames a life of `lifeMs` lasts: a particle is alive while its age (its
    /// frames times the frame length) is below its life, and it lives at least one frame.
    static std::int64_t framesOfLife(double lifeMs) {
        if (!(lifeMs >= 1 && lifeMs <= 1e12)) return framesOfAnyLife(lifeMs);
        // Within a frame or so of the count; the steps make it exact, as they do the guess
        // framesOfAnyLife starts from (the least n >= 1 with n frame lengths >= lifeMs).
        auto n = static_cast<std::int64_t>(lifeMs * (1 / kFrameMs)) + 1;
        while (static_cast<double>(n) * kFrameMs < lifeMs) ++n;
        while (n > 1 && static_cast<double>(n - 1) * kFrameMs >= lifeMs) --n;
        return n;
    }
    /// Adds any particle (circling, accelerating, or neither); its age is taken as 0.
    void addParticle(const Particle& p);

    // The terms every particle of the field shares, over the whole of its life.
    /// Acceleration in units per second², y down.
    void setGravity(double gx, double gy) {
        gx_ = gx;
        gy_ = gy;
    }
    /// Each particle's scale is multiplied by these every frame.
    void setScaleFactors(double sx, double sy);
    /// From the age `atMs` on, a particle's colour (not its alpha) is `aim`, clamped to 0..1.
    void setColorStop(const std::optional<Color>& aim, double atMs);
    /// A particle launched from now on fades to transparent over the last `ms` of its life.
    void setFadeOut(double ms) { fadeMs_ = ms; }

    /// Converts a point in this object's own coordinates to its parent's (where particles live).
    Vec2 toParent(double lx, double ly) const { return localTransform().apply({lx, ly}); }
    ParticleRandom& rng() { return random_; }
    /// Room for this many particles held at once, lives up to `longestLifeMs`, and (when
    /// `orbiting`) circling or accelerating particles, made now so that a steady stream of
    /// them does not allocate.
    void reservePool(std::size_t particles, double longestLifeMs, bool orbiting = false);

private:
    enum class Motion : std::uint8_t { Falling, Circling, Accelerating };
    /// A particle as stored: its start, and when it was born and dies (in frames of the field).
    struct Slot {
        Start start;  ///< an accelerating particle keeps its current x, y, vx, vy here
        double lifeMs;
        std::int64_t born, dies;
        std::int32_t fadeFrom;  ///< the age in frames its fade starts from (kNever without one)
        Motion motion;
    };
    /// The terms of a circling or accelerating particle.
    struct Orbit {
        double angle, angleDelta, radius, radiusDelta, radialAccel, tangentialAccel, originX, originY;
    };
    /// What is drawn of a particle.
    struct Look {
        double x, y, size, xScale, yScale, rotation;
        Color color;
    };
    static constexpr std::int32_t kNever = INT32_MAX;

    /// The next slot of the ring, its life and birth set.
    Slot& newSlot(double lifeMs) {
        if (tail_ - head_ == slotMask_ + 1) makeRoom();
        if (lifeMs != lastLifeMs_ || fadeMs_ != lastFadeMs_) relife(lifeMs);
        return takeSlot(lifeMs, lastFrames_, lastFadeFrom_);
    }
    /// The next slot of the ring for a life of `frames` frames, in a field without a fade.
    Slot& newSlotOf(double lifeMs, std::int64_t frames) {
        if (tail_ - head_ == slotMask_ + 1) makeRoom();
        if (frames > longestFrames_) coverLife(frames);
        return takeSlot(lifeMs, frames, kNever);
    }
    /// Takes the ring's next slot (there is room) for a falling particle of that life.
    Slot& takeSlot(double lifeMs, std::int64_t frames, std::int32_t fadeFrom) {
        Slot& s = slots_[tail_++ & slotMask_];
        s.lifeMs = lifeMs;
        s.born = frame_;
        s.dies = frame_ + frames;
        s.fadeFrom = fadeFrom;
        s.motion = Motion::Falling;
        ++deaths_[static_cast<std::uint64_t>(s.dies) & deathMask_];
        ++alive_;
        return s;
    }
    static std::int64_t framesOfAnyLife(double lifeMs);
    /// Moves the accelerating particles one frame (kept apart from step(), which every
    /// frame of every field runs).
    [[gnu::noinline]] void accelerate();
    /// Works out the frame counts of a life of `lifeMs` (and of its fade).
    void relife(double lifeMs);
    /// Makes room for one more particle: the dead behind the oldest live one are taken
    /// out, and the pool grows only when every particle held is alive.
    void makeRoom();
    /// The frame counts of the particles' lives run to at least `frames`.
    void coverLife(std::int64_t frames);
    void growDeaths(std::int64_t frames);
    void growScales(std::int64_t frames);
    /// How a particle looks at the field's present frame.
    /// `at` is the particle's index in the ring.
    Look look(const Slot& s, std::uint64_t at) const;
    Particle state(const Slot& s, std::uint64_t at) const;
    double alphaOf(const Slot& s, std::int64_t n, double ageMs) const;
    /// The change of a fading particle's alpha per ms.
    double fadeRate(const Slot& s) const;
    bool isLive(const Slot& s) const { return s.dies > frame_; }

    // The particles in order of birth: slots [head_, tail_) of a ring (indexes masked by
    // the pool's size, a power of two). Particles that die behind an older live one are
    // left where they are, skipped, until the pool needs the room.
    std::vector<Slot> slots_;
    /// slots_.size() - 1 and deaths_.size() - 1, kept beside them for the launches and
    /// the frame's step, which read them for every particle.
    std::uint64_t slotMask_ = UINT64_MAX, deathMask_ = UINT64_MAX;
    /// Beside slots_, read for circling and accelerating particles; made (as large as slots_)
    /// when the first such particle is added.
    std::vector<Orbit> orbits_;
    std::uint64_t head_ = 0, tail_ = 0;
    std::size_t alive_ = 0;
    std::int64_t frame_ = 0;  ///< the frames the field has stepped
    /// How many live particles die at each frame to come, by frame modulo the ring's size
    /// (longer than any life held).
    std::vector<std::uint32_t> deaths_;
    /// The frame count of a life, and where its fade starts, for the last life asked about.
    double lastLifeMs_ = std::numeric_limits<double>::quiet_NaN(), lastFadeMs_ = 0;
    std::int64_t lastFrames_ = 0;
    std::int64_t longestFrames_ = 0;  ///< the longest life, in frames, the tables are made for
    std::int32_t lastFadeFrom_ = kNever;

    // The field's terms.
    double gx_ = 0, gy_ = 0;
    double sx_ = 1, sy_ = 1;
    std::vector<std::pair<double, double>> scales_;  ///< (sx^n, sy^n) for n frames, multiplied as frames do
    std::optional<Color> stopAsked_;
    Color stopColor_;  ///< the colour asked for, clamped
    double stopMs_ = 0;
    std::int64_t stopFrom_ = INT64_MAX;  ///< the age in frames from which a colour is the stop colour
    double fadeMs_ = 0;
    /// The terms some live particle has.
    enum Term : unsigned { kAccelerating = 1, kTurning = 2 };
    unsigned terms_ = 0;

    ListenerId frameListener_ = 0;
    ParticleRandom random_;
};

}  // namespace eng::particles
