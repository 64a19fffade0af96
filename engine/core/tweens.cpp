#include "core/tweens.h"

#include <algorithm>
#include <cmath>

namespace eng {

TweenHandle Tweens::to(Ref<DisplayObject> target, TweenDef def) {
    if (!target) return {};
    const std::uint32_t i = pool_.acquire();
    Slot& s = pool_[i];
    if (i == slots_.size()) slots_.push_back(&s);  // the pool keeps its slots in place
    s.started = false;
    s.blink = false;
    s.plain = false;
    s.targetKey = target.get();
    s.target.set(target.get());
    liveEnd_ = std::max(liveEnd_, i + 1);
    s.def = std::move(def);
    s.startAt = now_ + std::max(0.0, s.def.delay);
    s.iteration = 0;
    return TweenHandle{i + 1, s.generation};
}

TweenHandle Tweens::blink(Ref<DisplayObject> target, double periodMs, OwnerId owner) {
    TweenDef def;
    def.time = periodMs;
    def.iterations = 0;
    def.owner = owner;
    def.to.alpha = 0;
    TweenHandle h = to(std::move(target), std::move(def));
    if (h) pool_[h.index - 1].blink = true;
    return h;
}

bool Tweens::cancel(TweenHandle h) {
    if (!isActive(h)) return false;
    pool_.release(h.index - 1);
    return true;
}

bool Tweens::isActive(TweenHandle h) const {
    return pool_.find(h.index, h.generation) != nullptr;
}

void Tweens::cancelTarget(const DisplayObject* target) {
    for (std::uint32_t i = 0; i < pool_.size(); ++i)
        if (pool_[i].active && pool_[i].targetKey == target) pool_.release(i);
}

void Tweens::cancelOwner(OwnerId owner) {
    if (owner == 0) return;
    for (std::uint32_t i = 0; i < pool_.size(); ++i)
        if (pool_[i].active && pool_[i].def.owner == owner) pool_.release(i);
}

void Tweens::begin(Slot& s, DisplayObject& o) {
    const TweenTo& t = s.def.to;
    // The size is read only when the tween changes it: measuring a group's size walks
    // its children and may lay out text.
    const double w = t.width ? o.width() : 0.0, h = t.height ? o.height() : 0.0;
    s.from = Start{o.x, o.y, o.xScale, o.yScale, o.rotation, o.alpha, w, h};
    int n = 0;
    auto channel = [&](const std::optional<double>& to, double& field) {
        if (to) s.channels[n++] = Channel{&field, field, *to - field};
    };
    channel(t.x, o.x.quiet());
    channel(t.y, o.y.quiet());
    channel(t.xScale, o.xScale);
    channel(t.yScale, o.yScale);
    channel(t.rotation, o.rotation.quiet());
    channel(t.alpha, o.alpha);
    s.channelCount = n;
    // The pose is written past its watch (through the channels): the tween tells it.
    s.movesPose = t.x || t.y || t.rotation;
    s.width = t.width.has_value();
    s.height = t.height.has_value();
    s.plain = !s.blink && !s.width && !s.height && s.def.time > 0;
}

inline double Tweens::EaseMemo::at(Easing easing, double p) {
    // The same curve at the same progress, bit for bit, gives the same value.
    const std::uint64_t bits = bitsOf(p);
    if (easing != lastEasing || bits != lastBits) {
        lastEasing = easing;
        lastBits = bits;
        last = ease(easing, p);
    }
    return last;
}

void Tweens::blinkAt(Slot& s, DisplayObject& o, double p) {
    // Blinking: opacity follows a smooth wave from the start value down to 0 and back.
    const double wave = 0.5 * (1 + std::cos(2 * 3.14159265358979323846 * p));
    o.alpha = s.from.alpha * wave;
}

void Tweens::sizeAt(Slot& s, DisplayObject& o, double e) {
    if (s.width) o.setWidth(s.from.width + (*s.def.to.width - s.from.width) * e);
    if (s.height) o.setHeight(s.from.height + (*s.def.to.height - s.from.height) * e);
}

inline void Tweens::apply(Slot& s, DisplayObject& o, double p, EaseMemo& memo) {
    if (s.blink) return blinkAt(s, o, p);
    const double e = memo.at(s.def.easing, p);
    for (int k = 0; k < s.channelCount; ++k) {
        const Channel& c = s.channels[k];
        *c.field = c.from + c.change * e;
    }
    if (s.movesPose) o.tellWritten();
    if (s.width || s.height) sizeAt(s, o, e);
}

void Tweens::update(double nowMs) {
    now_ = nowMs;
    pool_.beginWalk();
    // The slots there were when the walk began, in order, each as it is when its turn
    // comes: a tween started by a callback in a slot further on runs in this frame too.
    // (Past liveEnd_ a slot is idle unless a callback of this walk takes it, which raises
    // liveEnd_: the bound is made again after each callback.)
    const auto slots = static_cast<std::uint32_t>(slots_.size());
    std::uint32_t n = std::min(liveEnd_, slots);
    EaseMemo memo;
    for (std::uint32_t i = 0; i < n; ++i) {
        Slot& s = *slots_[i];
        if (!s.active) continue;
        DisplayObject* o = nullptr;
        if (s.plain) {
            // The usual frame: on the way, the properties set from the eased progress. (It
            // has started: its start lies behind, and the time only goes on.)
            o = s.target.get();
            if (!o) {
                pool_.release(i);
                continue;
            }
            const double p = (nowMs - s.startAt) / s.def.time;
            if (p < 1.0) {
                const double e = memo.at(s.def.easing, p);
                // Each channel moves its own property, so the order of the writes does
                // not matter: they are made from the last, without a loop.
                const Channel* c = s.channels;
                switch (s.channelCount) {
                    case 6: *c[5].field = c[5].from + c[5].change * e; [[fallthrough]];
                    case 5: *c[4].field = c[4].from + c[4].change * e; [[fallthrough]];
                    case 4: *c[3].field = c[3].from + c[3].change * e; [[fallthrough]];
                    case 3: *c[2].field = c[2].from + c[2].change * e; [[fallthrough]];
                    case 2: *c[1].field = c[1].from + c[1].change * e; [[fallthrough]];
                    case 1: *c[0].field = c[0].from + c[0].change * e; [[fallthrough]];
                    default: break;
                }
                if (s.movesPose) o->tellWritten();
                continue;
            }
        } else {
            if (nowMs + 1e-6 < s.startAt) continue;
            o = s.target.get();
            if (!o) {
                pool_.release(i);
                continue;
            }
        }
        if (!s.started) {
            s.started = true;
            begin(s, *o);
            if (s.def.onStart) {
                // The slot stays as it is while the walk lasts, even if the callback ends
                // the tween, so the callback runs from where it is kept.
                const std::uint32_t gen = s.generation;
                s.def.onStart();
                n = std::min(liveEnd_, slots);
                if (!s.active || s.generation != gen) continue;
            }
        }
        const double p = s.def.time > 0 ? (nowMs - s.startAt) / s.def.time : 1.0;
        if (p < 1.0) {
            apply(s, *o, p, memo);
            continue;
        }
        apply(s, *o, s.blink ? 0.0 : 1.0, memo);
        ++s.iteration;
        if (s.def.iterations <= 0 || s.iteration < s.def.iterations) {
            s.startAt += s.def.time > 0 ? s.def.time : kFrameMs;
            continue;
        }
        auto done = std::move(s.def.onComplete);
        pool_.release(i);
        if (done) {
            done();
            n = std::min(liveEnd_, slots);
        }
    }
    pool_.endWalk();
    // (As many active slots as the bound: every slot under it is active.)
    if (pool_.activeCount() != liveEnd_)
        while (liveEnd_ > 0 && !slots_[liveEnd_ - 1]->active) --liveEnd_;
}

}  // namespace eng
