// Vent: a continuous particle source for trails and sparkles, made from a preset and a
// few overrides (colour list, colour change over time, emission angle range, per-frame
// scale factors, gravity). Angles are in degrees with 0 pointing right and 90 pointing
// up the screen; gravity is in content units per frame squared, positive pulling down.
#pragma once

#include <optional>
#include <vector>

#include "particles/directions.h"
#include "particles/particle_field.h"

namespace eng::particles {

struct VentDef {
    std::string texture = "emitters/texture.png";
    BlendMode blend = BlendMode::Additive;
    std::vector<Color> colors{{1, 1, 1, 1}};  ///< each particle takes one at random
    std::optional<Color> colorChangeTo;       ///< colour each particle moves to ...
    double colorChangeMs = 0;                 ///< ... over this time
    double angleMin = 0, angleMax = 360;      ///< emission directions
    double speedMin = 1, speedMax = 2;        ///< units per frame
    double scaleFactorX = 1, scaleFactorY = 1;  ///< per-frame multipliers of each particle's scale
    double gravityX = 0, gravityY = 0;        ///< units per frame squared
    double lifeMs = 800;
    double fadeOutMs = 300;                   ///< the last part of a life fades to transparent
    double sizeMin = 12, sizeMax = 20;        ///< diameters in content units
    int perEmit = 2;                          ///< particles per emission
    int emitEveryFrames = 1;
    double spread = 2;                        ///< random offset from the emission point
    std::size_t maxParticles = 400;
};

/// The glowing flame-style preset: warm additive glows that rise, shrink and fade.
VentDef flamePreset();

class Vent : public ParticleField {
public:
    explicit Vent(VentDef def = {});
    VentDef def;
    /// The point particles leave from, in the vent's parent's coordinates.
    void setEmitPoint(double px, double py) { emitX_ = px; emitY_ = py; }
    void start() { emitting_ = true; }
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }

protected:
    void advance() override;

private:
    /// Hands the field the terms `def` sets for every particle (def may change at any time):
    /// a frame only compares the fields those terms come from with what they were made from.
    void applyDef();
    /// Remakes the terms and the shades from `def`.
    void remake();
    /// Launches `n` particles, each from two 64-bit draws cut into three 21-bit fractions.
    void emit(std::size_t n);
    Directions directions_;
    /// A colour of the list, as asked, as particles start with it, and its change per ms.
    struct Shade {
        Color asked, color, delta;
    };
    std::vector<Shade> shades_;
    std::uint64_t shadeCount_ = 0;  ///< shades_.size(), read for every particle
    /// The fields of `def` the field's terms and the shades were made from.
    struct Asked {
        double gravityX, gravityY, scaleFactorX, scaleFactorY, fadeOutMs, angleMin, angleMax, colorChangeMs;
        std::optional<Color> aim;
        std::size_t colors;
    };
    Asked asked_{};
    /// A launch's values as steps per unit of a fraction: v0 + step * whole number.
    struct Steps {
        double speed0, speed, x0, y0, spread, size0, size;
    };
    Steps steps_{};
    bool emitting_ = false;
    double emitX_ = 0, emitY_ = 0;
    int frame_ = 0;
};

Ref<Vent> newVent(Group* parent, VentDef def);

}  // namespace eng::particles
