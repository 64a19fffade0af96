#include "sdl/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "core/clock.h"

namespace eng::sdl {

int FramePacer::stepsFor(double elapsedMs) {
    backlogMs_ += std::max(0.0, elapsedMs);
    // A hair of tolerance so that a 60 Hz display's 16.66 ms frames are not missed.
    const double frames = std::floor(backlogMs_ / kFrameMs + 1e-3);
    if (frames > kMaxCatchUp) {
        backlogMs_ = 0;
        return kMaxCatchUp;
    }
    const int n = static_cast<int>(frames);
    backlogMs_ = std::max(0.0, backlogMs_ - n * kFrameMs);
    return n;
}

double FramePacer::msUntilNextStep() const { return std::max(0.0, kFrameMs - backlogMs_); }

}  // namespace eng::sdl
