#include "play/kept_point.h"

namespace zub {

eng::Vec2 KeptPoint::remake(const eng::DisplayObject& from, const eng::DisplayObject& ancestor) {
    at_ = from.localToAncestor(ancestor, lx_, ly_);
    // The way's poses as they are now; nothing is kept when the ancestor is not above
    // `from` or the way is too long.
    links_ = -1;
    int links = 0;
    const eng::DisplayObject* o = &from;
    for (; o && o != &ancestor && links < kMostLinks; o = o->parent(), ++links)
        poses_[static_cast<std::size_t>(links)] = {eng::bitsOf(o->x), eng::bitsOf(o->y), eng::bitsOf(o->rotation),
                                                   eng::bitsOf(o->xScale), eng::bitsOf(o->yScale)};
    if (o == &ancestor) links_ = links;
    return at_;
}

}  // namespace zub
