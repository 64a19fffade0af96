#include "core/display.h"

#include <algorithm>
#include <cstring>

#include "core/render.h"
#include "core/touch.h"

namespace eng {

void GoneWatch::watch(DisplayObject& object) {
    stop();
    object_ = &object;
    next_ = object.watches_;
    object.watches_ = this;
}

void GoneWatch::stop() {
    if (!object_) return;
    for (GoneWatch** w = &object_->watches_; *w; w = &(*w)->next_)
        if (*w == this) {
            *w = next_;
            break;
        }
    object_ = nullptr;
    next_ = nullptr;
}

DisplayObject::~DisplayObject() { tellGone(); }

void DisplayObject::tellGone() {
    while (GoneWatch* w = watches_) {
        watches_ = w->next_;
        w->object_ = nullptr;
        w->next_ = nullptr;
        w->gone();
    }
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    std::shared_ptr<DisplayObject> keep;
    if (parent_) {
        // The parent's children_ may hold the last owning pointer, so without this one detach()
        // could destroy the object while its own method is still running.
        keep = shared_from_this();
        parent_->detach(this);
    }
    markRemoved();
    if (keep) keepUntilFlush(std::move(keep));
}

void DisplayObject::markRemoved() {
    if (removed_) return;
    removed_ = true;
    tellGone();
    onRemoved();
}

void DisplayObject::toFront() {
    if (!parent_) return;
    Group* p = parent_;
    // Carries the object over the gap between detach() and insert(), when nothing else may own it.
    auto keep = shared_from_this();
    p->detach(this);
    p->insert(keep);
}

void DisplayObject::toBack() {
    if (!parent_) return;
    Group* p = parent_;
    auto keep = shared_from_this();
    p->detach(this);
    p->insert(0, keep);
}

namespace {
/// The last stamp handed out (one thread).
std::uint64_t g_lastStamp = 0;
}  // namespace

void DisplayObject::remakeLocal() const {
    cachedPose_[0] = bits(x);
    cachedPose_[1] = bits(y);
    cachedPose_[2] = bits(rotation);
    cachedPose_[3] = bits(xScale);
    cachedPose_[4] = bits(yScale);
    cachedLocal_ = Affine::translate(x, y) * Affine::rotateDegrees(rotation) * Affine::scale(xScale, yScale);
    poseCached_ = true;
    localMovesOnly_ = cachedLocal_.a == 1 && cachedLocal_.b == 0 && cachedLocal_.c == 0 && cachedLocal_.d == 1;
    wayStamp_ = ++g_lastStamp;
}

Affine DisplayObject::localTransform() const {
    refreshLocal();
    return cachedLocal_;
}

std::uint64_t DisplayObject::wayStamp() const {
    // Nearly always nothing on the way changed: one walk of compares up to the root.
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->poseKept() || (o->parent_ ? o->parent_->wayStamp_ : 0) != o->wayUp_) return renewWay();
    return wayStamp_;
}

std::uint64_t DisplayObject::renewWay() const {
    refreshLocal();
    const std::uint64_t up = parent_ ? parent_->renewWay() : 0;
    if (up != wayUp_) {
        wayUp_ = up;
        wayStamp_ = ++g_lastStamp;
    }
    return wayStamp_;
}

const Affine& DisplayObject::keptContent(std::uint64_t stamp) const {
    if (contentAt_ != stamp) {
        // The local transforms on the way are up to date (wayStamp made them so).
        Affine t = cachedLocal_;
        for (const Group* p = parent_; p; p = p->parent_) t = p->cachedLocal_ * t;
        content_ = t;
        contentAt_ = stamp;
    }
    return content_;
}

const Affine& DisplayObject::keptInverse(std::uint64_t stamp) const {
    const Affine& to = keptContent(stamp);
    if (inverseAt_ != stamp) {
        inverse_ = to.inverse();
        inverseAt_ = stamp;
    }
    return inverse_;
}

Affine DisplayObject::contentTransform() const { return keptContent(wayStamp()); }

Affine DisplayObject::contentInverse() const { return keptInverse(wayStamp()); }

Vec2 DisplayObject::localToAncestor(const DisplayObject& ancestor, double lx, double ly) const {
    // A move alone adds its offset: what the whole product gives (but for a zero's sign).
    static constexpr auto apply = [](const DisplayObject& o, Vec2 p) {
        const Affine& t = o.cachedLocal_;
        return o.localMovesOnly_ ? Vec2{p.x + t.tx, p.y + t.ty} : t.apply(p);
    };
    // From `from` on, making local transforms where poses changed, and through content
    // coordinates when `ancestor` is not above after all: out of the way of the walk below,
    // which nearly always finds every pose as its transform was made.
    auto rest = [](const DisplayObject& self, const DisplayObject& ancestor, const DisplayObject* from, Vec2 p,
                   Vec2 local) __attribute__((noinline, cold)) {
        for (const DisplayObject* o = from; o; o = o->parent_) {
            if (o == &ancestor) return p;
            o->refreshLocal();
            p = apply(*o, p);
        }
        const Vec2 content = self.localToContent(local.x, local.y);
        return ancestor.contentToLocal(content.x, content.y);
    };
    Vec2 p{lx, ly};
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == &ancestor) return p;
        if (!o->poseKept()) return rest(*this, ancestor, o, p, {lx, ly});
        p = apply(*o, p);
    }
    return rest(*this, ancestor, nullptr, p, {lx, ly});
}

