// Level runtime and physics costs, each beside its bare baseline:
//   - loading and building a level document (read, parse, nodes, sprites, bodies) next to
//     a bare JSON parse of the same file; the largest shipped level is used when there is
//     one, otherwise a generated map of 400 objects drawing from the game's sheet;
//   - one step of a physics World (bodies moving display objects, a pre-collision
//     listener on every moving body) next to a bare Box2D step of the same bodies.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Published/sheet_modules.h"
#include "core/engine.h"
#include "core/shapes.h"
#include "level/level.h"
#include "physics/world.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(ZUB_SOURCE_DIR) / "assets";

/// A resource root and the resource-relative path of the document to load.
struct Document {
    fs::path root;
    std::string path;
};

/// Writes a map of 400 objects (sheet tiles, perches with bodies, polygons) under a
/// scratch root that sees the game's sheets.
Document generatedDocument() {
    const fs::path root = fs::temp_directory_path() / ("zub-level-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "levels");
    if (!fs::exists(root / "Published")) fs::create_directory_symlink(kAssets / "Published", root / "Published");
    using nlohmann::json;
    auto prop = [](const char* n, json v) { return json{{"name", n}, {"type", v.is_string() ? "string" : "float"}, {"value", v}}; };
    json objects = json::array();
    for (int i = 0; i < 400; ++i) {
        json o = {{"id", i + 1}, {"name", "n" + std::to_string(i)}, {"x", (i * 37) % 600}, {"y", 40 + (i * 53) % 900},
                  {"rotation", (i % 7) * 10}, {"type", ""}, {"visible", true}};
        if (i % 8 < 5) {
            o["gid"] = 1 + i % 196;
            o["width"] = 40;
            o["height"] = 40;
            if (i % 4 == 0) o["properties"] = json::array({prop("body", "static"), prop("tags", "GROUND")});
        } else if (i % 8 < 7) {
            o["width"] = 120;
            o["height"] = 20;
            o["properties"] = json::array({prop("body", "static"), prop("tags", "BLUE"), prop("bodyOffsetY", 2)});
        } else {
            o["polygon"] = json::array({{{"x", 0}, {"y", 0}}, {{"x", 60}, {"y", 0}}, {{"x", 60}, {"y", 30}},
                                        {{"x", 30}, {"y", 30}}, {{"x", 30}, {"y", 60}}, {{"x", 0}, {"y", 60}}});
            o["width"] = 0;
            o["height"] = 0;
            o["properties"] = json::array({prop("body", "static")});
        }
        objects.push_back(o);
    }
    json map = {{"type", "map"}, {"version", "1.8"}, {"orientation", "orthogonal"}, {"width", 20}, {"height", 30},
                {"tilewidth", 32}, {"tileheight", 32},
                {"tilesets", json::array({{{"firstgid", 1}, {"source", "../Published/MysticForest.tsj"}}})},
                {"layers", json::array({{{"id", 1}, {"name", "play"}, {"type", "objectgroup"}, {"objects", objects}}})}};
    std::ofstream(root / "levels" / "Big.json") << map.dump(1);
    return {root, "levels/Big.json"};
}

Document largestDocument() {
    Document best;
    std::uintmax_t size = 0;
    std::error_code ec;
    if (fs::is_directory(kAssets / "levels", ec))
        for (const auto& e : fs::directory_iterator(kAssets / "levels"))
            if (e.path().extension() == ".json" && e.file_size() > size) {
                size = e.file_size();
                best = {kAssets, "levels/" + e.path().filename().string()};
            }
    return size > 0 ? best : generatedDocument();
}

const Document& document() {
    static const Document d = largestDocument();
    return d;
}

eng::EngineConfig config(const fs::path& root) {
    eng::EngineConfig c;
    c.resourceRoot = root;
    c.echoConsole = false;
    return c;
}

void BM_BareJsonParse(benchmark::State& state) {
    eng::Engine e(config(document().root));
    const std::string text = *e.files.readResource(document().path);
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetLabel(document().path);
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMicrosecond);

void BM_LoadAndBuildLevel(benchmark::State& state) {
    eng::Engine e(config(document().root));
    zub::Published::registerSheetModules();
    eng::physics::World world;
    world.start();
    eng::level::LoadOptions o;
    o.world = &world;
    for (auto _ : state) {
        auto r = eng::level::load(document().path, o);
        if (!r.ok()) {
            state.SkipWithError(r.error().c_str());
            break;
        }
        state.PauseTiming();
        r.root->removeSelf();
        e.step();  // bodies go at the world's step; the tree is released at the flush point
        state.ResumeTiming();
    }
    state.SetLabel(document().path);
}
BENCHMARK(BM_LoadAndBuildLevel)->Unit(benchmark::kMicrosecond);

// The same scene for both step benchmarks: 200 static boxes in rows and 60 balls above them.
constexpr int kBoxes = 200, kBalls = 60;
eng::Vec2 boxAt(int i) { return {20.0 + (i % 20) * 30, 500.0 + (i / 20) * 45 + (i % 2) * 10}; }
eng::Vec2 ballAt(int i) { return {30.0 + (i % 15) * 40, 50.0 + (i / 15) * 50}; }
constexpr int kStepsPerScene = 240;

void BM_WorldStep(benchmark::State& state) {
    eng::Engine e(config(kAssets));
    auto build = [](eng::physics::World& w, std::vector<eng::Ref<eng::DisplayObject>>& objs) {
        for (int i = 0; i < kBoxes; ++i) {
            auto r = eng::newRect(nullptr, boxAt(i).x, boxAt(i).y, 24, 12);
            w.addBody(*r, eng::physics::BodyDef::box(eng::physics::BodyType::Static, 24, 12));
            objs.push_back(r);
        }
        for (int i = 0; i < kBalls; ++i) {
            auto c = eng::newCircle(nullptr, ballAt(i).x, ballAt(i).y, 12);
            w.addBody(*c, eng::physics::BodyDef::circle(eng::physics::BodyType::Dynamic, 12, {0.9, 0.5, 0.6}));
            w.addPreCollisionListener(*c, [](eng::physics::PreCollisionEvent& ev) { benchmark::DoNotOptimize(ev.x); });
            objs.push_back(c);
        }
    };
    auto world = std::make_unique<eng::physics::World>();
    std::vector<eng::Ref<eng::DisplayObject>> objs;
    build(*world, objs);
    int steps = 0;
    for (auto _ : state) {
        world->step(eng::kFrameMs);
        if (++steps % kStepsPerScene == 0) {
            state.PauseTiming();
            for (auto& o : objs) o->removeSelf();
            objs.clear();
            e.step();
            world = std::make_unique<eng::physics::World>();
            build(*world, objs);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
    auto build = [] {
        auto w = std::make_unique<b2World>(b2Vec2(0, 9.8f));
        for (int i = 0; i < kBoxes; ++i) {
            b2BodyDef bd;
            bd.position.Set(float(boxAt(i).x / 60), float(boxAt(i).y / 60));
            b2PolygonShape s;
            s.SetAsBox(12.0f / 60, 6.0f / 60);
            w->CreateBody(&bd)->CreateFixture(&s, 1.0f);
        }
        for (int i = 0; i < kBalls; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(float(ballAt(i).x / 60), float(ballAt(i).y / 60));
            b2CircleShape s;
            s.m_radius = 12.0f / 60;
            b2FixtureDef fd;
            fd.shape = &s;
            fd.density = 0.9f;
            fd.friction = 0.5f;
            fd.restitution = 0.6f;
            w->CreateBody(&bd)->CreateFixture(&fd);
        }
        return w;
    };
    auto world = build();
    int steps = 0;
    for (auto _ : state) {
        world->Step(float(eng::kFrameMs / 1000), 8, 3);
        if (++steps % kStepsPerScene == 0) {
            state.PauseTiming();
            world = build();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
