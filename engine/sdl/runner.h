// Runner: one run of a game on SDL. It opens the window (or the headless off-screen
// target), tells the engine about the device and the screen, starts the game through
// its start-up hook, then runs frames until the run ends: the window closes, the game
// asks to quit, --quit-after is reached, or (headless, with no time limit) the script and
// the screenshots are done. A window keeps the simulation at 60 Hz on real time; a
// headless run steps as fast as it can. Script input, screenshots and the report work in
// both. The caller makes the engine (and the game's context) before calling run().
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>

#include "sdl/run_options.h"

namespace eng::sdl {

struct RunHooks {
    /// Called once, after the screen and the device are known, before the first frame.
    std::function<void()> startup;
    /// Members added to the run report (the game's store, ...).
    std::function<nlohmann::json()> reportExtras;
};

/// Exit statuses of run().
enum RunStatus { kRunOk = 0, kRunOutputFailed = 1, kRunCannotStart = 2 };

/// Runs the game; returns kRunOk, kRunOutputFailed when a screenshot or the report could
/// not be written, kRunCannotStart when the script or the video target failed (or the
/// status given to requestQuit()).
int run(const RunOptions& options, const RunHooks& hooks);

/// Ends the running run after the current frame with `status`.
void requestQuit(int status = kRunOk);

/// A headless run's wall clock (Engine::wallClockSeconds): a fixed moment moved on by the
/// game time, so that what the game draws from the date (its seeds) repeats from one run
/// of a script to the next.
std::int64_t headlessWallClock();

}  // namespace eng::sdl
