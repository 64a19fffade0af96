// FlightPath: the faint dotted path of Zub's last flight. A launch clears the old path and
// starts a new one; while Zub flies, a dot is dropped every few units of travel; the dots
// stay after Zub perches, so the player can see where the last shot went and correct the
// next one, until the next launch clears them. It shows what happened, never what will.
// The dots are one display object ("flightPath") that keeps their places in a list made
// with room for a long flight, so dropping a dot in the air does not allocate; the next
// launch empties the same object, so a launch does not allocate it again either.
#pragma once

#include "core/display.h"
#include "core/ref.h"
#include "core/watched.h"

namespace zub {

class FlightPath {
public:
    static constexpr double kSpacing = 18;  ///< travel between two dots
    static constexpr double kDotRadius = 3.5;

    /// Clears the old path and starts recording into `parent`.
    void start(eng::Group& parent);
    /// Makes the empty path in `parent` ahead of the first launch (while the scene loads),
    /// so that no launch has to.
    void prepare(eng::Group& parent) {
        start(parent);
        stop();
    }
    /// Zub is at `at` (in the parent's coordinates); drops a dot when it has moved far enough.
    /// Most frames of a flight end at the first test: well within the spacing of the last dot.
    void follow(eng::Vec2 at) {
        if (!recording_) return;
        if (hasLast_) {
            const double dx = at.x - last_.x, dy = at.y - last_.y;
            if (dx * dx + dy * dy < kSquared * (1 - kMargin)) return;
        }
        drop(at);
    }
    /// Stops recording; the dots stay.
    void stop() { recording_ = false; }
    void clear();
    bool isRecording() const { return recording_; }
    /// The group the path records into, while it records and its dots are there.
    const eng::Group* recordingInto() const { return recording_ && dotsAt_.get() ? into_ : nullptr; }
    int dotCount() const;

    class Dots;

private:
    /// The squared spacing, and a margin far above the rounding of a squared travel: the
    /// squared travel decides every case clearly on one side of the spacing.
    static constexpr double kSquared = kSpacing * kSpacing, kMargin = 1e-9;
    /// Drops a dot at `at` unless it is within the spacing of the last one after all.
    void drop(eng::Vec2 at);
    eng::Ref<Dots> dots_;
    /// The same dots, read every frame, and the group they were made in.
    eng::Watched<Dots> dotsAt_;
    const eng::Group* into_ = nullptr;
    eng::Vec2 last_{};
    bool recording_ = false, hasLast_ = false;
};

}  // namespace zub
