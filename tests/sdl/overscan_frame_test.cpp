// The overscan frame as the software renderer (the headless driver's) draws it: every
// pixel of its four bands is black and every pixel of its hole shows the scene, on the
// default picture and on a tall phone's.
#include <gtest/gtest.h>

#include "base/context.h"
#include "core/shapes.h"
#include "libs/overscan.h"
#include "libs/relayout.h"
#include "sdl/sdl_fixture.h"

using testing_support::Canvas;
using testing_support::Rgb;

namespace {

class OverscanFrameTest : public testing_support::SdlTest {};

TEST_F(OverscanFrameTest, TheFrameCoversEveryPixelOfItsBands) {
    struct Case {
        int w, h;
        double steps;
    };
    for (const Case c : {Case{640, 960, 2}, Case{1080, 2340, 2}, Case{640, 960, 3}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << ", " << c.steps << " steps");
        zub::Context ctx;
        e().resizeWindow(c.w, c.h);
        zub::relayout();
        e().resizeWindow(c.w, c.h);  // relayout now reads the visible area
        // The scene: white over the whole visible area and well beyond it.
        auto scene = eng::newRect(&e().scenes().stage(), 320, 480, 8000, 8000);
        scene->fill = eng::Paint::solid(1, 1, 1);
        zub::overscan().compensate(c.steps);

        Canvas canvas(c.w, c.h);
        canvas.draw(e());
        const std::vector<Rgb> px = canvas.pixels();
        ASSERT_EQ(px.size(), static_cast<std::size_t>(c.w * c.h));
        // The bands in pixels: the frame takes f of the picture on every side.
        const double f = c.steps * 0.025;
        const double dx = f * c.w, dy = f * c.h;
        int wrong = 0;
        for (int y = 0; y < c.h && wrong < 5; ++y) {
            for (int x = 0; x < c.w && wrong < 5; ++x) {
                const double cx = x + 0.5, cy = y + 0.5;
                const bool band = cx < dx || cx > c.w - dx || cy < dy || cy > c.h - dy;
                const bool nearEdge = std::abs(cx - dx) < 0.5 || std::abs(cx - (c.w - dx)) < 0.5 ||
                                      std::abs(cy - dy) < 0.5 || std::abs(cy - (c.h - dy)) < 0.5;
                if (nearEdge) continue;  // an edge through the pixel's centre may go either way
                const Rgb want = band ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
                const Rgb got = px[static_cast<std::size_t>(y * c.w + x)];
                if (got != want) {
                    ++wrong;
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << got << ", want " << want;
                }
            }
        }
        scene->removeSelf();
    }
}

}  // namespace
