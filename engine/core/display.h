// The display tree: display objects, groups, and the transforms between an object's own
// coordinates and content coordinates (the 640 x 960 logical area, y growing downward).
//
// Every object has a position, rotation (degrees, clockwise on screen), scale, opacity,
// visibility and an anchor point (0..1 of its own box; groups ignore it). Parents own
// their children. removeSelf() detaches an object at once and marks it (and everything
// under it) removed, so every Ref to it reads as gone; its memory is released at the
// engine's flush point at the end of the frame, so code that is running keeps valid pointers.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/pose.h"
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

class DisplayObject : public std::enable_shared_from_this<DisplayObject>, public Pose {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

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
    /// This object's own coordinates -> content coordinates: the local transforms up to the
    /// root, each applied to the product below it. Kept while no pose (position, rotation,
    /// scale) on the way up changes and the way is the same, and then bit for bit the one
    /// made anew.
    Affine contentTransform() const;
    /// Content coordinates -> this object's own coordinates (contentTransform's inverse,
    /// kept likewise).
    Affine contentInverse() const;
    Vec2 localToContent(double lx, double ly) const { return contentTransform().apply({lx, ly}); }
    Vec2 contentToLocal(double cx, double cy) const { return contentInverse().apply({cx, cy}); }
    /// A point of this object's own coordinates in the coordinates of `ancestor`, a group
    /// above it, through the local transforms in between (none for the object itself):
    /// the same point as through content coordinates up to rounding, for the few points
    /// drawn in a group every frame; through content coordinates when `ancestor` is not above.
    Vec2 localToAncestor(const DisplayObject& ancestor, double lx, double ly) const;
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
    /// Whether the pose is the one the local transform was made of (bit for bit).
    bool poseKept() const {
        return poseCached_ && ((bits(x) ^ cachedPose_[0]) | (bits(y) ^ cachedPose_[1]) |
                               (bits(rotation) ^ cachedPose_[2]) | (bits(xScale) ^ cachedPose_[3]) |
                               (bits(yScale) ^ cachedPose_[4])) == 0;
    }
    static std::uint64_t bits(double d) {
        std::uint64_t b;
        std::memcpy(&b, &d, sizeof b);
        return b;
    }
    /// Makes the local transform again when the pose differs from the one it was made of.
    void refreshLocal() const {
        if (!poseKept()) remakeLocal();
    }
    void remakeLocal() const;
    /// The stamp of the way up, checked: kept while every pose on the way is as its local
    /// transform was made of and every link saw its parent's present stamp; otherwise
    /// brought up to date (renewWay).
    std::uint64_t wayStamp() const;
    std::uint64_t renewWay() const;
    /// The content transform and inverse for the way's present stamp, made when not kept.
    const Affine& keptContent(std::uint64_t stamp) const;
    const Affine& keptInverse(std::uint64_t stamp) const;
    /// The pose (x, y, rotation, xScale, yScale, as bits) the local transform was last
    /// made of, and that transform: most objects do not move from one frame to the next,
    /// and the same pose gives the same transform without its sine and cosine again.
    /// Compared bit for bit, so a kept transform is exactly the one made anew (-0 and NaN
    /// included).
    mutable std::uint64_t cachedPose_[5] = {};
    mutable Affine cachedLocal_;
    mutable bool poseCached_ = false;
    /// The local transform only moves (no turn, no scale), as most groups' do.
    mutable bool localMovesOnly_ = false;
    /// A number that changes whenever the way up may give another content transform: a
    /// new local transform here, or a parent's stamp other than the one last seen (wayUp_;
    /// 0 for none). Taken fresh from one counter each time, so no two states of any
    /// objects share one and a new parent always shows. contentAt_ and inverseAt_: the
    /// stamps the kept content transform and inverse were made at (0: none kept).
    mutable std::uint64_t wayStamp_ = 0, wayUp_ = 0;
    mutable std::uint64_t contentAt_ = 0, inverseAt_ = 0;
    mutable Affine content_, inverse_;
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
