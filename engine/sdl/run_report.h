// Run report: the JSON summary a run writes when it ends, for tests and tools: the scene
// showing, the game time, every console line with the time it was printed, the
// screenshots taken, and whatever the game adds (its store, for one).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/engine.h"

namespace eng::sdl {

struct ScreenshotRecord {
    double timeMs = 0;
    std::string file;
    bool saved = false;
};

/// {"scene", "timeMs", "frame", "console": [{"timeMs", "text"}], "screenshots": [...]},
/// then every member of `extras` (an object; anything else is ignored).
nlohmann::json runReport(Engine& e, const std::vector<ScreenshotRecord>& shots, const nlohmann::json& extras);

}  // namespace eng::sdl
