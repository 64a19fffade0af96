#include "libs/overscan.h"

#include <vector>

#include "app/context.h"
#include "core/engine.h"
#include "libs/relayout.h"

namespace zub {

namespace {
constexpr double kStep = 0.025;
/// The height of the slit through which the frame's outline reaches its inner rectangle.
constexpr double kSlit = 0.001;
}  // namespace

Overscan::~Overscan() {
    if (eng::hasEngine()) overlay->removeSelf();
}

void Overscan::compensate(double steps) {
    value = steps;
    const double f = steps * kStep;
    overlay->removeSelf();
    overlay = nullptr;

    const Relayout& r = relayout();
    const double W = r.W, H = r.H;
    const double dx = f * W, dy = f * H;
    eng::Engine& e = eng::engine();
    eng::Group& stage = e.scenes().stage();
    if (steps > 0) {
        // The screen's outline, then the inner rectangle through a slit at the left of the
        // top band: one polygon that is a frame dx wide at the sides and dy high at the
        // top and bottom.
        const std::vector<eng::Vec2> vertices = {
            {0, 0},       {W, 0},           {W, H},           {0, H},
            {0, dy},      {dx, dy},         {dx, H - dy},     {W - dx, H - dy},
            {W - dx, dy - kSlit}, {0, dy - kSlit},
        };
        auto frame = std::make_shared<eng::Polygon>(vertices);
        frame->fill = eng::Paint::solid(0, 0, 0);
        frame->name = "overscan";
        frame->setPosition(r.CX, r.CY);
        e.root().insert(e.root().indexOf(&stage) + 1, frame);
        overlay = frame;
    }
    stage.setScale(1 - 2 * f);
    stage.setPosition(dx, dy);
}

Overscan& overscan() { return shared<Overscan>(); }

}  // namespace zub
