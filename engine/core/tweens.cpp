/*
 * Animates display objects from a pool of slots. Starting a tween fills a slot and returns a
 * handle, and each update walks the slots, works out the progress of those that are due and writes
 * the mixed values to their objects. Start values are captured at the first due update, so a
 * delayed tween departs from wherever its object is by then. Callbacks run inside the walk, so a
 * slot has to be checked again after one returns.
 */
#include "core/tweens.h"

#include <cmath>

namespace eng {

TweenHandle Tweens::to(Ref<DisplayObject> target, TweenDef def) {
    if (!target) return {};
    const std::uint32_t i = pool_.acquire();
    Slot& s = pool_[i];
    s.started = false;
    s.blink = false;
    s.targetKey = target.get();
    s.target = std::move(target);
    s.def = std::move(def);
    // The delay counts from the time last given to setNow or update, not from a clock read here.
    s.startAt = now_ + std::max(0.0, s.def.delay);
    s.iteration = 0;
    // Handles hold the slot number plus one; cancel and blink subtract it again.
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

void Tweens::apply(Slot& s, DisplayObject& o, double p) {
    const TweenTo& t = s.def.to;
    const double e = ease(s.def.easing, p);
    auto mix = [e](double a, double b) { return a + (b - a) * e; };
    // At p = 0 the wave is 1, at 0.25 it is 0.5 and at 0.5 it is 0, so each cycle ends where the
    // next begins. The easing is not used.
    if (s.blink) {
        // Blinking: opacity follows a smooth wave from the start value down to 0 and back.
        const double wave = 0.5 * (1 + std::cos(2 * 3.14159265358979323846 * p));
        o.alpha = s.from.alpha * wave;
        return;
    }
    if (t.x) o.x = mix(s.from.x, *t.x);
    if (t.y) o.y = mix(s.from.y, *t.y);
    if (t.xScale) o.xScale = mix(s.from.xScale, *t.xScale);
    if (t.yScale) o.yScale = mix(s.from.yScale, *t.yScale);
    if (t.rotation) o.rotation = mix(s.from.rotation, *t.rotation);
    if (t.alpha) o.alpha = mix(s.from.alpha, *t.alpha);
    if (t.width) o.setWidth(mix(s.from.width, *t.width));
    if (t.height) o.setHeight(mix(s.from.height, *t.height));
}

void Tweens::update(double nowMs) {
    now_ = nowMs;
    pool_.beginWalk();
    // Slots added past n by a callback wait for the next update.
    const std::uint32_t n = pool_.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        Slot& s = pool_[i];
        if (!s.active || nowMs + 1e-6 < s.startAt) continue;
        DisplayObject* o = s.target.get();
        if (!o) {
            pool_.release(i);
            continue;
        }
        const std::uint32_t gen = s.generation;
        if (!s.started) {
            s.started = true;
            // The size is read only when the tween changes it: measuring a group's size
            // walks its children and may lay out text.
            const double w = s.def.to.width ? o->width() : 0.0, h = s.def.to.height ? o->height() : 0.0;
            s.from = Start{o->x, o->y, o->xScale, o->yScale, o->rotation, o->alpha, w, h};
            if (s.def.onStart) {
                // Runs from a copy, because clear() replaces def and a callback may cancel its own
                // tween.
                auto fn = s.def.onStart;
                fn();
                if (!s.active || s.generation != gen) continue;
            }
        }
        const double p = s.def.time > 0 ? (nowMs - s.startAt) / s.def.time : 1.0;
        if (p < 1.0) {
            apply(s, *o, p);
            continue;
        }
        apply(s, *o, s.blink ? 0.0 : 1.0);
        ++s.iteration;
        if (s.def.iterations <= 0 || s.iteration < s.def.iterations) {
            // Advancing by the duration rather than to nowMs keeps loops in step: with time 500
            // and startAt 1000, an update at 1510 sets 1500, and one at 1520 then continues at p =
            // 0.04.
            s.startAt += s.def.time > 0 ? s.def.time : kFrameMs;
            continue;
        }
        auto done = std::move(s.def.onComplete);
        pool_.release(i);
        if (done) done();
    }
    pool_.endWalk();
}

}  // namespace eng
