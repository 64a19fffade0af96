#include "play/aim_gauge.h"

#include <algorithm>
#include <cmath>

namespace zub {

namespace {

constexpr double kEdge = 24;  ///< the bar keeps this far inside the content area

eng::Color pushColour(double factor) {
    if (factor >= 1) return {0.45f, 0.95f, 0.35f, 1};
    if (factor >= 0.6) return {1.0f, 0.66f, 0.16f, 1};
    return {1.0f, 0.28f, 0.22f, 1};
}

}  // namespace

void AimGauge::show(eng::Group& parent, eng::Vec2 zub, eng::Vec2 finger, double factor) {
    if (!group_) {
        group_ = eng::newGroup(&parent);
        group_->name = "aimGauge";
        auto back = eng::newRect(group_.get(), 0, 0, kWidth + 8, kHeight + 8);
        back->fill = eng::Paint::solid(0.05f, 0.08f, 0.12f, 0.55f);
        back->cornerRadius = 7;
        back->strokeColor = eng::Color{1, 1, 1, 0.75f};
        back->strokeWidth = 2;
        reach_ = eng::newRect(group_.get(), 0, kHeight / 2, kWidth, 0);
        reach_->anchorY = 1;
        reach_->fill = eng::Paint::solid(1, 1, 1, 0.5f);
        reach_->cornerRadius = 4;
        push_ = eng::newRect(group_.get(), 0, kHeight / 2, kWidth, 0);
        push_->anchorY = 1;
        push_->cornerRadius = 4;
        // A mark at the push of a straight drag of 480 units, where the long-drag drop begins.
        auto mark = eng::newRect(group_.get(), 0, kHeight / 2 - kHeight * std::min(1.0, 480 / kFullPush), kWidth + 12, 3);
        mark->fill = eng::Paint::solid(1, 1, 1, 0.95f);
    }
    const double dx = finger.x - zub.x, dy = finger.y - zub.y;
    const double length = std::hypot(dx, dy);
    // The bar stands level with Zub on the side away from the finger, so the aim line
    // never crosses it; at the edge of the screen it takes the other side.
    double side = dx > 0 ? -1 : 1;
    if (zub.x + side * kAway < kEdge || zub.x + side * kAway > 640 - kEdge) side = -side;
    const double gy = std::clamp(zub.y, kEdge + kHeight / 2, 960 - kEdge - kHeight / 2);
    group_->setPosition(zub.x + side * kAway, gy);
    const double reach = std::min(1.0, length / kFullPush);
    pushShare_ = std::min(1.0, factor * length / kFullPush);
    reach_->setHeight(kHeight * reach);
    push_->setHeight(kHeight * pushShare_);
    push_->fill = eng::Paint::solid(pushColour(factor));
}

void AimGauge::hide() {
    if (eng::Group* g = group_.get()) g->removeSelf();
    group_.reset();
    reach_.reset();
    push_.reset();
    pushShare_ = 0;
}

}  // namespace zub
