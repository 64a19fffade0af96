// The physics body a level object asks for with its properties (`body`, `bodyShape`,
// `density`, `friction`, `bounce`, `sensor`, ...), built from the object's own shape, its
// tile's collision shapes or its sheet frame's shapes. Internal to the level runtime.
#pragma once

#include <optional>
#include <string>

#include "core/geometry.h"
#include "level/properties.h"
#include "level/sheet.h"
#include "level/tiled_shape.h"
#include "level/tileset.h"
#include "physics/body_def.h"

namespace eng::level {

struct BodySource {
    const Properties* properties = nullptr;  ///< the object's (tile properties merged in)
    const TiledShape* shape = nullptr;       ///< the object's geometry
    Affine toNode;                           ///< the object's own frame -> the node's frame
    Bounds nodeBox;                          ///< the node's box in the node's frame
    const Tileset* tileset = nullptr;        ///< for tile objects
    const Tile* tile = nullptr;
    bool flipX = false, flipY = false;
    const SheetModule* sheet = nullptr;  ///< for sheet tiles
    std::string frameName;
};

/// The body definition, or nothing when the object asks for no body. `error` is set (and
/// nothing returned) when the properties are wrong or no shape results.
std::optional<physics::BodyDef> bodyDefinition(const BodySource& src, std::string& error);

/// A physics shape carried through an affine map (boxes and ellipses become polygons
/// unless the map keeps them as they are).
physics::Shape transformShape(const physics::Shape& s, const Affine& t);

}  // namespace eng::level
