// GoalGlow: the halo under each goal of a level (the nodes tagged "GOAL": the key), so
// that the goal is the brightest thing on the screen. The halo lies in the goal's own
// layer, just beneath it, follows it every frame and breathes slowly; it fades with the
// goal when the goal is taken (its opacity is the goal's times the breath).
#pragma once

#include <cstdint>
#include <vector>

#include "core/image.h"
#include "level/level.h"
#include "core/watched.h"

namespace zub {

class GoalGlow {
public:
    /// The halo's size against the goal's width, and its breath.
    static constexpr double kSizeToGoal = 2.4;
    static constexpr double kBreathMs = 1600;
    static constexpr double kLowAlpha = 0.6, kHighAlpha = 0.95;

    /// Lays a halo under every goal of `root`.
    void light(eng::level::Level& root);
    /// Keeps each halo on its goal, at the breath of the clock's frame `frame`.
    void follow(std::int64_t frame);
    std::size_t count() const { return halos_.size(); }
    /// The halo of the i-th goal, and the goal itself (for tests).
    eng::Ref<eng::Image> halo(std::size_t i) const { return halos_[i].halo; }

private:
    struct Halo {
        eng::Ref<eng::level::Node> goal;
        eng::Ref<eng::Image> halo;
        double size = 0;
        /// The same two objects, read every frame.
        eng::Watched<eng::level::Node> goalAt;
        eng::Watched<eng::Image> haloAt;
    };
    std::vector<Halo> halos_;
};

}  // namespace zub
