#include "core/tweens.h"

#include <cmath>

namespace eng {

TweenHandle Tweens::to(Ref<DisplayObject> target, TweenDef def) {
    if (!target) return {};
    std::uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[i];
    s.active = true;
    s.started = false;
    s.blink = false;
    s.targetKey = target.get();
    s.target = std::move(target);
    s.def = std::move(def);
    s.startAt = now_ + std::max(0.0, s.def.delay);
    s.iteration = 0;
    ++active_;
    return TweenHandle{i + 1, s.generation};
}

TweenHandle Tweens::blink(Ref<DisplayObject> target, double periodMs, OwnerId owner) {
    TweenDef def;
    def.time = periodMs;
    def.iterations = 0;
    def.owner = owner;
    def.to.alpha = 0;
    TweenHandle h = to(std::move(target), std::move(def));
    if (h) slots_[h.index - 1].blink = true;
    return h;
}

void Tweens::release(std::uint32_t i) {
    Slot& s = slots_[i];
    if (!s.active) return;
    s.active = false;
    ++s.generation;
    --active_;
    if (depth_ > 0) {
        pendingFree_.push_back(i);
    } else {
        s.def = TweenDef{};
        s.target.reset();
        free_.push_back(i);
    }
}

bool Tweens::cancel(TweenHandle h) {
    if (!isActive(h)) return false;
    release(h.index - 1);
    return true;
}

bool Tweens::isActive(TweenHandle h) const {
    if (h.index == 0 || h.index > slots_.size()) return false;
    const Slot& s = slots_[h.index - 1];
    return s.active && s.generation == h.generation;
}

void Tweens::cancelTarget(const DisplayObject* target) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].active && slots_[i].targetKey == target) release(i);
}

void Tweens::cancelOwner(OwnerId owner) {
    if (owner == 0) return;
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].active && slots_[i].def.owner == owner) release(i);
}

void Tweens::apply(Slot& s, DisplayObject& o, double p) {
    const TweenTo& t = s.def.to;
    const double e = ease(s.def.easing, p);
    auto mix = [e](double a, double b) { return a + (b - a) * e; };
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
    ++depth_;
    const std::size_t n = slots_.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        if (!s.active || nowMs + 1e-6 < s.startAt) continue;
        DisplayObject* o = s.target.get();
        if (!o) {
            release(i);
            continue;
        }
        const std::uint32_t gen = s.generation;
        if (!s.started) {
            s.started = true;
            s.from = Start{o->x, o->y, o->xScale, o->yScale, o->rotation, o->alpha, o->width(), o->height()};
            if (s.def.onStart) {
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
            s.startAt += s.def.time > 0 ? s.def.time : kFrameMs;
            continue;
        }
        auto done = std::move(s.def.onComplete);
        release(i);
        if (done) done();
    }
    --depth_;
    if (depth_ == 0) {
        for (std::uint32_t i : pendingFree_) {
            slots_[i].def = TweenDef{};
            slots_[i].target.reset();
            free_.push_back(i);
        }
        pendingFree_.clear();
    }
}

}  // namespace eng
