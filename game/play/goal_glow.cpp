/*
 * Pairs each goal with a halo image once, then updates position, scale and opacity from the goal
 * on every call. The breath depends only on the time passed in, so the halos pulse together.
 */
#include "play/goal_glow.h"

#include <cmath>
#include <numbers>

namespace zub {

void GoalGlow::light(eng::level::Level& root) {
    for (const eng::Ref<eng::level::Node>& tagged : root.listByTags({"GOAL"})) {
        eng::level::Node* goal = tagged.get();
        eng::Group* layer = goal ? goal->parent() : nullptr;
        if (!layer) continue;
        // The longer side counts: a 50 by 40 goal gets a halo 120 square.
        const double size = std::max(goal->width(), goal->height()) * kSizeToGoal;
        auto halo = eng::newImage(layer, "images/KeyGlow.png", goal->x, goal->y, size, size);
        // Taking the goal's own index puts the halo just before it in drawing order.
        layer->insert(layer->indexOf(goal), halo->self());
        halo->name = "goalGlow";
        halos_.push_back({tagged, halo, size});
    }
    follow(0);
}

void GoalGlow::follow(double nowMs) {
    // Runs from 0 at 0 ms to 1 at 800 ms and back by 1600.
    const double breath = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * nowMs / kBreathMs);
    for (Halo& h : halos_) {
        eng::Image* halo = h.halo.get();
        if (!halo) continue;
        const eng::level::Node* goal = h.goal.get();
        if (!goal || !goal->isVisible) {
            halo->isVisible = false;
            continue;
        }
        halo->isVisible = true;
        halo->setPosition(goal->x, goal->y);
        halo->setScale(goal->xScale);
        halo->alpha = goal->alpha * (kLowAlpha + (kHighAlpha - kLowAlpha) * breath);
    }
}

}  // namespace zub
