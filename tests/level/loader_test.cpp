// Loading a Tiled map: names, tags and document order; where each node's reference point
// lies; drawings from the sheet and from image collections; animations; bodies from
// properties, tile collision shapes and templates; moving nodes; removing the root.
#include <gtest/gtest.h>

#include <cmath>

#include "core/render.h"
#include "core/shapes.h"
#include "level/level_fixture.h"

namespace {

using eng::level::Node;

class LoaderTest : public testing_support::LevelTest {
protected:
    void SetUp() override {
        result = load("maps/basic.json");
        ASSERT_TRUE(result.ok()) << result.error();
        root = result.root;
    }
    Node& node(const char* name) {
        auto n = root->findByName(name);
        EXPECT_TRUE(n) << name;
        return *n;
    }
    static std::vector<std::string> names(const std::vector<eng::Ref<Node>>& nodes) {
        std::vector<std::string> out;
        for (auto& n : nodes) out.push_back(n->uniqueName());
        return out;
    }
    eng::level::LoadResult result;
    eng::Ref<eng::level::Level> root;
};

TEST_F(LoaderTest, NamesTagsAndDocumentOrder) {
    EXPECT_EQ(names(root->listByTags({"JUMP"})), (std::vector<std::string>{"jump1", "orb", "jump2"}));
    EXPECT_EQ(names(root->listByTags({"GROUND", "DEAD"})), (std::vector<std::string>{"ground", "perch2", "hazard"}));
    EXPECT_EQ(names(root->listByTags(std::vector<std::string>{"ORB"})), (std::vector<std::string>{"orb", "orb2"}));
    EXPECT_TRUE(root->listByTags({"NOTHING"}).empty());
    EXPECT_EQ(node("orb").tags(), (std::vector<std::string>{"ORB", "JUMP"}));
    EXPECT_EQ(node("orb").firstTag(), "ORB");
    EXPECT_EQ(node("turned").firstTag(), "");
    EXPECT_EQ(node("perch2").tags(), (std::vector<std::string>{"GROUND", "EXTRA"}));
    // The first in depth-first document order: the one in the group layer, not the later layer's.
    EXPECT_EQ(node("dup").className(), "first");
    EXPECT_FALSE(root->findByName("nobody"));
    EXPECT_EQ(node("deco").kind(), Node::Kind::Layer);
    EXPECT_EQ(node("zub").documentId(), 1);
    EXPECT_EQ(root->allNodes().size(), 18u);  // 4 layers + 14 objects
    // Removed nodes are no longer found.
    node("jump1").removeSelf();
    EXPECT_EQ(names(root->listByTags({"JUMP"})), (std::vector<std::string>{"orb", "jump2"}));
}

TEST_F(LoaderTest, ReferencePointsBoxesAndRotation) {
    struct Case {
        const char* name;
        double x, y, width, height, rotation;
    };
    const Case cases[] = {
        {"zub", 320, 500, 58, 58, 0},        // tile object, origin center: the box's centre
        {"ground", 320, 840, 440, 40, 0},    // rectangle: middle of the bottom edge
        {"post", 432, 600, 64, 32, 0},       // tile object: Tiled's y is already the bottom
        {"turned", 280, 250, 100, 20, 90},   // turned about Tiled's origin (300, 200)
        {"hazard", 126, 420, 32, 32, 0},     // inside a group layer offset by (10, 20)
        {"slope", 510, 270, 120, 120, 0},    // polygon: its points' bounding box
        {"jump2", 15, 25, 0, 0, 0},          // point
        {"perch2", 250, 340, 100, 40, 0},    // template instance: the template's size
        {"orb2", 516, 700, 32, 32, 0},       // tile template: its tile from the template's tileset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& n = node(c.name);
        EXPECT_DOUBLE_EQ(n.x, c.x);
        EXPECT_DOUBLE_EQ(n.y, c.y);
        EXPECT_DOUBLE_EQ(n.width(), c.width);
        EXPECT_DOUBLE_EQ(n.height(), c.height);
        EXPECT_DOUBLE_EQ(n.rotation, c.rotation);
    }
    // For a bottom-origin node, y - height is the drawn box's top edge in the level.
    Node& ground = node("ground");
    EXPECT_DOUBLE_EQ(ground.contentBounds().yMin, ground.y - ground.height());
    Node& turned = node("turned");
    const eng::Bounds b = turned.contentBounds();
    EXPECT_NEAR(b.xMin, 280, 1e-9);
    EXPECT_NEAR(b.xMax, 300, 1e-9);
    EXPECT_NEAR(b.yMin, 200, 1e-9);
    EXPECT_NEAR(b.yMax, 300, 1e-9);
}

TEST_F(LoaderTest, DrawingsVisibilityOpacityAndDrawOrder) {
    Node& zub = node("zub");
    ASSERT_NE(zub.sprite(), nullptr);
    EXPECT_EQ(zub.sprite()->frameSet()->frames.front().image, "maps/tiny.png");
    EXPECT_EQ(zub.sprite()->frameName(), "ball");
    Node& hidden = node("hidden");
    EXPECT_FALSE(hidden.isVisible);
    ASSERT_NE(hidden.sprite(), nullptr);
    EXPECT_TRUE(hidden.sprite()->flipX);  // gid with the horizontal flip bit
    EXPECT_EQ(hidden.sprite()->frameName(), "ballBlink");
    EXPECT_DOUBLE_EQ(node("deco").alpha, 0.5);
    EXPECT_EQ(node("turned").numChildren(), 0);  // a shape without `fill` draws nothing
    auto* rect = dynamic_cast<eng::Rect*>(node("ground").child(0));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->fill.color, (eng::Color{128 / 255.0f, 96 / 255.0f, 64 / 255.0f, 1}));
    EXPECT_DOUBLE_EQ(rect->y, -20);  // centred in the box above the reference point
    EXPECT_EQ(node("orb2").sprite()->frameName(), "ballBlink");

