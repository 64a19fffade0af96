#include "core/scene.h"

#include <algorithm>

#include "core/console.h"
#include "core/easing.h"
#include "core/engine.h"
#include "core/shapes.h"

namespace eng {

SceneManager::~SceneManager() { shutdown(); }

void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void SceneManager::gotoScene(const std::string& name, GotoOptions options) {
    pending_.push_back(Pending{name, std::move(options)});
}

Scene* SceneManager::getScene(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

Scene* SceneManager::instantiate(const std::string& name, const SceneParams& params) {
    auto f = factories_.find(name);
    if (f == factories_.end()) {
        diag("scene manager: no scene named " + name);
        return nullptr;
    }
    std::unique_ptr<Scene> s = f->second();
    s->name_ = name;
    // A fresh owner id for each instance lets destroyInstance cancel this one's timers and tweens
    // without touching those of a later instance of the same name.
    s->owner_ = newOwnerId();
    auto view = newGroup(&stage_);
    view->isVisible = false;
    view->name = name;
    s->view_ = view;
    Scene* raw = s.get();
    // Stored before create runs, so getScene already finds the scene from inside its own create.
    scenes_[name] = std::move(s);
    raw->create(params);
    return raw;
}

void SceneManager::loadScene(const std::string& name, const SceneParams& params) {
    // Builds the scene ahead of time with its view hidden. A later gotoScene reuses it, so that
    // call's params reach willShow and didShow but not create.
    if (!getScene(name)) instantiate(name, params);
}

void SceneManager::destroyInstance(std::unique_ptr<Scene> s) {
    if (!s) return;
    if (current_ == s.get()) current_ = nullptr;
    s->destroy();
    Engine& e = engine();
    e.timers.cancelOwner(s->owner());
    e.tweens.cancelOwner(s->owner());
    if (auto* v = s->view_.get()) {
        // Tweens on the view are cancelled by target as well, since another owner may have started
        // them.
        e.tweens.cancelTarget(v);
        v->removeSelf();
    }
    // The object stays allocated until the next flush, so a scene whose own method asked for its
    // removal can still return from that call.
    graveyard_.push_back(std::move(s));
}

void SceneManager::removeScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    Scene* s = it->second.get();
    const bool busy = s == current_ || (transition_.active && (s == transition_.from || s == transition_.to));
    if (busy) {
        // The showing scene goes when it is left; what it scheduled ends now.
        if (std::find(discardOnHide_.begin(), discardOnHide_.end(), name) == discardOnHide_.end())
            discardOnHide_.push_back(name);
        engine().timers.cancelOwner(s->owner());
        engine().tweens.cancelOwner(s->owner());
        return;
    }
    std::unique_ptr<Scene> owned = std::move(it->second);
    // Out of the map before destroy runs, so a lookup by name from there no longer finds the dying
    // scene.
    scenes_.erase(it);
    destroyInstance(std::move(owned));
}

void SceneManager::begin(const Pending& p, double nowMs) {
    if (!isRegistered(p.name)) {
        diag("scene manager: no scene named " + p.name);
        return;
    }
    Scene* from = current_;
    std::unique_ptr<Scene> fromOwned;
    if (from && from->sceneName() == p.name) {
        // Re-entering the showing scene: the old instance leaves, a fresh one enters.
        auto it = scenes_.find(p.name);
        // Ownership moves to the transition, which keeps the old instance alive while it animates
        // out. With the name free in the map, the lookup below misses and builds the new one.
        fromOwned = std::move(it->second);
        scenes_.erase(it);
    }
    Scene* to = getScene(p.name);
    if (!to) to = instantiate(p.name, p.options.params);
    if (!to) return;
    to->view().isVisible = true;
    to->view().toFront();
    to->view().x = 0;
    to->view().alpha = 1;

    transition_.active = true;
    transition_.effect = p.options.effect;
    transition_.start = nowMs;
    // No effect, or a time of zero or less, means the change finishes inside begin and update
    // never divides by zero.
    transition_.time = p.options.effect == Effect::None ? 0 : std::max(0.0, p.options.time);
    transition_.from = from;
    transition_.fromOwned = std::move(fromOwned);
    transition_.to = to;
    transition_.params = p.options.params;
    // Hit testing of the stage's children stays off until finish turns it back on.
    stage_.childrenHitTestable = false;

    if (from) from->willHide();
    to->willShow(transition_.params);
    if (transition_.time <= 0) {
        finish();
    } else {
        // Places both views at their starting positions at once; otherwise the new scene could be
        // drawn in full before the first step.
        update(nowMs);
    }
}

void SceneManager::advanceTransition(double nowMs) {
    if (transition_.time <= 0) return;
    const double p = std::clamp((nowMs - transition_.start) / transition_.time, 0.0, 1.0);
    Group* from = transition_.from ? transition_.from->viewRef().get() : nullptr;
    Group* to = transition_.to ? transition_.to->viewRef().get() : nullptr;
    const double w = engine().screen.visibleWidth();
    const double h = engine().screen.visibleHeight();
    const double s = ease(Easing::InOutQuad, p);
    switch (transition_.effect) {
        case Effect::None: break;
        case Effect::Fade:
            if (from) from->alpha = p < 0.5 ? 1 - 2 * p : 0;
            if (to) to->alpha = p < 0.5 ? 0 : 2 * p - 1;
            break;
        case Effect::CrossFade:
            if (from) from->alpha = 1 - p;
            if (to) to->alpha = p;
            break;
        case Effect::SlideLeft:
            if (from) from->x = -w * s;
            if (to) to->x = w * (1 - s);
            break;
        case Effect::SlideRight:
            if (from) from->x = w * s;
            if (to) to->x = -w * (1 - s);
            break;
        case Effect::SlideUp:
            if (from) from->y = -h * s;
            if (to) to->y = h * (1 - s);
            break;
        case Effect::SlideDown:
            if (from) from->y = h * s;
            if (to) to->y = -h * (1 - s);
            break;
    }
    if (p >= 1) finish();
}

void SceneManager::finish() {
    Scene* from = transition_.from;
    Scene* to = transition_.to;
    std::unique_ptr<Scene> fromOwned = std::move(transition_.fromOwned);
    SceneParams params = std::move(transition_.params);
    // Cleared before the callbacks below, after what they need has been moved to locals, so they
    // see no transition in progress.
    transition_ = Transition{};
    stage_.childrenHitTestable = true;

    if (from) {
        from->didHide();
        if (Group* v = from->viewRef().get()) {
            v->isVisible = false;
            v->x = v->y = 0;
            v->alpha = 1;
        }
        const std::string name = from->sceneName();
        // Looked up after didHide, while current_ is still the old scene, so a removeScene called
        // from there is honoured here.
        auto discard = std::find(discardOnHide_.begin(), discardOnHide_.end(), name);
        const bool discarded = discard != discardOnHide_.end();
        // When the same name was re-entered, the mark stays and applies to the new instance once
        // that one is left.
        if (discarded && !fromOwned) discardOnHide_.erase(discard);
        if (fromOwned) {
            destroyInstance(std::move(fromOwned));
        } else if (recycleOnSceneChange || discarded) {
            auto it = scenes_.find(name);
            if (it != scenes_.end() && it->second.get() == from) {
                std::unique_ptr<Scene> owned = std::move(it->second);
                scenes_.erase(it);
                destroyInstance(std::move(owned));
            }
        }
    }
    // Set before didShow, so a removeScene of this scene from there is deferred until it is left.
    current_ = to;
    if (to) {
        if (Group* v = to->viewRef().get()) {
            v->x = v->y = 0;
            v->alpha = 1;
        }
        to->didShow(params);
    }
}

void SceneManager::flushQueued(double nowMs) {
    graveyard_.clear();
    while (!pending_.empty() && !transition_.active) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        begin(p, nowMs);
    }
}

void SceneManager::shutdown() {
    pending_.clear();
    // This instance is no longer in the map, so the loop below would not reach it.
    if (transition_.fromOwned) {
        auto s = std::move(transition_.fromOwned);
        if (hasEngine()) destroyInstance(std::move(s));
    }
    transition_ = Transition{};
    current_ = nullptr;
    // Starts from begin() each round, because a scene's destroy may itself change the map.
    while (!scenes_.empty()) {
        auto it = scenes_.begin();
        std::unique_ptr<Scene> s = std::move(it->second);
        scenes_.erase(it);
        // destroyInstance needs the engine's timers and tweens; once the engine is gone, the scene
        // is simply freed, without its destroy call.
        if (hasEngine()) destroyInstance(std::move(s));
    }
    graveyard_.clear();
}

}  // namespace eng
