// Run options: how a run of the game is driven, and the command-line options that set
// them (--headless, --script, --screenshot, --quit-after, --report, --platform, --window,
// --fullscreen, --no-vsync). The game's own main parses its options and hands the rest to
// consumeOption().
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdl/image_variants.h"

namespace eng::sdl {

struct RunOptions {
    /// Dummy video and audio, a software renderer into an off-screen surface, no pacing.
    bool headless = false;
    /// A timed input script (see docs/headless.md).
    std::string script;
    /// (time in ms, PNG file): what the player sees after the first frame at that time.
    std::vector<std::pair<double, std::string>> screenshots;
    /// Ends the run after the first frame at this time; negative: no limit.
    double quitAfterMs = -1;
    /// A JSON summary written when the run ends.
    std::string report;
    /// Replaces the platform name the game sees ("tvOS", "Android", ...).
    std::string platform;
    /// Window size in points, or the off-screen size in pixels; 0: fit the desktop
    /// (a window) or 640 x 960 (off screen).
    int windowWidth = 0, windowHeight = 0;
    bool fullscreen = false;
    bool vsync = true;
    /// The window's title.
    std::string title;
    /// The picture variants of the display configuration, e.g. {"@4x", 2}, {"@2x", 1.5}.
    std::vector<ImageSuffix> imageSuffixes;
};

/// Reads the backend option at args[i]. Returns false, leaving i alone, when args[i] is no
/// backend option. Otherwise moves i past the option and its value and returns true;
/// `error` is then empty, or says what is wrong with the value. Options take their value
/// as the next argument or after "=" ("--quit-after 500", "--quit-after=500").
bool consumeOption(const std::vector<std::string>& args, std::size_t& i, RunOptions& out, std::string& error);

/// Lines describing the backend options, for --help.
std::string optionsHelp();

}  // namespace eng::sdl
