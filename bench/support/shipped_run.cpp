#include "support/shipped_run.h"

#include <SDL_image.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/startup.h"
#include "config.h"
#include "core/files.h"
#include "play/play_scene.h"
#include "sdl/runner.h"

namespace bench_support {

namespace fs = std::filesystem;

const fs::path& assetsDir() {
    static const fs::path dir = fs::path(ZUB_SOURCE_DIR) / "assets";
    return dir;
}

namespace {

/// Every stored solution, or those named in `only` (comma-separated) when given.
std::vector<StoredSolution> solutionsNamed(const char* only) {
    // The list and each name are wrapped in commas so that only whole names match: M1 is not found
    // in ",M13,M13-2,", while M13 is.
    const std::string wanted = only ? std::string(",") + only + "," : std::string();
    std::vector<StoredSolution> out;
    std::error_code ec;
    // With ec the iterators do not throw when a folder cannot be opened; they start at the end, so
    // it adds nothing.
    for (const auto& chapter : fs::directory_iterator(assetsDir() / "solutions", ec))
        for (const auto& f : fs::directory_iterator(chapter.path(), ec)) {
            if (f.path().extension() != ".txt") continue;
            StoredSolution s;
            s.file = f.path();
            s.name = f.path().stem().string();
            s.levelCode = s.name.substr(0, s.name.find('-'));
            if (!zub::LevelCode::parse(s.levelCode)) continue;
            if (only && wanted.find("," + s.name + ",") == std::string::npos) continue;
            out.push_back(s);
        }
    // Directory order is unspecified, so sorting makes the list repeatable. The order is by text,
    // which puts M10 before M2.
    std::sort(out.begin(), out.end(), [](const StoredSolution& a, const StoredSolution& b) { return a.name < b.name; });
    return out;
}

}  // namespace

std::vector<StoredSolution> storedSolutions() { return solutionsNamed(std::getenv("ZUB_BENCH_SOLUTIONS")); }

StoredSolution storedSolution(const std::string& name) {
    for (const auto& s : solutionsNamed(name.c_str()))
        if (s.name == name) return s;
    std::fprintf(stderr, "bench: no stored solution %s under %s\n", name.c_str(), assetsDir().c_str());
    std::exit(2);
}

namespace {

/// SDL's video (dummy driver) and SDL_image, started once for the whole program.
void startSdl() {
    static const bool started = [] {
        // The last argument, 0, leaves a driver already set in the environment in force.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "bench: cannot start SDL: %s\n", SDL_GetError());
            std::exit(2);
        }
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)started;
}

int g_runs = 0;

}  // namespace

ShippedRun::ShippedRun(const StoredSolution& solution, int pixelWidth, int pixelHeight) {
    startSdl();
    docs_ = fs::temp_directory_path() / ("zub-bench-" + std::to_string(::getpid()) + "-" + std::to_string(g_runs++));
    fs::remove_all(docs_);
    fs::create_directories(docs_);
    std::ofstream(docs_ / "databox.json") << "{\"isIntroShown\": true, \"isHelpShown\": true, \"M3helpScreen\": true, "
                                             "\"M6helpScreen\": true, \"M10helpScreen\": true}";
    eng::EngineConfig config;
    config.resourceRoot = assetsDir();
    config.documentsDir = docs_;
    config.echoConsole = false;
    config.pixelWidth = pixelWidth;
    config.pixelHeight = pixelHeight;
    engine_ = std::make_unique<eng::Engine>(config);
    // The date a headless run has, so that what the game seeds from it (the end-level
    // popup's banner) is the same in every run.
    engine_->wallClockSeconds = eng::sdl::headlessWallClock;
    audio_.emplace(eng::audio::PlayerConfig{});
    context_.emplace();

    std::string error;
    target_ = eng::sdl::VideoTarget::openOffscreen(pixelWidth, pixelHeight, error);
    if (!target_) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        std::exit(2);
    }
    std::vector<eng::sdl::ImageSuffix> suffixes;
    for (const auto& s : zub::config::kImageSuffixes) suffixes.push_back({s.suffix, s.minScale});
    renderer_ = std::make_unique<eng::sdl::SdlRenderer>(target_->renderer(), suffixes);
    engine_->screen.setPixelSize(pixelWidth, pixelHeight);
    engine_->screen.setSafeAreaInsets(0, 0, 0, 0);

    const auto text = eng::Files::readFile(solution.file.string());
    auto script = text ? eng::sdl::parseScript(*text, error) : std::nullopt;
    if (!script) {
        std::fprintf(stderr, "bench: %s: %s\n", solution.file.c_str(), error.c_str());
        std::exit(2);
    }
    endMs_ = script->quitMs ? *script->quitMs : script->endMs();
    script_ = *script;
    player_.emplace(std::move(*script), nullptr);

    zub::StartupOptions startup;
    startup.level = zub::LevelCode::parse(solution.levelCode);
    level_ = startup.level->level;
    zub::startup(startup);
}

ShippedRun::~ShippedRun() {
    // Scenes shut down while the other parts still exist. Then the renderer goes before the target
    // whose SDL renderer it was given, and the engine goes last.
    engine_->scenes().shutdown();
    player_.reset();
    context_.reset();
    renderer_.reset();
    target_.reset();
    audio_.reset();
    engine_.reset();
    std::error_code ec;
    fs::remove_all(docs_, ec);
}

void ShippedRun::replay() {
    engine_->scenes().gotoScene("game", {eng::Effect::None, 0, level_});
    // Time 0 of the script is now. If the clock reads 5000 and endMs_ is 3000, step plays on until
    // the clock reaches 8000.
    startMs_ = engine_->clock.nowMs();
    player_.emplace(*script_, nullptr);
}

bool ShippedRun::step() {
    const double now = engine_->clock.nowMs() - startMs_;
    if (now >= endMs_) return false;
    // Due input is posted before the engine steps, so that it is available to this frame.
    player_->postDue(now);
    engine_->step();
    ++frame_;
    return true;
}

void ShippedRun::draw() {
    renderer_->drawFrame(*engine_);
    // Drawing is queued; reading one pixel makes SDL finish the frame.
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
}

zub::PlayScene* ShippedRun::play() { return dynamic_cast<zub::PlayScene*>(engine_->scenes().currentScene()); }

bool ShippedRun::inFlight() {
    zub::PlayScene* s = play();
    if (!s) return false;
    const zub::PlayState& play = s->playState();
    return play.zub.node && !play.state.lastPerch && !play.state.isLevelOver && s->world().isRunning() &&
           s->world().bodyOf(*play.zub.node);
}

bool ShippedRun::zubTouches() {
    zub::PlayScene* s = play();
    if (!s || !s->playState().zub.node) return false;
    // Zub flies as the world's one bullet body.
    for (const b2Contact* c = s->world().box2d().GetContactList(); c; c = c->GetNext()) {
        // Box2D lists a contact once the fixtures' bounding boxes overlap, so the shapes
        // themselves may still be apart.
        if (!c->IsTouching()) continue;
        if (c->GetFixtureA()->GetBody()->IsBullet() || c->GetFixtureB()->GetBody()->IsBullet()) return true;
    }
    return false;
}

}  // namespace bench_support
