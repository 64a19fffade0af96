#include "libs/overscan.h"

#include <sstream>
#include <vector>

#include "base/context.h"
#include "core/engine.h"
#include "libs/relayout.h"

namespace zub {

namespace {
constexpr double kStep = 0.025;
/// The height of the slit through which the frame's outline reaches its inner rectangle.
constexpr double kSlit = 0.001;
}  // namespace

Overscan::~Overscan() {
    if (auto* o = overlay.get(); o && eng::hasEngine()) o->removeSelf();
}

void Overscan::compensate(double steps) {
    if (!isUsable(steps)) {
        std::ostringstream said;
        said << "overscan: " << steps << " steps would leave no scene to see (fewer than " << kNoSceneSteps
             << " are needed); 0 is used";
        eng::diag(said.str());
        steps = 0;
    }
    value = steps;
    const double f = steps * kStep;
    if (auto* old = overlay.get()) old->removeSelf();
    overlay = nullptr;

    const Relayout& r = relayout();
    const double W = r.W, H = r.H;
    const double dx = f * W, dy = f * H;
    eng::Engine& e = eng::engine();
    eng::Group& root = e.root();
    eng::Group& stage = e.scenes().stage();
    // The screen's top-left corner in root coordinates: (0, 0) once a resize has moved the
    // root to the screen origin; before the first resize on a letterboxed screen the root
    // still stands at (0, 0) and the corner lies at the origin. Framing from the corner
    // keeps the frame on the screen's edges in both cases.
    const eng::Vec2 origin = e.screen.origin();
    const double cornerX = origin.x - root.x, cornerY = origin.y - root.y;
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
        frame->setPosition(cornerX + r.CX, cornerY + r.CY);
        root.insert(root.indexOf(&stage) + 1, frame);
        overlay = frame;
    }
    // Scaled about the screen's corner, so the visible area fills the frame's hole.
    const double scale = 1 - 2 * f;
    stage.setScale(scale);
    stage.setPosition(dx + (1 - scale) * cornerX, dy + (1 - scale) * cornerY);
}

Overscan& overscan() { return shared<Overscan>(); }

}  // namespace zub
