// Browser loop: in the WebAssembly build the page's animation frames drive a window's run,
// since a page may not block in a loop of its own. Each animation frame pumps the input,
// runs as many 60 Hz steps as real time calls for (the FramePacer, as in the desktop
// window), then draws and presents. The simulation step is the desktop's; only who calls
// it differs.
//
// A page started with a manual clock (Module.manualClock, as the web tests do) steps only
// when its script says so: eng_web_advance(n) pumps the input queued since the last call and
// runs n steps, so that browser input lands on an exact frame, as a headless script's does.
// eng_web_frame() tells the frame number, eng_web_report() the run report as JSON (as
// --report writes it: the scene, the console lines, the game's members), and
// eng_web_script_touches(text) the touches of an input script with the frame each one is
// due at and its place in canvas pixels, for a test to send as real touch events.
#pragma once

#include <functional>
#include <string>

namespace eng::sdl {

struct BrowserLoop {
    std::function<bool()> pumpEvents;  ///< drains the input; false when the run must end
    std::function<bool()> step;        ///< one simulation step; false when the run ends
    std::function<void()> present;     ///< draws the frame and shows it
    std::function<void()> finished;    ///< once, after the last frame
    std::function<std::string()> report;  ///< the run report so far, as JSON text
};

#ifdef __EMSCRIPTEN__
constexpr bool kBrowserBuild = true;
#else
constexpr bool kBrowserBuild = false;
#endif

/// Hands the run to the browser's animation frames. In a browser build it never returns
/// (the caller's stack frame is abandoned, so what the loop uses must live on the heap);
/// elsewhere it does nothing.
void runInBrowser(BrowserLoop loop);

}  // namespace eng::sdl
