#include "play/flight_path.h"

#include <cmath>
#include <vector>

#include "core/shapes.h"

namespace zub {

/// The dots of one flight: each drawn as the same small circle.
class FlightPath::Dots : public eng::DisplayObject {
public:
    static constexpr std::size_t kRoom = 1024;  ///< dots of a 10-second flight at full speed
    Dots() {
        at.reserve(kRoom);
        dot.fill = eng::Paint::solid(1, 1, 1, 0.42f);
    }
    void render(eng::RenderContext& ctx) const override {
        for (const eng::Vec2& p : at) {
            // One circle serves every dot: only the transform changes, shifted to the dot's place
            // within the parent's.
            eng::RenderContext c{ctx.renderer, ctx.transform * eng::Affine::translate(p.x, p.y), ctx.alpha};
            dot.render(c);
        }
    }
    std::vector<eng::Vec2> at;
    eng::Circle dot{kDotRadius};
};

void FlightPath::start(eng::Group& parent) {
    // One dots object serves every flight in the same group: emptied and brought to the
    // front as a new one would be, without making its list (16 KiB) again at each launch.
    if (Dots* d = dots_.get(); d && d->parent() == &parent) {
        d->at.clear();
        d->toFront();
    } else {
        clear();
        dots_ = eng::create<Dots>(&parent);
        dots_->name = "flightPath";
        dotsAt_.set(dots_.get());
        into_ = &parent;
    }
    recording_ = true;
    hasLast_ = false;
}

void FlightPath::drop(eng::Vec2 at) {
    Dots* d = dotsAt_.get();
    if (!d) return;
    if (hasLast_) {
        // Near the spacing hypot decides, as it always did.
        const double dx = at.x - last_.x, dy = at.y - last_.y;
        const double squared = dx * dx + dy * dy;
        if (squared <= kSquared * (1 + kMargin) && std::hypot(dx, dy) < kSpacing) return;
    }
    d->at.push_back(at);
    last_ = at;
    hasLast_ = true;
}

void FlightPath::clear() {
    if (Dots* d = dots_.get()) d->removeSelf();
    dots_.reset();
    dotsAt_.set(nullptr);
    into_ = nullptr;
    recording_ = false;
}

int FlightPath::dotCount() const {
    const Dots* d = dots_.get();
    return d ? static_cast<int>(d->at.size()) : 0;
}

}  // namespace zub
