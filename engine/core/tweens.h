// Tweens: animate properties of a display object (x, y, scale, rotation, alpha, width,
// height) to target values over time with an easing, after an optional delay; and blink
// an object continuously. A tween ends silently when its object is removed, when it is
// cancelled (the object stays where the tween left it), or when its owner is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/display.h"
#include "core/easing.h"
#include "core/slot_pool.h"

namespace eng {

/// Handle to a tween: index and generation, so a stale handle never reaches a reused slot.
using TweenHandle = SlotHandle<struct TweenTag>;

struct TweenTo {
    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
};

struct TweenDef {
    TweenTo to;
    double time = 500;   ///< ms
    double delay = 0;    ///< ms
    Easing easing = Easing::Linear;
    int iterations = 1;  ///< 0 or less: forever (each iteration starts from the start values)
    OwnerId owner = 0;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

class Tweens {
public:
    TweenHandle to(Ref<DisplayObject> target, TweenDef def);
    /// Fades the object out and in again continuously, one cycle per `periodMs`.
    TweenHandle blink(Ref<DisplayObject> target, double periodMs, OwnerId owner = 0);
    bool cancel(TweenHandle h);
    bool isActive(TweenHandle h) const;
    void cancelTarget(const DisplayObject* target);
    void cancelOwner(OwnerId owner);
    std::size_t activeCount() const { return pool_.activeCount(); }

    void setNow(double nowMs) { now_ = nowMs; }
    void update(double nowMs);

private:
    struct Start {
        double x, y, xScale, yScale, rotation, alpha, width, height;
    };
    struct Slot {
        std::uint32_t generation = 1;
        bool active = false;
        bool started = false;
        bool blink = false;
        Ref<DisplayObject> target;
        const DisplayObject* targetKey = nullptr;
        TweenDef def;
        double startAt = 0;
        int iteration = 0;
        Start from{};
        void clear() {
            def = TweenDef{};
            target.reset();
        }
    };
    void apply(Slot& s, DisplayObject& o, double p);

    SlotPool<Slot> pool_;
    double now_ = 0;
};

}  // namespace eng
