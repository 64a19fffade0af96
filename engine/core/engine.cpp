#include "core/engine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/render.h"

namespace eng {

namespace {
Engine* g_engine = nullptr;
}

Engine& engine() {
    if (!g_engine) {
        std::fputs("engine: no engine is running\n", stderr);
        std::abort();
    }
    return *g_engine;
}

bool hasEngine() { return g_engine != nullptr; }

Group& displayRoot() { return engine().root(); }

void keepUntilFlush(std::shared_ptr<DisplayObject> obj) {
    // With no engine the pointer is simply dropped, so the object may be destroyed on return.
    if (hasEngine()) engine().keepUntilFlush(std::move(obj));
}

Engine::Engine(EngineConfig config) {
    previous_ = g_engine;
    g_engine = this;
    files.resourceRoot = config.resourceRoot;
    files.documentsDir = config.documentsDir;
    console.echo = config.echoConsole;
    screen.setPixelSize(config.pixelWidth, config.pixelHeight);
    root_ = std::make_shared<Group>();
    root_->name = "root";
    auto stage = std::make_shared<Group>();
    stage->name = "scenes";
    root_->insert(stage);
    scenes_ = std::make_unique<SceneManager>(*stage);
    // The two removal lists swap at every flush: both start with room for the few objects
    // a frame of play removes, so a removal during play does not allocate.
    graveyard_.reserve(64);
    releasing_.reserve(64);
}

Engine::~Engine() {
    scenes_->shutdown();
    scenes_.reset();
    // Clearing the tree sends objects through keepUntilFlush(), so g_engine must still point here
    // and the removal lists are emptied only afterwards.
    root_->clear();
    graveyard_.clear();
    releasing_.clear();
    g_engine = previous_;
}

std::int64_t Engine::nowSeconds() const {
    if (wallClockSeconds) return wallClockSeconds();
    return static_cast<std::int64_t>(std::time(nullptr));
}

void Engine::resizeWindow(int pixelWidth, int pixelHeight) {
    screen.setPixelSize(pixelWidth, pixelHeight);
    resize.emit();
}

void Engine::dispatchQueued() {
    // Input posted by a listener goes into the now separate queue_, so it waits for the next frame
    // and cannot invalidate this loop.
    dispatching_.swap(queue_);
    for (auto& q : dispatching_) {
        if (auto* t = std::get_if<TouchEvent>(&q)) touch.dispatch(*t);
        else if (auto* k = std::get_if<KeyEvent>(&q)) key.emit(*k);
        else if (auto* a = std::get_if<AxisEvent>(&q)) axis.emit(*a);
        else if (auto* d = std::get_if<InputDeviceEvent>(&q)) inputDevice.emit(*d);
        else if (auto* r = std::get_if<ResizeRequest>(&q)) resizeWindow(r->w, r->h);
    }
    dispatching_.clear();
}

void Engine::releaseRemoved() {
    for (int pass = 0; pass < 10 && !graveyard_.empty(); ++pass) {
        releasing_.swap(graveyard_);
        releasing_.clear();
    }
}

inline void Engine::flush(double nowMs) {
    scenes_->flush(nowMs);
    if (!graveyard_.empty()) releaseRemoved();
    frameEnd.emit();
}

void Engine::step() {
    if (!queue_.empty()) dispatchQueued();  // most frames: no input came
    clock.tick();
    const double now = clock.nowMs();
    timers.update(now);
    tweens.update(now);
    scenes_->update(now);
    physicsStep.emit(kFrameMs);
    enterFrame.emit();
    flush(now);
}

void Engine::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void Engine::advanceMs(double ms) {
    // The small allowance stops rounding noise from adding a frame: 50 ms is 3 frames even if the
    // quotient comes out a hair above 3. 17 ms takes 2 frames, and zero or less takes none.
    const int frames = static_cast<int>(std::ceil(ms / kFrameMs - 1e-9));
    advanceFrames(frames);
}

void Engine::render(Renderer& r) {
    // Group::render() applies only its children's transforms and opacity, so the root's own are
    // put in here.
    RenderContext ctx{r, root_->localTransform(), static_cast<float>(root_->alpha)};
    root_->render(ctx);
}

}  // namespace eng