    // Resizing a node resizes its drawing around the same reference point.
    Node& ground = node("ground");
    ground.setHeight(100);
    EXPECT_DOUBLE_EQ(ground.height(), 100);
    EXPECT_DOUBLE_EQ(rect->height(), 100);
    EXPECT_DOUBLE_EQ(rect->y, -50);
    EXPECT_DOUBLE_EQ(ground.contentBounds().yMin, ground.y - 100);

    // Frame changes by name look in the sheet's map; an unknown name changes nothing.
    Node& orb = node("orb");
    EXPECT_TRUE(orb.setFrameByName("block"));
    EXPECT_EQ(orb.sprite()->frameName(), "block");
    EXPECT_FALSE(orb.setFrameByName("nope"));
    EXPECT_EQ(orb.sprite()->frameName(), "block");

    // "topdown" layers draw by the editor's y; lookups keep document order.
    Node& play = node("play");
    EXPECT_EQ(names(play.childNodes()),
              (std::vector<std::string>{"zub", "ground", "post", "jump1", "orb", "slope", "turned", "perch2"}));
    std::vector<std::string> drawn;
    for (const auto& c : play.children()) drawn.push_back(c->name);
    EXPECT_EQ(drawn, (std::vector<std::string>{"jump1", "orb", "slope", "turned", "perch2", "zub", "post", "ground"}));
}

// Records the quads a sprite draws.
class QuadRecorder : public eng::Renderer {
public:
    eng::TextureId imageTexture(const std::string& path) override {
        images.push_back(path);
        return 1;
    }
    eng::TextTexture textTexture(const std::string&, const eng::TextStyle&) override { return {}; }
    void drawTriangles(eng::TextureId, const eng::Vertex* v, int count) override {
        for (int i = 0; i < count; ++i) vertices.push_back(v[i]);
    }
    void pushClip(const eng::Bounds&) override {}
    void popClip() override {}
    std::vector<std::string> images;
    std::vector<eng::Vertex> vertices;
};

