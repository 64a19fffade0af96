// Headless screenshots through the driver: a small scene checked at chosen pixels, and
// the letterbox margins of a window wider than the content area.
#include <gtest/gtest.h>

#include "core/image.h"
#include "core/shapes.h"
#include "sdl/runner.h"
#include "sdl/sdl_fixture.h"

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;

namespace {

class ScreenshotTest : public testing_support::SdlTest {
protected:
    /// Runs headless at w x h, builds the scene in the start-up hook, and returns the
    /// screenshot taken at 50 ms.
    std::unique_ptr<Picture> shoot(int w, int h, const std::function<void()>& build) {
        eng::sdl::RunOptions o;
        o.headless = true;
        o.windowWidth = w;
        o.windowHeight = h;
        const auto file = dir() / "shot.png";
        o.screenshots.emplace_back(50, file.string());
        o.quitAfterMs = 100;
        eng::sdl::RunHooks hooks;
        hooks.startup = build;
        EXPECT_EQ(eng::sdl::run(o, hooks), eng::sdl::kRunOk);
        auto pic = std::make_unique<Picture>(file);
        EXPECT_TRUE(pic->loaded());
        EXPECT_EQ(pic->width(), w);
        EXPECT_EQ(pic->height(), h);
        return pic;
    }
};

TEST_F(ScreenshotTest, SmallSceneAtChosenPixels) {
    testing_support::writePng(dir() / "images/green.png", 8, 8, SDL_Color{0, 255, 0, 255});
    auto pic = shoot(640, 960, [] {
        // A vertical gradient from red (top) to blue (bottom) over the upper half.
        auto bg = eng::newRect(nullptr, 320, 240, 640, 480);
        bg->fill = eng::Paint::gradient({1, 0, 0, 1}, {0, 0, 1, 1});
        eng::newImage(nullptr, "images/green.png", 160, 700, 100, 100);
        // A yellow triangle pointing up, centred at (480, 700), 200 wide and 200 high.
        eng::newPolygon(nullptr, 480, 700, {{0, 100}, {100, -100}, {200, 100}})->fill =
            eng::Paint::solid(1, 1, 0);
        // Two full blocks, in a face that has them (the system face, Roboto, has none).
        eng::newText(nullptr, "\xE2\x96\x88\xE2\x96\x88", 320, 880, {"DejaVu Sans", 60}, {1, 1, 1, 1});
    });
    struct Case {
        int x, y;
        Rgb expected;
        const char* what;
    };
    const Case cases[] = {
        {320, 2, {255, 0, 0}, "gradient top is red"},
        {320, 477, {0, 0, 255}, "gradient bottom is blue"},
        {320, 240, {128, 0, 128}, "gradient middle is half way"},
        {160, 700, {0, 255, 0}, "image drawn at its display size"},
        {205, 745, {0, 255, 0}, "image corner"},
        {215, 700, {0, 0, 0}, "outside the image"},
        {480, 700, {255, 255, 0}, "inside the polygon"},
        {400, 620, {0, 0, 0}, "beside the polygon's apex"},
        {320, 880, {255, 255, 255}, "text"},
        {320, 940, {0, 0, 0}, "below the text"},
    };
    for (const Case& c : cases) EXPECT_TRUE(near(pic->at(c.x, c.y), c.expected, 6)) << c.what << ": " << pic->at(c.x, c.y);
}

TEST_F(ScreenshotTest, LetterboxMarginsAreInThePicture) {
    // 960 x 960 pixels: scale 1, the content area spans x 160..800, the bars 160 each side.
    auto pic = shoot(960, 960, [] {
        eng::newRect(nullptr, 320, 480, 640, 960)->fill = eng::Paint::solid(0.5f, 0.5f, 0.5f);
        // Drawn in the left margin (content x -100..-60): visible, as on a real screen.
        eng::newRect(nullptr, -80, 480, 40, 40)->fill = eng::Paint::solid(1, 0, 0);
    });
    struct Case {
        int x, y;
        Rgb expected;
    };
    const Case cases[] = {
        {10, 10, {0, 0, 0}},        {159, 480, {0, 0, 0}},     {161, 480, {128, 128, 128}},
        {798, 5, {128, 128, 128}},  {802, 480, {0, 0, 0}},     {950, 950, {0, 0, 0}},
        {80, 480, {255, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(pic->at(c.x, c.y), c.expected, 2)) << c.x << "," << c.y << ": " << pic->at(c.x, c.y);
}

}  // namespace
