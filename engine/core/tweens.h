// Tweens: animate properties of a display object (x, y, scale, rotation, alpha, width,
// height) to target values over time with an easing, after an optional delay; and blink
// an object continuously. A tween ends silently when its object is removed, when it is
// cancelled (the object stays where the tween left it), or when its owner is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/bits.h"
#include "core/clock.h"
#include "core/display.h"
#include "core/easing.h"
#include "core/slot_pool.h"
#include "core/watched.h"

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
    /// Advances every tween to `nowMs`; successive calls never go back in time.
    void update(double nowMs);

private:
    struct Start {
        double x, y, xScale, yScale, rotation, alpha, width, height;
    };
    /// One plain property the tween moves: where it is, its start value and how far it
    /// goes (end minus start, worked out once: the same difference every frame would make).
    struct Channel {
        double* field;  ///< inside the tween's object, read while the object exists
        double from, change;
    };
    struct Slot {
        std::uint32_t generation = 1;
        bool active = false;
        bool started = false;
        bool blink = false;
        /// The tween's object, or null once it is removed or destroyed: the walk reads it
        /// with a load, where a Ref asks the object's control block and removed flag.
        Watched<DisplayObject> target;
        const DisplayObject* targetKey = nullptr;
        TweenDef def;
        double startAt = 0;
        int iteration = 0;
        Start from{};
        /// Set when the tween starts, from `def.to`: the plain properties in the order
        /// they are written, then the size, which goes through the object's setters.
        Channel channels[6];
        int channelCount = 0;
        bool width = false, height = false;
        /// Started, with a positive time, moving plain properties only (no blink, no
        /// size): until its end a frame is the eased progress and the channels.
        bool plain = false;
        bool movesPose = false;  ///< a channel writes x, y or rotation
        /// Lets go of what it holds (callbacks and their captures, the target); the rest
        /// is written afresh when the slot is taken again.
        void clear() {
            def.onStart = nullptr;
            def.onComplete = nullptr;
            target.set(nullptr);
        }
    };
    /// The eased progress last worked out in a walk. Tweens started together with the
    /// same curve and time (objects that move as one) are at the same progress in every
    /// frame: the curve is worked out once for all of them.
    struct EaseMemo {
        Easing lastEasing = Easing::Linear;
        /// To begin with: a NaN no progress is made as, and what the linear curve gives it.
        std::uint64_t lastBits = ~std::uint64_t{0};
        double last = fromBits(~std::uint64_t{0});
        [[gnu::always_inline]] inline double at(Easing easing, double p);
    };
    /// Reads the start values and lists the channels (when the tween starts).
    static void begin(Slot& s, DisplayObject& o);
    static void apply(Slot& s, DisplayObject& o, double p, EaseMemo& memo);
    [[gnu::noinline]] static void blinkAt(Slot& s, DisplayObject& o, double p);
    [[gnu::noinline]] static void sizeAt(Slot& s, DisplayObject& o, double e);

    SlotPool<Slot> pool_;
    std::vector<Slot*> slots_;  ///< slot i's place, so the walk does no deque arithmetic
    /// No slot from this one on is active: the walk stops there (raised when a slot is
    /// taken, brought down over the idle slots at the end of a walk).
    std::uint32_t liveEnd_ = 0;
    double now_ = 0;
};

}  // namespace eng
