#include "play/flight_path.h"

#include <cmath>

#include "core/shapes.h"

namespace zub {

void FlightPath::start(eng::Group& parent) {
    clear();
    dots_ = eng::newGroup(&parent);
    dots_->name = "flightPath";
    recording_ = true;
    hasLast_ = false;
}

void FlightPath::follow(eng::Vec2 at) {
    eng::Group* g = dots_.get();
    if (!recording_ || !g) return;
    if (hasLast_ && std::hypot(at.x - last_.x, at.y - last_.y) < kSpacing) return;
    auto dot = eng::newCircle(g, at.x, at.y, kDotRadius);
    dot->fill = eng::Paint::solid(1, 1, 1, 0.42f);
    last_ = at;
    hasLast_ = true;
}

void FlightPath::clear() {
    if (eng::Group* g = dots_.get()) g->removeSelf();
    dots_.reset();
    recording_ = false;
}

int FlightPath::dotCount() const {
    const eng::Group* g = dots_.get();
    return g ? g->numChildren() : 0;
}

}  // namespace zub
