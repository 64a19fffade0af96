// KeptTransform: an object's content transform (DisplayObject::contentTransform), kept
// while neither the object nor a group above it has moved. The play scene turns a few
// points between its groups every frame (the clock's place under the scene's view, Zub's
// flight path in the view) through groups that stand still nearly always; this saves
// making their transforms and the inverse again each time. The transform is a function of
// the poses (position, rotation, scale) along the object's way up to the root and nothing
// else, so a kept one is bit for bit the one contentTransform() would make.
#pragma once

#include <array>
#include <cstddef>

#include "core/display.h"

namespace zub {

class KeptTransform {
public:
    /// `object`'s own coordinates -> content coordinates.
    const eng::Affine& toContent(const eng::DisplayObject& object);
    /// Content coordinates -> `object`'s own coordinates.
    const eng::Affine& fromContent(const eng::DisplayObject& object);

    /// The way up is followed this far; an object deeper in the tree is not kept.
    static constexpr std::size_t kMaxDepth = 12;

private:
    struct Link {
        double x = 0, y = 0, rotation = 0, xScale = 1, yScale = 1;
    };
    /// Whether the way up from `object` has the poses kept, link for link (which objects
    /// they are does not matter: the same poses make the same transform).
    bool unchanged(const eng::DisplayObject& object) const;
    /// Makes the transform again and keeps the way up; false when it is too deep to keep.
    bool remember(const eng::DisplayObject& object);

    std::array<Link, kMaxDepth> way_{};
    std::size_t depth_ = 0;
    eng::Affine toContent_, fromContent_;
    bool hasInverse_ = false;
};

}  // namespace zub
