// The SDL renderer on an off-screen canvas: the picture-variant rule with its fallbacks,
// blending, clipping of masked groups, and text drawn once per change at the measured size.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/image.h"
#include "core/shapes.h"
#include "sdl/image_variants.h"
#include "sdl/sdl_fixture.h"

using eng::sdl::ImageSuffix;
using testing_support::Canvas;
using testing_support::near;
using testing_support::Rgb;

namespace {

const std::vector<ImageSuffix> kSuffixes = {{"@2x", 1.5}, {"@4x", 2.0}};

// The suffixes that apply are tried from the largest scale down. They go in front of the
// extension, and a dot counts as one only inside the last part of the path: neither the folder
// "v1.2" nor the leading dot of ".hidden" is split. A path that already has a suffix simply gets
// another.
TEST(ImageVariantsTest, CandidatesBestFirstEndingWithThePlainFile) {
    struct Case {
        std::string path;
        double scale;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"images/zub.png", 1.0, {"images/zub.png"}},
        {"images/zub.png", 1.49, {"images/zub.png"}},
        {"images/zub.png", 1.5, {"images/zub@2x.png", "images/zub.png"}},
        {"images/zub.png", 2.0, {"images/zub@4x.png", "images/zub@2x.png", "images/zub.png"}},
        {"images/zub@2x.png", 2.0, {"images/zub@2x@4x.png", "images/zub@2x@2x.png", "images/zub@2x.png"}},
        {"Backgrounds/v1.2/sky", 1.5, {"Backgrounds/v1.2/sky@2x", "Backgrounds/v1.2/sky"}},
        {".hidden", 1.5, {".hidden@2x", ".hidden"}},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::sdl::imageCandidates(c.path, c.scale, kSuffixes), c.expected) << c.path;
}

class RendererTest : public testing_support::SdlTest {};

TEST_F(RendererTest, SuffixRulePicksTheVariantAndFallsBack) {
    // One colour per variant, so a single pixel shows which file was drawn.
    const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    testing_support::writePng(dir() / "images/all.png", 4, 4, red);
    testing_support::writePng(dir() / "images/all@2x.png", 8, 8, green);
    testing_support::writePng(dir() / "images/all@4x.png", 16, 16, blue);
    testing_support::writePng(dir() / "images/two.png", 4, 4, red);
    testing_support::writePng(dir() / "images/two@2x.png", 8, 8, green);
    testing_support::writePng(dir() / "images/plain.png", 4, 4, red);
    struct Case {
        int w, h;  // canvas size: scale 1, 1.5 and 2
        std::string path, loaded;
        Rgb colour;
    };
    const Case cases[] = {
        {640, 960, "images/all.png", "images/all.png", {255, 0, 0}},
        {960, 1440, "images/all.png", "images/all@2x.png", {0, 255, 0}},
        {1280, 1920, "images/all.png", "images/all@4x.png", {0, 0, 255}},
        {1280, 1920, "images/two.png", "images/two@2x.png", {0, 255, 0}},
        {1280, 1920, "images/plain.png", "images/plain.png", {255, 0, 0}},
        {960, 1440, "images/plain.png", "images/plain.png", {255, 0, 0}},
    };
    for (const Case& c : cases) {
        // A canvas for each case, because its size sets the scale: 960 pixels across 640 content
        // units is 1.5, which selects "@2x".
        Canvas canvas(c.w, c.h, kSuffixes);
        // 320, 480 is the middle of the content, so the middle pixel of the canvas hits the
        // picture at each scale.
        auto img = eng::newImage(nullptr, c.path, 320, 480, 100, 100);
        canvas.draw(e());
        EXPECT_EQ(canvas.renderer().loadedFile(c.path), c.loaded) << c.w << " " << c.path;
        EXPECT_EQ(canvas.at(c.w / 2, c.h / 2), c.colour) << c.w << " " << c.path;
        // The engine outlives the loop body, so the picture has to leave the stage before the next
        // case draws.
        img->removeSelf();
    }
}

// At this canvas's scale of 0.1 the picture would fill it, so a black middle pixel means nothing
// was drawn. The load count stays 0 even after two frames.
TEST_F(RendererTest, MissingImageDrawsNothingAndIsLoadedOnce) {
    Canvas canvas(64, 96);
    eng::newImage(nullptr, "images/none.png", 320, 480, 640, 960);
    canvas.draw(e());
    canvas.draw(e());
    EXPECT_EQ(canvas.at(32, 48), (Rgb{0, 0, 0}));
    EXPECT_EQ(canvas.renderer().loadedFile("images/none.png"), "");
    EXPECT_EQ(canvas.renderer().stats().imageLoads, 0);
}

