// Frame pacer: turns real elapsed time into whole 60 Hz simulation steps for the window.
// Time left over carries to the next display frame, so the simulation keeps 60 Hz on a
// display of any rate. After a stall (a slow frame, a dragged window) at most
// kMaxCatchUp steps run and the rest of the backlog is dropped: the game slows down for a
// moment instead of falling ever further behind.
#pragma once

namespace eng::sdl {

class FramePacer {
public:
    static constexpr int kMaxCatchUp = 4;

    /// Adds `elapsedMs` of real time; returns how many steps to run now.
    int stepsFor(double elapsedMs);
    /// Real time until the next step is due (0 when one is due already).
    double msUntilNextStep() const;

private:
    double backlogMs_ = 0;
};

}  // namespace eng::sdl
