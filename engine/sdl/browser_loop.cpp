#include "sdl/browser_loop.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "core/clock.h"
#include "core/engine.h"
#include "sdl/frame_pacer.h"
#include "sdl/input_script.h"

namespace eng::sdl {

namespace {

struct LoopState {
    BrowserLoop loop;
    FramePacer pacer;
    double lastMs = 0;
    bool started = false;
    bool manualClock = false;
    bool ended = false;
};

LoopState* g_state = nullptr;

void end() {
    g_state->ended = true;
    emscripten_cancel_main_loop();
    g_state->loop.finished();
}

/// Pumps the input, then runs `steps` steps; false (the run ended) when either says so.
bool runSteps(int steps) {
    if (!g_state->loop.pumpEvents()) return false;
    for (int i = 0; i < steps; ++i)
        if (!g_state->loop.step()) return false;
    return true;
}

void onAnimationFrame() {
    LoopState& s = *g_state;
    if (s.ended || s.manualClock) return;
    const double now = emscripten_get_now();
    // The first frame is stepped and shown at once; later ones step as real time passed.
    const int steps = s.started ? s.pacer.stepsFor(now - s.lastMs) : 1;
    s.started = true;
    s.lastMs = now;
    const bool going = runSteps(steps);
    s.loop.present();
    if (!going) end();
}

}  // namespace

void runInBrowser(BrowserLoop loop) {
    g_state = new LoopState();  // lives as long as the page
    g_state->loop = std::move(loop);
    g_state->manualClock = EM_ASM_INT({ return Module['manualClock'] ? 1 : 0; }) != 0;
    if (g_state->manualClock) g_state->loop.present();
    // 0 frames a second: the browser's animation frame. The last argument abandons the
    // caller's frame instead of returning, like the endless loop of a desktop run.
    emscripten_set_main_loop(onAnimationFrame, 0, 1);
}

}  // namespace eng::sdl

extern "C" {

/// Manual clock: pumps the queued input, runs `frames` steps and shows the result. Returns
/// the frame number reached, or -1 once the run has ended.
EMSCRIPTEN_KEEPALIVE int eng_web_advance(int frames) {
    using eng::sdl::g_state;
    if (!g_state || g_state->ended) return -1;
    const bool going = eng::sdl::runSteps(frames < 0 ? 0 : frames);
    g_state->loop.present();
    if (!going) {
        eng::sdl::end();
        return -1;
    }
    return static_cast<int>(eng::engine().clock.frame());
}

/// The engine's frame number (0 before the first step).
EMSCRIPTEN_KEEPALIVE int eng_web_frame() { return static_cast<int>(eng::engine().clock.frame()); }

/// The run report so far (JSON text; "{}" before the run has started).
EMSCRIPTEN_KEEPALIVE const char* eng_web_report() {
    static std::string text;
    text = eng::sdl::g_state && eng::sdl::g_state->loop.report ? eng::sdl::g_state->loop.report() : "{}";
    return text.c_str();
}

/// The touches of an input script as JSON: {"touches": [{"frame", "phase", "x", "y", "id"}],
/// "endFrame"}, each touch at the frame whose step handles it and at its place in canvas
/// pixels; {"error": "..."} for a script that does not parse.
EMSCRIPTEN_KEEPALIVE const char* eng_web_script_touches(const char* text) {
    static std::string out;
    std::string error;
    const auto script = eng::sdl::parseScript(text ? text : "", error);
    if (!script) {
        out = nlohmann::json{{"error", error}}.dump();
        return out.c_str();
    }
    // An event at time T is posted before the first frame that starts at or after T.
    const auto frameAt = [](double ms) { return static_cast<int>(std::ceil(ms / eng::kFrameMs - 1e-6)); };
    nlohmann::json touches = nlohmann::json::array();
    const eng::Screen& screen = eng::engine().screen;
    for (const auto& e : script->events) {
        if (e.kind != eng::sdl::ScriptEvent::Kind::Touch) continue;
        const eng::Vec2 p = screen.contentToPixel(e.touch.x, e.touch.y);
        touches.push_back({{"frame", frameAt(e.timeMs)},
                           {"phase", eng::phaseName(e.touch.phase)},
                           {"x", p.x},
                           {"y", p.y},
                           {"id", e.touch.id}});
    }
    out = nlohmann::json{{"touches", touches}, {"endFrame", frameAt(script->endMs())}}.dump();
    return out.c_str();
}

}  // extern "C"

#else

namespace eng::sdl {

void runInBrowser(BrowserLoop) {}

}  // namespace eng::sdl

#endif
