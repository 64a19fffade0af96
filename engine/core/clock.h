// Clock: the engine's virtual time. The simulation always runs at 60 frames per second;
// time is the frame count times 1000/60 ms, so it never drifts and runs the same in tests,
// in the headless driver and in the window.
#pragma once

#include <cstdint>

namespace eng {

constexpr int kFramesPerSecond = 60;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

class Clock {
public:
    std::int64_t frame() const { return frame_; }
    /// Milliseconds since the engine started.
    double nowMs() const { return msAt(frame_); }
    /// The time the clock reads at a frame (bit for bit what nowMs() gives then).
    static double msAt(std::int64_t frame) { return static_cast<double>(frame) * 1000.0 / kFramesPerSecond; }
    void tick() { ++frame_; }

private:
    std::int64_t frame_ = 0;
};

/// Identifies who owns timers and tweens (a scene, a panel). 0 means nobody in particular.
using OwnerId = std::uint64_t;
OwnerId newOwnerId();

}  // namespace eng
