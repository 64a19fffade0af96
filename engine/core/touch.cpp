#include "core/touch.h"

namespace eng {

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::Began: return "began";
        case Phase::Moved: return "moved";
        case Phase::Ended: return "ended";
        case Phase::Cancelled: return "cancelled";
    }
    return "";
}

void TouchSystem::setFocus(DisplayObject* obj, std::int64_t id) {
    if (obj && !obj->isRemoved())
        focus_[id] = obj->ref();
    else
        focus_.erase(id);
}

DisplayObject* TouchSystem::focus(std::int64_t id) const {
    auto it = focus_.find(id);
    return it == focus_.end() ? nullptr : it->second.get();
}

bool TouchSystem::dispatch(TouchEvent e) {
    if (e.phase == Phase::Began) {
        starts_[e.id] = {e.x, e.y};
        e.xStart = e.x;
        e.yStart = e.y;
    } else if (auto it = starts_.find(e.id); it != starts_.end()) {
        e.xStart = it->second.x;
        e.yStart = it->second.y;
    }
    const bool last = e.phase == Phase::Ended || e.phase == Phase::Cancelled;
    bool handled = false;
    if (auto it = focus_.find(e.id); it != focus_.end()) {
        if (DisplayObject* f = it->second.get()) {
            e.target = f;
            auto keep = f->self();
            f->handleTouch(e);
            if (last) starts_.erase(e.id);
            return true;
        }
        focus_.erase(it);
    }
    Group& root = displayRoot();
    LazyTransform rootTransform{nullptr, &root, root.localTransform(), true};
    handled = deliverTopDown(root, rootTransform, e);
    if (last) starts_.erase(e.id);
    return handled;
}

namespace {
/// True when `c` is one of `g`'s children now (compared by address: not read through).
bool isChildOf(const Group& g, const DisplayObject* c) {
    for (const auto& k : g.children())
        if (k.get() == c) return true;
    return false;
}
}  // namespace

bool TouchSystem::deliverTopDown(Group& g, LazyTransform& toContent, TouchEvent& e) {
    if (!g.childrenHitTestable) return false;
    if (g.clipChildren) {
        const Vec2 local = toContent.get().inverse().apply({e.x, e.y});
        if (!g.clipRect.contains(local)) return false;
    }
    // Walk the children as they are now, top first. A touch listener may reorder, remove
    // or destroy children, so once one has been called a child is looked at only while it
    // is still one of g's (a child of g is alive: g owns it), and what is handed a touch,
    // or walked into, is held alive until it returns.
    if (walk_.size() <= depth_) walk_.emplace_back();
    std::vector<DisplayObject*>& kids = walk_[depth_];
    kids.clear();
    for (const auto& k : g.children()) kids.push_back(k.get());
    struct Deeper {
        std::size_t& depth;
        explicit Deeper(std::size_t& d) : depth(d) { ++depth; }
        ~Deeper() { --depth; }
    } deeper(depth_);
    const std::uint64_t callsBefore = handlerCalls_;
    auto gone = [&](const DisplayObject* c) { return handlerCalls_ != callsBefore && !isChildOf(g, c); };
    for (std::size_t k = kids.size(); k-- > 0;) {
        DisplayObject* c = kids[k];
        if (gone(c) || c->isRemoved() || c->parent() != &g) continue;
        const bool shown = c->isVisible && c->alpha > 0;
        Group* sub = c->asGroup();
        if (sub && !sub->isVisible) continue;
        // Most objects take no touches: they are passed over before their transform is made.
        if (!sub && (!c->wantsTouches() || (!shown && !c->isHitTestable))) continue;
        LazyTransform t{&toContent, c};
        if (sub) {
            const auto keep = sub->self();
            if (deliverTopDown(*sub, t, e)) return true;
            if (gone(c) || !sub->wantsTouches()) continue;
            if (!shown && !c->isHitTestable) continue;
        }
        const Vec2 local = t.get().inverse().apply({e.x, e.y});
        if (!c->hitTest(local)) continue;
        e.target = c;
        const auto keep = c->self();
        ++handlerCalls_;
        if (c->handleTouch(e)) return true;
    }
    return false;
}

void TouchSystem::tap(double x, double y, std::int64_t id) {
    dispatch(TouchEvent{Phase::Began, x, y, x, y, id, nullptr});
    dispatch(TouchEvent{Phase::Ended, x, y, x, y, id, nullptr});
}

// Sends a press straight to one object at its own position, bypassing focus, hit testing and the
// recorded starting points.
void deliverPress(DisplayObject& obj, std::int64_t id) {
    Group* parent = obj.parent();
    if (!parent) return;
    const Vec2 p = parent->localToContent(obj.x, obj.y);
    auto keep = obj.self();  // the Began phase may remove it
    TouchEvent began{Phase::Began, p.x, p.y, p.x, p.y, id, &obj};
    obj.handleTouch(began);
    if (obj.isRemoved()) return;
    TouchEvent ended{Phase::Ended, p.x, p.y, p.x, p.y, id, &obj};
    obj.handleTouch(ended);
}

}  // namespace eng
