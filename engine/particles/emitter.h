// Emitters described by ".pex" emitter files (XML), with their texture.
//
// Supported fields (both spellings accepted where exporters differ): emitterType
// (0 gravity, 1 radial), sourcePositionVariance, speed(+Variance), particleLifeSpan /
// particleLifespan (+Variance), angle(+Variance), gravity, radialAcceleration /
// radialAccelVariance, tangentialAcceleration / tangentialAccelVariance, startColor,
// startColorVariance, finishColor, finishColorVariance, maxParticles, startParticleSize
// (+Variance), finishParticleSize (+Variance, also FinishParticleSizeVariance), duration
// (-1 forever), blendFuncSource / blendFuncDestination (770/1 additive, else normal),
// maxRadius(+Variance), minRadius(+Variance), rotatePerSecond(+Variance),
// rotationStart(+Variance), rotationEnd(+Variance), texture name. Lifespans and duration
// are seconds, angles degrees (0 right, 90 up the screen), speeds units/s, accelerations
// units/s². Each variance is applied as value + variance × random(-1, 1).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "particles/directions.h"
#include "particles/particle_field.h"

namespace eng::particles {

/// What an emitter file may ask for at most: values beyond are held at these bounds (and
/// every other number within a range of its own, see parsePex).
inline constexpr int kMaxParticles = 5000;
inline constexpr double kMinLifeSeconds = 0.01;

struct EmitterDesc {
    int emitterType = 0;
    double varianceX = 0, varianceY = 0;
    double speed = 100, speedVariance = 0;
    double life = 1, lifeVariance = 0;
    double angle = 90, angleVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, radialAccelVariance = 0;
    double tangentialAccel = 0, tangentialAccelVariance = 0;
    Color startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    int maxParticles = 100;
    double startSize = 16, startSizeVariance = 0;
    double finishSize = 4, finishSizeVariance = 0;
    double duration = -1;
    bool additive = false;
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    /// Resource path of the particle image. Declared last: an emitter follows changes to
    /// the numbers by comparing the bytes from emitterType to here.
    std::string texture;
};

/// Parses a .pex document; `texturePath` replaces the texture it names when given. Each
/// value is held to a range an emitter can use; one that is not a number takes its default.
/// Returns nothing (with a line on standard error) for a document that cannot be read.
std::optional<EmitterDesc> parsePex(const std::string& xml, const std::string& texturePath = "");
/// Loads a .pex file under the resource root.
std::optional<EmitterDesc> loadPex(const std::string& path, const std::string& texturePath = "");

class Emitter : public ParticleField {
public:
    Emitter() = default;
    explicit Emitter(EmitterDesc d);
    EmitterDesc desc;

    /// Starts emitting from the emitter's position (for the description's duration).
    void start();
    /// Stops emitting; particles already out finish their lives.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    /// Hides the emitter and drops its live particles at once.
    void hide();
    void show() { isVisible = true; }

protected:
    void advance() override;

private:
    /// What every particle of the description shares, worked out when the description
    /// changes: which of a particle's numbers have a variance to apply (the others are
    /// only passed over), the values of the fields without one as a particle takes them,
    /// and each variance times 2^-52 (applied to ParticleRandom::aheadSigned).
    struct Recipe {
        bool quick = false;  ///< emitQuick() launches the description's particles exactly
        std::uint32_t varied = 0;  ///< bit 1 << Field of each field with a variance
        double rate = 0;           ///< particles per second
        double lifeMs = 0;         ///< the life, and the rest, of a particle of a fixed life
        std::int64_t frames = 0;
        float perMs = 0;  ///< 1 / lifeMs as a float
        bool turning = false;      ///< a particle may start turned or turn
        double cos = 0, sin = 0;   ///< the direction of a fixed angle
        std::array<double, 17> value{}, scaled{};  ///< by Field: the value (held, without a variance), the variance 2^-52
        std::array<float, 8> from{}, to{};         ///< fixed start and finish colour channels
    };
    /// The fields of a quick particle, in the order of their numbers after x and y (the
    /// accelerations' two come between speed and the sizes).
    enum Field : unsigned {
        kX, kY, kLife, kAngle, kSpeed, kStartSize, kFinishSize, kRotationStart, kRotationEnd,
        kColor  // four start channels (red, green, blue, alpha), then four finish ones
    };
    /// The description's numbers as the recipe was made from them (the bytes from
    /// emitterType to rotationEndVariance): a frame compares them with desc.
    std::array<unsigned char, sizeof(EmitterDesc)> asked_{};
    bool made_ = false;
    Recipe recipe_;
    /// Remakes the recipe (and the launch directions' table) when desc's numbers changed.
    void follow();
    [[gnu::noinline]] void remake();
    /// Launches one particle from `origin` (the emitter's place in its parent).
    void emitOne(Vec2 origin);
    /// The same particle as emitOne(), by the recipe, for a description whose particles
    /// only fall (no circling, no acceleration) and whose variances scale exactly.
    void emitQuick(Vec2 origin);
    Directions directions_;
    bool emitting_ = false;
    double elapsedMs_ = 0;
    double emitDebt_ = 0;
};

Ref<Emitter> newEmitter(Group* parent, const EmitterDesc& desc);

}  // namespace eng::particles
