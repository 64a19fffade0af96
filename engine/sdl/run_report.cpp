/*
 * Gathers the engine's current state, its console lines and the screenshot records into one JSON
 * object for the caller to write out.
 */
#include "sdl/run_report.h"

namespace eng::sdl {

nlohmann::json runReport(Engine& e, const std::vector<ScreenshotRecord>& shots, const nlohmann::json& extras) {
    nlohmann::json out = nlohmann::json::object();
    out["scene"] = e.scenes().currentSceneName();
    out["timeMs"] = e.clock.nowMs();
    out["frame"] = e.clock.frame();
    // Starts as an explicit array so that a run without console output reports [] rather than
    // null.
    nlohmann::json lines = nlohmann::json::array();
    for (const ConsoleLine& l : e.console.lines()) lines.push_back({{"timeMs", l.timeMs}, {"text", l.text}});
    out["console"] = std::move(lines);
    nlohmann::json pics = nlohmann::json::array();
    for (const ScreenshotRecord& s : shots) pics.push_back({{"timeMs", s.timeMs}, {"file", s.file}, {"saved", s.saved}});
    out["screenshots"] = std::move(pics);
    // Merged last, so an extra named "scene" replaces the engine's value.
    if (extras.is_object())
        for (auto it = extras.begin(); it != extras.end(); ++it) out[it.key()] = it.value();
    return out;
}

}  // namespace eng::sdl
