// The display tree: display objects, groups, and the transforms between an object's own
// coordinates and content coordinates (the 640 x 960 logical area, y growing downward).
//
// Every object has a position, rotation (degrees, clockwise on screen), scale, opacity,
// visibility and an anchor point (0..1 of its own box; groups ignore it). Parents own
// their children. removeSelf() detaches an object at once and marks it (and everything
// under it) removed, so every Ref to it reads as gone; its memory is released at the
// engine's flush point at the end of the frame, so code that is running keeps valid pointers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/ref.h"

namespace eng {

class DisplayObject;
class Group;
class Renderer;
struct TouchEvent;

/// Told once when the object it watches is removed or destroyed, whichever comes first,
/// and then watches nothing. A system that keeps many objects' raw pointers (the physics
/// world's bodies) learns that one went without asking each object every frame.
class GoneWatch {
public:
    GoneWatch() = default;
    GoneWatch(const GoneWatch&) = delete;
    GoneWatch& operator=(const GoneWatch&) = delete;
    /// Watches `object` from now on (and no longer an object watched before).
    void watch(DisplayObject& object);
    /// Watches nothing; nothing is told.
    void stop();
    const DisplayObject* watched() const { return object_; }

protected:
    ~GoneWatch() { stop(); }
    /// The watched object went (it reads as removed or is being destroyed).
    virtual void gone() = 0;

private:
    friend class DisplayObject;
    DisplayObject* object_ = nullptr;
    GoneWatch* next_ = nullptr;
};

struct RenderContext {
    Renderer& renderer;
    Affine transform;  ///< the drawn object's own coordinates -> content
    float alpha = 1;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x = 0, y = 0;
    double rotation = 0;
    double xScale = 1, yScale = 1;
    double alpha = 1;
    bool isVisible = true;
    double anchorX = 0.5, anchorY = 0.5;
    /// Receives touches even while invisible or fully transparent.
    bool isHitTestable = false;
    /// Reports every touch that reaches it as handled, so nothing beneath reacts.
    bool swallowsTouches = false;
    /// The touch listener; returning true reports the event handled.
    std::function<bool(TouchEvent&)> touchListener;
    /// A name for diagnostics and lookups.
    std::string name;

    virtual double width() const { return 0; }
    virtual double height() const { return 0; }
    virtual void setWidth(double) {}
    virtual void setHeight(double) {}

    Group* parent() const { return parent_; }
    bool isRemoved() const { return removed_; }
    /// Detaches the object from its parent; it and its children read as gone from now on.
    void removeSelf();
    void toFront();
    void toBack();
    void setPosition(double px, double py) { x = px; y = py; }
    void scale(double sx, double sy) { xScale *= sx; yScale *= sy; }
    void setScale(double s) { xScale = yScale = s; }

    /// This object's own coordinates -> its parent's coordinates.
    Affine localTransform() const;
    /// This object's own coordinates -> content coordinates.
    Affine contentTransform() const;
    Vec2 localToContent(double lx, double ly) const { return contentTransform().apply({lx, ly}); }
    Vec2 contentToLocal(double cx, double cy) const { return contentTransform().inverse().apply({cx, cy}); }
    /// The object's own box in its own coordinates (the anchor sits at the origin).
    virtual Bounds localBox() const;
    /// Axis-aligned bounds in content coordinates.
    virtual Bounds contentBounds() const;
    /// Whether a point in own coordinates lies on the object.
    virtual bool hitTest(Vec2 local) const { return localBox().contains(local); }
    /// Whether the object takes part in touch dispatch at all.
    virtual bool wantsTouches() const { return static_cast<bool>(touchListener) || swallowsTouches; }
    /// Handles a touch delivered to this object; true when handled.
    virtual bool handleTouch(TouchEvent& e);
    /// True when the object and all its ancestors are visible and it is in the tree.
    bool isOnScreen() const;

    virtual void render(RenderContext&) const {}
    /// This object as a group, or null (cheaper than a dynamic_cast in the tree walks).
    virtual Group* asGroup() { return nullptr; }

    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
    Ref<DisplayObject> ref() { return Ref<DisplayObject>(shared_from_this()); }

    /// Used by Ref for its stand-in object.
    void markTombstone() { removed_ = true; }

protected:
    virtual void onRemoved() {}

private:
    friend class Group;
    friend class GoneWatch;
    void markRemoved();
    /// Tells every watch that the object went, and forgets them.
    void tellGone();
    Group* parent_ = nullptr;
    bool removed_ = false;
    GoneWatch* watches_ = nullptr;
    /// The pose (x, y, rotation, xScale, yScale) localTransform() last turned into a
    /// transform, and that transform: most objects do not move from one frame to the next,
    /// and the same pose gives the same transform without its sine and cosine again.
    mutable double cachedPose_[5] = {};
    mutable Affine cachedLocal_;
    mutable bool poseCached_ = false;
};

class Group : public DisplayObject {
public:
    /// Clips drawing and touches of the children to this rectangle (own coordinates).
    bool clipChildren = false;
    Bounds clipRect;
    /// When false, no child of this group receives touches (used during scene transitions).
    bool childrenHitTestable = true;

    /// Adds a child on top (or at `index`), taking it from its former parent.
    void insert(const std::shared_ptr<DisplayObject>& child);
    void insert(int index, const std::shared_ptr<DisplayObject>& child);
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* child(int i) const { return children_[static_cast<std::size_t>(i)].get(); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int indexOf(const DisplayObject* child) const;
    /// Removes every child.
    void clear();

    double width() const override { return contentBounds().width(); }
    double height() const override { return contentBounds().height(); }
    Bounds localBox() const override;
    Bounds contentBounds() const override;
    void render(RenderContext& ctx) const override;
    Group* asGroup() override { return this; }

protected:
    void onRemoved() override;

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

/// Creates an object of type T in `parent` (the engine's root when null) and returns a Ref.
template <class T, class... A>
Ref<T> create(Group* parent, A&&... args);

/// The root of the display tree of the running engine.
Group& displayRoot();
/// Keeps removed objects alive until the engine's flush point.
void keepUntilFlush(std::shared_ptr<DisplayObject> obj);

template <class T, class... A>
Ref<T> create(Group* parent, A&&... args) {
    auto obj = std::make_shared<T>(std::forward<A>(args)...);
    (parent ? *parent : displayRoot()).insert(obj);
    return Ref<T>(obj);
}

}  // namespace eng