// Half-opaque black over white gives 255 x 0.5, about 128. The picture's alpha of 128 over blue
// gives red 128 and blue 127. White in a group at 0.5 over the black canvas gives 128 again. The
// small tolerances leave room for rounding.
TEST_F(RendererTest, BlendingFollowsAlphaAndMode) {
    testing_support::writePng(dir() / "half.png", 2, 2, SDL_Color{255, 0, 0, 128});
    Canvas canvas(640, 960);
    auto white = eng::newRect(nullptr, 100, 100, 100, 100);
    auto veil = eng::newRect(nullptr, 100, 100, 100, 100);
    veil->fill = eng::Paint::solid(0, 0, 0);
    veil->alpha = 0.5;
    auto blue = eng::newRect(nullptr, 300, 100, 100, 100);
    blue->fill = eng::Paint::solid(0, 0, 1);
    eng::newImage(nullptr, "half.png", 300, 100, 100, 100);  // half-transparent red over blue
    auto group = eng::newGroup(nullptr);
    group->alpha = 0.5;  // a group's opacity reaches its children
    eng::newRect(group.get(), 500, 100, 100, 100);
    canvas.draw(e());
    EXPECT_TRUE(near(canvas.at(100, 100), {128, 128, 128}, 2)) << canvas.at(100, 100);
    EXPECT_TRUE(near(canvas.at(300, 100), {128, 0, 127}, 3)) << canvas.at(300, 100);
    EXPECT_TRUE(near(canvas.at(500, 100), {128, 128, 128}, 2)) << canvas.at(500, 100);
    (void)white;

    // Additive drawing (particles) adds light: red onto green makes yellow.
    struct Additive : eng::DisplayObject {
        void render(eng::RenderContext& ctx) const override {
            ctx.renderer.setBlendMode(eng::BlendMode::Additive);
            eng::Vertex v[3] = {{400, 500, {1, 0, 0, 1}}, {600, 500, {1, 0, 0, 1}}, {500, 700, {1, 0, 0, 1}}};
            ctx.renderer.drawTriangles(0, v, 3);
            // The blend mode stays set in the renderer, so it is put back for whatever is drawn
            // next.
            ctx.renderer.setBlendMode(eng::BlendMode::Normal);
        }
    };
    eng::newRect(nullptr, 500, 550, 200, 100)->fill = eng::Paint::solid(0, 1, 0);
    // Created after the green rectangle so that it is drawn on top of it. The pixel tested, 500,
    // 550, lies inside both shapes.
    eng::create<Additive>(nullptr);
    canvas.draw(e());
    EXPECT_TRUE(near(canvas.at(500, 550), {255, 255, 0}, 2)) << canvas.at(500, 550);
}

TEST_F(RendererTest, APictureDrawnAtAnotherSizeIsScaledOnceAndLooksTheSame) {
    // A checkered, partly translucent 8 x 8 picture drawn at 50 x 30: the first frame scales
    // it in the frame, the second makes the scaled copy, later frames copy it as it is.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pitch is the row length in bytes and may include padding, so it is divided by 4 to step
    // in pixels instead of assuming 8 per row. One colour is opaque and the other has alpha 0x80,
    // so scaling is tested on both.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = (x + y) % 2 ? 0xffff2000u : 0x8000a0ffu;
    std::filesystem::create_directories(dir() / "images");
    ASSERT_EQ(IMG_SavePNG(s, (dir() / "images/check.png").c_str()), 0);
    SDL_FreeSurface(s);
    // A coloured backdrop makes a wrong alpha in the scaled copy visible in the comparison.
    auto back = eng::newRect(nullptr, 320, 480, 640, 960);
    back->fill = eng::Paint::solid(0.2f, 0.4f, 0.2f, 1);
    auto img = eng::newImage(nullptr, "images/check.png", 100, 100, 50, 30);
    Canvas canvas(640, 960);
    canvas.draw(e());
    // Taken before any copy exists, which the zero count below confirms, so it is the reference
    // for the later frames.
    const std::vector<Rgb> direct = canvas.pixels();
    EXPECT_EQ(canvas.renderer().stats().scaledCopies, 0);
    canvas.draw(e());
    canvas.draw(e());
    EXPECT_EQ(canvas.renderer().stats().scaledCopies, 1);
    const std::vector<Rgb> copied = canvas.pixels();
    ASSERT_EQ(direct.size(), copied.size());
    // Counts the pixels that are off by more than 2, so that a bad copy gives one failure and not
    // thousands.
    int differing = 0;
    for (std::size_t i = 0; i < direct.size(); ++i) differing += near(direct[i], copied[i], 2) ? 0 : 1;
    EXPECT_EQ(differing, 0) << "pixels that differ between the frame drawn scaled and the scaled copy";

    // A size that changes every frame (a tween) is drawn directly, never copied.
    for (int i = 1; i <= 5; ++i) {
        // Widths 57, 64, 71, 78 and 85: no two frames in a row share a size, so the count must
        // stay at 1.
        img->setWidth(50 + 7 * i);
        canvas.draw(e());
    }
    EXPECT_EQ(canvas.renderer().stats().scaledCopies, 1);
}