Bounds DisplayObject::localBox() const {
    const double w = width(), h = height();
    Bounds b;
    // With width 100 and anchorX 0.5 the box spans -50 to 50; with anchorX 0 it spans 0 to 100.
    b.add(Vec2{-anchorX * w, -anchorY * h});
    b.add(Vec2{(1 - anchorX) * w, (1 - anchorY) * h});
    return b;
}

Bounds DisplayObject::contentBounds() const {
    const Bounds lb = localBox();
    Bounds out;
    if (lb.empty()) return out;
    // All four corners are mapped because under rotation any of them can become an extreme.
    const Affine t = contentTransform();
    out.add(t.apply({lb.xMin, lb.yMin}));
    out.add(t.apply({lb.xMax, lb.yMin}));
    out.add(t.apply({lb.xMin, lb.yMax}));
    out.add(t.apply({lb.xMax, lb.yMax}));
    return out;
}

bool DisplayObject::handleTouch(TouchEvent& e) {
    bool handled = false;
    if (touchListener) {
        auto keep = shared_from_this();  // the listener may remove this object
        // Calls a copy, so a listener that replaces or clears touchListener does not destroy the
        // function being executed.
        auto fn = touchListener;
        handled = fn(e);
    }
    return handled || swallowsTouches;
}

bool DisplayObject::isOnScreen() const {
    if (removed_) return false;
    const DisplayObject* o = this;
    while (o) {
        if (!o->isVisible) return false;
        // A chain that ends anywhere but at the engine's root belongs to a detached subtree, which
        // counts as off screen.
        if (!o->parent_) return o == &displayRoot();
        o = o->parent_;
    }
    return false;
}

void Group::insert(const std::shared_ptr<DisplayObject>& child) { insert(numChildren(), child); }

void Group::insert(int index, const std::shared_ptr<DisplayObject>& child) {
    if (!child || child.get() == this) return;
    if (isRemoved()) {
        // Inserting into a removed group removes the child as well.
        if (child->parent_) child->parent_->detach(child.get());
        child->markRemoved();
        keepUntilFlush(child);
        return;
    }
    if (child->parent_) child->parent_->detach(child.get());
    // Clamped after the detach, since moving a child within its own group shortens the list. With
    // three children, moving the first to index 3 leaves two, so the index becomes 2 and the child
    // lands last.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
}

int Group::indexOf(const DisplayObject* c) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[static_cast<std::size_t>(i)].get() == c) return i;
    return -1;
}

void Group::detach(DisplayObject* c) {
    const int i = indexOf(c);
    if (i < 0) return;
    children_[static_cast<std::size_t>(i)]->parent_ = nullptr;
    children_.erase(children_.begin() + i);
}

void Group::clear() {
    while (!children_.empty()) children_.back()->removeSelf();
}

void Group::onRemoved() {
    // Removing a group removes what it holds; the objects live until the flush point.
    for (auto& c : children_) {
        // Recurses through the child's own onRemoved() when it is a group. Children stay in
        // children_ here, so the loop's iterators remain valid.
        c->markRemoved();
        keepUntilFlush(c);
    }
}

Bounds Group::localBox() const {
    Bounds b;
    for (const auto& c : children_) {
        if (!c->isVisible) continue;
        const Bounds cb = c->localBox();
        if (cb.empty()) continue;
        const Affine t = c->localTransform();
        b.add(t.apply({cb.xMin, cb.yMin}));
        b.add(t.apply({cb.xMax, cb.yMin}));
        b.add(t.apply({cb.xMin, cb.yMax}));
        b.add(t.apply({cb.xMax, cb.yMax}));
    }
    return b;
}

Bounds Group::contentBounds() const {
    Bounds b;
    // Children map straight to content coordinates, which gives a tighter box under rotation than
    // mapping the corners of localBox() would.
    for (const auto& c : children_)
        if (c->isVisible) b.add(c->contentBounds());
    return b;
}

void Group::render(RenderContext& ctx) const {
    if (clipChildren) {
        Bounds clip;
        clip.add(ctx.transform.apply({clipRect.xMin, clipRect.yMin}));
        clip.add(ctx.transform.apply({clipRect.xMax, clipRect.yMax}));
        ctx.renderer.pushClip(clip);
    }
    for (const auto& c : children_) {
        if (!c->isVisible || c->alpha <= 0) continue;
        // The context's transform already includes this group's own, so only the child's is
        // appended. Opacity multiplies down the tree: a child at 0.5 in a group at 0.5 draws at
        // 0.25.
        RenderContext sub{ctx.renderer, ctx.transform * c->localTransform(), ctx.alpha * static_cast<float>(c->alpha)};
        c->render(sub);
    }
    if (clipChildren) ctx.renderer.popClip();
}

}  // namespace eng
