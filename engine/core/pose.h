// Pose: where a display object stands (x, y, rotation) and its scales, with a watch on
// writes. x, y and rotation read as doubles; writing one raises the flag of the object's
// pose channel, so a watcher of many objects (a physics world, before each step) looks at
// their poses only in a frame when one of them was written, not at every object every
// frame. PoseWatch hands out the channels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

struct Pose;

/// Which watch's flag writes to a pose raise: set by PoseWatch alone. 0 is nobody's.
class PoseChannel {
    friend class PoseWatch;
    friend struct Pose;
    mutable std::uint8_t id_ = 0;
};

/// Flags raised by writes to the poses of the objects that watch a channel. Channel 0 is
/// no one's: objects nobody watches raise it, and nobody reads it.
class PoseWatch {
public:
    /// Takes a free channel; when all are taken, the watch reports a write every time.
    PoseWatch();
    ~PoseWatch();
    PoseWatch(const PoseWatch&) = delete;
    PoseWatch& operator=(const PoseWatch&) = delete;

    /// From now on, writes to the pose raise this watch's flag. A pose another live watch
    /// has stays with it; this watch then reports a write every time (an object is
    /// watched by one world at most in play).
    void watch(const Pose& pose);
    /// Whether a watched pose may have been written since the last call (then lowered).
    bool takeWritten() {
        const bool w = raised_[channel_] | always_;
        raised_[channel_] = false;
        return w;
    }
    /// Raises the flag (a write the watcher itself cannot rule out).
    void raise() { raised_[channel_] = true; }

    static constexpr std::size_t kChannels = 256;  ///< as many as a channel's byte can name
    /// By channel: whether an object of it was written.
    static bool raised_[kChannels];

private:
    static bool taken_[kChannels];
    std::uint8_t channel_ = 0;
    bool always_ = false;
};

/// One of x, y and rotation: read as a double; a write also raises its object's channel.
/// `Slot` is its place in Pose, from which it finds the channel.
template <int Slot>
class PoseValue {
public:
    PoseValue() = default;
    PoseValue(const PoseValue&) = delete;  // a copy out of its object would find no channel
    PoseValue& operator=(const PoseValue& o) { return *this = o.v_; }
    operator double() const { return v_; }
    PoseValue& operator=(double v) {
        v_ = v;
        raise();
        return *this;
    }
    PoseValue& operator+=(double d) { return *this = v_ + d; }
    PoseValue& operator-=(double d) { return *this = v_ - d; }
    PoseValue& operator*=(double d) { return *this = v_ * d; }
    PoseValue& operator/=(double d) { return *this = v_ / d; }
    /// The value itself, written without raising the channel: for the watcher's own
    /// writes, and for a writer that tells the pose afterwards (Pose::tellWritten).
    double& quiet() { return v_; }
    const double* address() const { return &v_; }

private:
    inline void raise();
    double v_ = 0;
};

/// Where an object keeps its pose: x, y, rotation and the scales in a row (the physics
/// world reads x, y, rotation and xScale as four doubles), and the channel that watches it.
struct Pose {
    PoseValue<0> x;
    PoseValue<1> y;
    PoseValue<2> rotation;
    double xScale = 1, yScale = 1;
    PoseChannel channel;
    /// Raises the channel, after writes made through quiet().
    void tellWritten() const { PoseWatch::raised_[channel.id_] = true; }
};

template <int Slot>
inline void PoseValue<Slot>::raise() {
    static_assert(sizeof(PoseValue) == sizeof(double));
    constexpr std::size_t at = offsetof(Pose, x) + Slot * sizeof(double);
    reinterpret_cast<const Pose*>(reinterpret_cast<const char*>(this) - at)->tellWritten();
}

}  // namespace eng
