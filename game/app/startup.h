// startup: the start-up sequence, run once when the game launches, in this order (later
// steps rely on earlier ones): status bar; scene manager (the game's scenes, recycling on,
// "levelCount", the
// chapters' level count); the back-key hook on "Android" and "WinPhone"; controller navigation;
// the store with its defaults; the sound switches from the store; relayout; overscan
// compensation with "overscanValue"; the first scene, "SplashScreen".
//
// On a desktop the window has no status bar, so hiding it means drawing nothing over the
// content; the decision is kept in `StartupState::statusBarHidden`.
#pragma once

#include <optional>
#include <string>

#include "core/device.h"
#include "core/input.h"
#include "core/listeners.h"
#include "libs/chapters.h"

namespace zub {

/// Developer and tester choices for one run; none of them is stored.
struct StartupOptions {
    /// Replaces the stored "overscanValue" for this run.
    std::optional<double> overscan;
    /// Starts in this level instead of the splash screen (its chapter goes to "currentScene").
    std::optional<LevelCode> level;
};

/// What start-up decided, for the rest of the run.
struct StartupState {
    bool statusBarHidden = false;
    /// The back-key listener, on the platforms that have one.
    std::optional<eng::ListenerId> backKeyListener;
};
StartupState& startupState();

/// A device whose status bar must stay: the notched phones, and the simulator at their size.
bool isNotchedDevice(const eng::DeviceInfo& device, const eng::Screen& screen);

/// The back key in the current scene: follows its `gotoPreviousScene`; true when handled.
bool handleBackKey(const eng::KeyEvent& event);

/// Runs the start-up sequence.
void startup(const StartupOptions& options = {});

}  // namespace zub
