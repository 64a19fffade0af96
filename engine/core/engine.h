// Engine: the running engine instance and the order of work inside one frame.
//
// One frame (step()) does, in this order:
//   1. input queued since the last frame (touch, key, axis, device, resize) is dispatched;
//   2. the clock advances by 1/60 s;
//   3. timers fire (in order of due time, then creation);
//   4. tweens advance;
//   5. a running scene transition advances;
//   6. the physics systems step (contact callbacks run here; removals they request take
//      effect right after the step);
//   7. frame listeners run;
//   8. the flush point: a queued scene change is applied, removed display objects are
//      released (repeating while releasing queues more, at most 10 passes).
// Drawing (render()) is separate and reads the tree as the frame left it.
//
// The engine is one instance per run (tests make one per test); engine() reaches it.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/clock.h"
#include "core/console.h"
#include "core/device.h"
#include "core/display.h"
#include "core/files.h"
#include "core/input.h"
#include "core/listeners.h"
#include "core/random.h"
#include "core/scene.h"
#include "core/timers.h"
#include "core/touch.h"
#include "core/tweens.h"

namespace eng {

class Renderer;

struct EngineConfig {
    std::filesystem::path resourceRoot = ".";
    std::filesystem::path documentsDir = ".";
    int pixelWidth = 640, pixelHeight = 960;
    bool echoConsole = true;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Files files;
    DeviceInfo device;
    Screen screen;
    Clock clock;
    Console console;
    Random random;
    Timers timers;
    Tweens tweens;
    TouchSystem touch;

    /// The root of the display tree; scene views live in scenes.stage(), its first child.
    Group& root() { return *root_; }
    SceneManager& scenes() { return *scenes_; }

    Listeners<> enterFrame;
    Listeners<> resize;
    Listeners<const KeyEvent&> key;
    Listeners<const AxisEvent&> axis;
    Listeners<const InputDeviceEvent&> inputDevice;
    /// Physics systems register here; called once per frame with the frame length in ms.
    Listeners<double> physicsStep;
    /// Called at the very end of each frame, after its scene changes (flush()): a physics
    /// world built in the frame finishes its set-up here rather than in its first step.
    Listeners<> frameEnd;

    /// Queues input for the next frame (back ends and scripted drivers use these).
    void postTouch(const TouchEvent& e) { queue_.emplace_back(e); }
    void postKey(const KeyEvent& e) { queue_.emplace_back(e); }
    void postAxis(const AxisEvent& e) { queue_.emplace_back(e); }
    void postDevice(const InputDeviceEvent& e) { queue_.emplace_back(e); }
    void postResize(int pixelWidth, int pixelHeight) { queue_.emplace_back(ResizeRequest{pixelWidth, pixelHeight}); }

    /// Dispatch at once (tests). Key events return whether a listener handled them.
    bool dispatchKey(const KeyEvent& e) { return key.emit(e); }
    void dispatchAxis(const AxisEvent& e) { axis.emit(e); }
    void dispatchDevice(const InputDeviceEvent& e) { inputDevice.emit(e); }
    /// Changes the window size and emits the resize event.
    void resizeWindow(int pixelWidth, int pixelHeight);

    /// Runs one frame.
    void step();
    void advanceFrames(int frames);
    /// Runs as many frames as it takes for `ms` to pass (rounded up to whole frames).
    void advanceMs(double ms);

    void render(Renderer& r);

    /// Keeps a removed object alive until the flush point.
    void keepUntilFlush(std::shared_ptr<DisplayObject> obj) { graveyard_.push_back(std::move(obj)); }
    /// Seconds since the epoch; tests may replace it.
    std::int64_t (*wallClockSeconds)() = nullptr;
    std::int64_t nowSeconds() const;

private:
    struct ResizeRequest {
        int w, h;
    };
    using Queued = std::variant<TouchEvent, KeyEvent, AxisEvent, InputDeviceEvent, ResizeRequest>;
    void dispatchQueued();
    [[gnu::always_inline]] inline void flush(double nowMs);
    /// Lets go of the objects removed in the frame (and of those their release removes).
    [[gnu::noinline]] void releaseRemoved();

    std::shared_ptr<Group> root_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Queued> queue_;
    std::vector<Queued> dispatching_;
    std::vector<std::shared_ptr<DisplayObject>> graveyard_;
    std::vector<std::shared_ptr<DisplayObject>> releasing_;
    Engine* previous_ = nullptr;
};

/// The running engine. Aborts with a message when none exists.
Engine& engine();
bool hasEngine();

}  // namespace eng