TEST_F(LoaderTest, ATrimmedSheetFrameIsDrawnAtItsPlaceInsideTheBox) {
    Node& hazard = node("hazard");
    QuadRecorder r;
    eng::RenderContext ctx{r, hazard.contentTransform(), 1};
    hazard.render(ctx);
    ASSERT_EQ(r.vertices.size(), 6u);
    EXPECT_EQ(r.images.front(), "maps/tiny.png");
    eng::Bounds drawn, uv;
    for (const auto& v : r.vertices) {
        drawn.add(eng::Vec2{v.x, v.y});
        uv.add(eng::Vec2{v.u, v.v});
    }
    // "post" is 8 x 16 packed at (0, 16), 4 units in from the left of its 16 x 16 frame;
    // the 32 x 32 box shows it from x + 8 to x + 24.
    EXPECT_NEAR(drawn.xMin, hazard.x - 16 + 8, 1e-4);
    EXPECT_NEAR(drawn.xMax, hazard.x - 16 + 24, 1e-4);
    EXPECT_NEAR(drawn.yMin, hazard.y - 32, 1e-4);
    EXPECT_NEAR(drawn.yMax, hazard.y, 1e-4);
    EXPECT_NEAR(uv.xMin, 0, 1e-6);
    EXPECT_NEAR(uv.xMax, 8.0 / 64, 1e-6);
    EXPECT_NEAR(uv.yMin, 0.5, 1e-6);
    EXPECT_NEAR(uv.yMax, 1, 1e-6);
}

TEST_F(LoaderTest, AnimationsPlayRestartAndStopWithTheRoot) {
    Node& zub = node("zub");
    EXPECT_EQ(zub.animationNames(), (std::vector<std::string>{"wait", "shoot"}));
    EXPECT_EQ(zub.sequence(), "wait");  // its own tile is animated: it plays as the editor shows
    auto frame = [&] { return zub.sprite()->frameName(); };
    EXPECT_EQ(frame(), "ball");
    ms(500);
    EXPECT_EQ(frame(), "ballBlink");
    ms(100);
    EXPECT_EQ(frame(), "ball");
    ms(250);
    EXPECT_TRUE(zub.setSequence("wait"));  // already playing: no restart
    ms(260);
    EXPECT_EQ(frame(), "ballBlink");
    zub.restart();
    EXPECT_EQ(frame(), "ball");

    EXPECT_TRUE(zub.setSequence("shoot"));  // plays once (loopCount 1)
    EXPECT_EQ(zub.sequence(), "shoot");
    EXPECT_EQ(frame(), "flash");
    ms(100);
    EXPECT_EQ(frame(), "ball");
    ms(500);
    EXPECT_EQ(frame(), "ball");
    EXPECT_FALSE(zub.sprite()->isPlaying());
    EXPECT_TRUE(zub.setSequence("shoot"));  // not playing any more: starts again
    EXPECT_EQ(frame(), "flash");
    EXPECT_FALSE(zub.setSequence("nope"));
    EXPECT_EQ(zub.sequence(), "shoot");

    // Once the root is gone the runtime's per-frame work ends.
    const std::size_t listeners = engine_.enterFrame.size();
    zub.setSequence("wait");
    auto* sprite = zub.sprite();
    auto keep = sprite->self();
    root->removeSelf();
    EXPECT_EQ(engine_.enterFrame.size(), listeners - 1);
    const std::string before = sprite->frameName();
    ms(1000);
    EXPECT_EQ(sprite->frameName(), before);
}

// An image collection without a sheet: each tile is a picture of its own, and an animated
// head tile plays its pictures in turn, each drawn in the object's box whatever its size.
using ImageCollectionTest = testing_support::LevelTest;

TEST_F(ImageCollectionTest, AnAnimatedTilePlaysItsPicturesInTheObjectsBox) {
    auto result = load("maps/flipbook.json", true);
    ASSERT_TRUE(result.ok()) << result.error();
    auto boss = result.root->findByName("boss");
    ASSERT_TRUE(boss);
    EXPECT_DOUBLE_EQ(boss->x, 132);
    EXPECT_DOUBLE_EQ(boss->y, 268);
    ASSERT_NE(boss->sprite(), nullptr);
    EXPECT_DOUBLE_EQ(boss->sprite()->width(), 64);
    EXPECT_DOUBLE_EQ(boss->sprite()->height(), 64);
    EXPECT_EQ(boss->animationNames(), (std::vector<std::string>{"Spin"}));
    EXPECT_EQ(boss->sequence(), "Spin");
    const char* loop[] = {"maps/tiny/ball.png", "maps/tiny/ballBlink.png", "maps/tiny/block.png", "maps/tiny/ball.png"};
    for (const char* picture : loop) {
        EXPECT_EQ(boss->sprite()->path(), picture);
        ms(80);
    }
}

