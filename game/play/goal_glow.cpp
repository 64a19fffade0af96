#include "play/goal_glow.h"

#include <array>
#include <cstdint>
#include <numbers>

#include "core/clock.h"

namespace zub {

namespace {

/// The Taylor coefficients of the sine, x^1 ... x^19 (1/1!, -1/3!, 1/5!, ...).
constexpr std::array<double, 10> kSine = [] {
    std::array<double, 10> c{};
    double factorial = 1;
    for (int k = 1, i = 0; i < 10; k += 2, ++i) {
        factorial *= k == 1 ? 1 : double(k - 1) * k;
        c[static_cast<std::size_t>(i)] = (i % 2 == 0 ? 1 : -1) / factorial;
    }
    return c;
}();

/// The frames of one breath: the clock reads frame * 1000 / 60 ms, so the breath's phase
/// at a frame is (frame mod 96) / 96, and the breath repeats every 96 frames.
constexpr int kBreathFrames = 96;
static_assert(GoalGlow::kBreathMs * eng::kFramesPerSecond == kBreathFrames * 1000.0);

/// 0.5 - 0.5 cos(2 pi u) for a phase u in [0, 1), which is sin^2(pi u): the sine's series
/// on the phase folded into [0, 1/2], within 4e-16 of the library's cosine.
constexpr double breathAt(double u) {
    if (u > 0.5) u = 1 - u;
    const double x = std::numbers::pi * u, x2 = x * x;
    const auto& c = kSine;
    const double sine =
        x * (c[0] + x2 * (c[1] + x2 * (c[2] + x2 * (c[3] + x2 * (c[4] + x2 * (c[5] + x2 * (c[6] + x2 * (c[7] + x2 * (c[8] + x2 * c[9])))))))));
    return sine * sine;
}

/// The halo's share of its goal's opacity at each frame of a breath, made when compiled.
constexpr std::array<double, kBreathFrames> kBreathAlpha = [] {
    std::array<double, kBreathFrames> a{};
    for (int k = 0; k < kBreathFrames; ++k)
        a[static_cast<std::size_t>(k)] =
            GoalGlow::kLowAlpha + (GoalGlow::kHighAlpha - GoalGlow::kLowAlpha) * breathAt(k / double(kBreathFrames));
    return a;
}();

}  // namespace

void GoalGlow::light(eng::level::Level& root) {
    for (const eng::Ref<eng::level::Node>& tagged : root.listByTags({"GOAL"})) {
        eng::level::Node* goal = tagged.get();
        eng::Group* layer = goal ? goal->parent() : nullptr;
        if (!layer) continue;
        const double size = std::max(goal->width(), goal->height()) * kSizeToGoal;
        auto halo = eng::newImage(layer, "images/KeyGlow.png", goal->x, goal->y, size, size);
        layer->insert(layer->indexOf(goal), halo->self());
        halo->name = "goalGlow";
        halos_.push_back(
            {tagged, halo, size, eng::Watched<eng::level::Node>(goal), eng::Watched<eng::Image>(halo.get())});
    }
    follow(0);
}

void GoalGlow::follow(std::int64_t frame) {
    const double share = kBreathAlpha[static_cast<std::uint64_t>(frame) % kBreathFrames];
    for (Halo& h : halos_) {
        eng::Image* halo = h.haloAt.get();
        if (!halo) continue;
        const eng::level::Node* goal = h.goalAt.get();
        if (!goal || !goal->isVisible) {
            halo->isVisible = false;
            continue;
        }
        halo->isVisible = true;
        halo->setPosition(goal->x, goal->y);
        halo->setScale(goal->xScale);
        halo->alpha = goal->alpha * share;
    }
}

}  // namespace zub