// The outer group's clip covers 100 to 300 in both directions. The inner one starts 100 further
// right, at x 200, so what remains is x 200 to 300 and y 100 to 300. The white rectangle covers
// 100 to 500, so at the black points it is the clipping alone that hides it.
TEST_F(RendererTest, MaskedGroupClipsItsChildren) {
    Canvas canvas(640, 960);
    auto outer = eng::newGroup(nullptr);
    outer->x = 100;
    outer->y = 100;
    outer->clipChildren = true;
    // The clip rectangle is given as two opposite corners in the group's own coordinates, so
    // moving the group moves its clip.
    outer->clipRect.add(eng::Vec2{0, 0});
    outer->clipRect.add(eng::Vec2{200, 200});
    auto inner = eng::newGroup(outer.get());
    inner->clipChildren = true;  // nested masks intersect
    inner->clipRect.add(eng::Vec2{100, 0});
    inner->clipRect.add(eng::Vec2{400, 400});
    eng::newRect(inner.get(), 200, 200, 400, 400);
    eng::newRect(nullptr, 600, 900, 20, 20);  // after the masks: unclipped again
    canvas.draw(e());
    struct Case {
        int x, y;
        bool white;
    };
    const Case cases[] = {{150, 150, false}, {250, 150, true}, {299, 299, true}, {310, 150, false},
                          {250, 310, false}, {600, 900, true}};
    for (const Case& c : cases)
        EXPECT_EQ(canvas.at(c.x, c.y) == (Rgb{255, 255, 255}), c.white) << c.x << "," << c.y;
}

TEST_F(RendererTest, TextIsDrawnOncePerChangeAtItsMeasuredSize) {
    Canvas canvas(640, 960);
    auto t = eng::newText(nullptr, "Level 12", 320, 480, {"bold", 40});
    // Ten frames of unchanged text must cost one rendering.
    for (int i = 0; i < 10; ++i) canvas.draw(e());
    EXPECT_EQ(canvas.renderer().stats().textRenders, 1);
    const eng::TextTexture pic = canvas.renderer().textTexture("Level 12", {"bold", 40});
    EXPECT_DOUBLE_EQ(pic.width, t->width());
    EXPECT_DOUBLE_EQ(pic.height, t->height());
    // Wide bounds, because the exact width depends on the font.
    EXPECT_GT(t->width(), 100);
    EXPECT_LT(t->width(), 300);
    // Bold is wider than regular for the same string.
    EXPECT_GT(t->width(), eng::measureText("Level 12", {"regular", 40}).width);
    // Two lines: as wide as the wider one, taller than one line.
    EXPECT_DOUBLE_EQ(eng::measureText("Level 12\nGo", {"bold", 40}).width, t->width());
    EXPECT_GT(eng::measureText("Level 12\nGo", {"bold", 40}).height, 1.8 * t->height());

    t->setText("Level 13");
    for (int i = 0; i < 10; ++i) canvas.draw(e());
    // Exactly one more than before the change, which also shows that the texture query and the
    // measurements above caused no rendering.
    EXPECT_EQ(canvas.renderer().stats().textRenders, 2);

    // At twice the pixel scale the text is rasterised anew, at the same content size (or near).
    Canvas sharp(1280, 1920);
    // Kept before drawing, since rendering at the new scale may shift the measured width slightly;
    // up to 5 percent is accepted.
    const double w1 = t->width();
    sharp.draw(e());
    // The second canvas has its own renderer, whose count starts at zero.
    EXPECT_EQ(sharp.renderer().stats().textRenders, 1);
    EXPECT_NEAR(t->width(), w1, w1 * 0.05);
}

}  // namespace