TEST_F(LoaderTest, BodiesFromPropertiesTileShapesAndTemplates) {
    EXPECT_DOUBLE_EQ(world.gravity().y, 12);  // the map's gravityY
    struct Case {
        const char* name;
        bool hasBody;
        eng::physics::BodyType type;
    };
    const Case cases[] = {
        {"ground", true, eng::physics::BodyType::Static},  {"post", true, eng::physics::BodyType::Static},
        {"slope", true, eng::physics::BodyType::Static},   {"perch2", true, eng::physics::BodyType::Static},
        {"hazard", true, eng::physics::BodyType::Kinematic}, {"zub", false, {}},
        {"turned", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = world.bodyOf(node(c.name));
        EXPECT_EQ(b.valid(), c.hasBody);
        if (c.hasBody) {
            EXPECT_EQ(b.type(), c.type);
        }
    }
    // Where balls come to rest shows each body's top: the ground's shape stands 2 above
    // its drawn top (bodyOffsetY -2); the post's comes from its tile's collision rectangle
    // (the lower 12 of 16 pixels: 24 of 32 units); a ball in the concave slope's empty
    // corner falls out of it onto the ground.
    struct Drop {
        double x, y, restY;
    };
    const Drop drops[] = {{200, 700, 798 - 10}, {432, 540, 576 - 10}, {540, 100, 150 - 10}, {530, 240, 798 - 10}};
    std::vector<eng::Ref<eng::Circle>> balls;
    for (const Drop& d : drops) {
        auto ball = eng::newCircle(nullptr, d.x, d.y, 10);
        world.addBody(*ball, eng::physics::BodyDef::circle(eng::physics::BodyType::Dynamic, 10, {1, 0.8, 0}));
        balls.push_back(ball);
    }
    frames(180);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(balls[i]->y, drops[i].restY, 1.0);
        EXPECT_NEAR(balls[i]->x, drops[i].x, 1.0);
    }
}

TEST_F(LoaderTest, MovingNodesSwingAndPauseWithTheWorld) {
    Node& hazard = node("hazard");
    const double x0 = hazard.x;
    ms(1000);  // half of the 2000 ms period: the far end, 100 to the right
    EXPECT_NEAR(hazard.x - x0, 100, 1);
    ms(1000);
    EXPECT_NEAR(hazard.x - x0, 0, 1);
    ms(500);
    EXPECT_NEAR(hazard.x - x0, 50, 1);
    world.pause();
    ms(700);
    EXPECT_NEAR(hazard.x - x0, 50, 1);
    world.start();
    ms(500);
    EXPECT_NEAR(hazard.x - x0, 100, 1);
    EXPECT_EQ(hazard.y, 420);
}

TEST_F(LoaderTest, RemovingTheRootRemovesItsBodiesAndContactHooks) {
    auto ball = eng::newCircle(nullptr, 320, 700, 10);
    world.addBody(*ball, eng::physics::BodyDef::circle(eng::physics::BodyType::Dynamic, 10));
    int contacts = 0;
    Node& ground = node("ground");
    world.addPreCollisionListener(ground, [&](eng::physics::PreCollisionEvent&) { ++contacts; });
    frames(60);
    EXPECT_GT(contacts, 0);
    const std::size_t levelBodies = world.bodyCount() - 1;
    EXPECT_EQ(levelBodies, 5u);
    root->removeSelf();
    const int before = contacts;
    frames(60);
    EXPECT_EQ(contacts, before);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_GT(ball->y, 800);  // nothing left to stand on
}

}  // namespace
