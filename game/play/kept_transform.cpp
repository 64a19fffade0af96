/*
 * Caches an object's transform to content coordinates and its inverse, with the poses of the
 * object and its ancestors as the key. Each request walks up the parents and compares; any
 * difference rebuilds the transform, while the inverse waits until it is asked for. The returned
 * references point at members that a later call may overwrite.
 */
#include "play/kept_transform.h"

namespace zub {

bool KeptTransform::unchanged(const eng::DisplayObject& object) const {
    std::size_t i = 0;
    for (const eng::DisplayObject* o = &object; o; o = o->parent(), ++i) {
        // The chain is now longer than the kept one; a depth of 0 fails here at once.
        if (i == depth_) return false;
        const Link& l = way_[i];
        // A NaN in a pose never compares equal: such a transform is simply made again.
        if (l.x != o->x || l.y != o->y || l.rotation != o->rotation || l.xScale != o->xScale ||
            l.yScale != o->yScale)
            return false;
    }
    return i == depth_;
}

bool KeptTransform::remember(const eng::DisplayObject& object) {
    toContent_ = object.contentTransform();
    hasInverse_ = false;
    depth_ = 0;
    std::size_t i = 0;
    for (const eng::DisplayObject* o = &object; o; o = o->parent(), ++i) {
        // Too deep to keep: depth stays 0, so the next request rebuilds, though this transform is
        // already correct.
        if (i == kMaxDepth) return false;
        way_[i] = Link{o->x, o->y, o->rotation, o->xScale, o->yScale};
    }
    depth_ = i;
    return true;
}

const eng::Affine& KeptTransform::toContent(const eng::DisplayObject& object) {
    if (!unchanged(object)) remember(object);
    return toContent_;
}

const eng::Affine& KeptTransform::fromContent(const eng::DisplayObject& object) {
    if (!unchanged(object)) remember(object);
    if (!hasInverse_) {
        fromContent_ = toContent_.inverse();
        hasInverse_ = depth_ > 0;
    }
    return fromContent_;
}

}  // namespace zub
