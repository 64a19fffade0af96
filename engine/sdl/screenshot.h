// Screenshots: the whole drawn output of a renderer (letterbox margins included) saved as
// a PNG file, and the list of screenshots a run was asked to take at given times.
#pragma once

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

namespace eng::sdl {

/// Reads back everything drawn since the last clear and writes it to `file` as a PNG.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error);

struct ScreenshotRequest {
    double timeMs = 0;
    std::string file;
};

/// Screenshots to take, each after the first frame whose time reaches its own.
class ScreenshotSchedule {
public:
    explicit ScreenshotSchedule(const std::vector<std::pair<double, std::string>>& requests);
    /// The requests due at `nowMs`, in time order, taken off the schedule.
    std::vector<ScreenshotRequest> takeDue(double nowMs);
    bool empty() const { return pending_.empty(); }
    /// The time of the last request (0 when none).
    double lastMs() const;

private:
    std::vector<ScreenshotRequest> pending_;  ///< sorted by time
};

}  // namespace eng::sdl
