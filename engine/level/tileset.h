// Tilesets of level documents: image-collection tilesets (one picture per tile), tilesets
// cut from one image, and sheet tilesets whose tiles name frames of a packed sprite sheet
// (tileset property `sheet`, tile property `frame`). External tilesets are parsed once
// per file and kept while the file is unchanged. Internal to the level runtime.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/properties.h"
#include "level/sprite.h"
#include "level/tiled_shape.h"

namespace eng::level {

struct Problem;

struct CollisionShape {
    TiledShape shape;
    Properties properties;
};

struct Tile {
    int id = 0;
    std::string image;      ///< resource-relative picture ("" in a tileset cut from one image)
    std::string imageRef;   ///< the reference as the document writes it
    bool imageEscapes = false;  ///< the reference leads outside the resource root
    double width = 0, height = 0;  ///< the tile picture's size
    Properties properties;
    std::string className;
    std::vector<CollisionShape> shapes;
    std::vector<std::pair<int, double>> animation;  ///< (tile id, ms)
};

struct Tileset {
    std::string path;  ///< resource-relative file; "" for a tileset embedded in a map
    std::string name;
    Properties properties;
    std::map<int, Tile> tiles;
    std::string sheet;      ///< the `sheet` property, "" when none
    std::string alignment;  ///< objectalignment
    Vec2 tileOffset;
    // A tileset cut from one image.
    std::string image;
    std::string imageRef;
    bool imageEscapes = false;
    int columns = 0, tileCount = 0, margin = 0, spacing = 0;
    double tileWidth = 0, tileHeight = 0, imageWidth = 0, imageHeight = 0;

    /// Animated tiles by their `sequence` name, and each tile's place among the frames
    /// (filled by parseTileset).
    std::map<std::string, int> sequences;
    std::map<int, int> frameOfTile;
    /// The frames once made, with the sheet module they were made from (a tileset of the
    /// cache keeps them while that module lives).
    mutable std::shared_ptr<const FrameSet> frames;
    mutable std::weak_ptr<const SheetModule> framesModule;

    bool isGrid() const { return !image.empty() || !imageRef.empty(); }
    /// The tile of an id, or null (in a tileset cut from one image every id below the count has one).
    const Tile* tile(int id) const;
    /// The frame name a tile draws from the sheet, "" when none (the tile's own text, not a copy).
    const std::string& frameName(const Tile& t) const;
};

/// Reads a tileset object; pictures resolve relative to `basePath` (the tileset's own file,
/// or the map for an embedded one). Throws nlohmann::json errors on wrong field types.
std::shared_ptr<Tileset> parseTileset(const nlohmann::json& j, const std::string& basePath);

/// A tileset document's text read as the tileset at resource-relative `path`: null with
/// `error` set when it breaks the document limits or is not a Tiled JSON tileset.
std::shared_ptr<Tileset> parseTilesetText(std::string_view text, const std::string& path, std::string& error);

/// An external tileset by resource-relative path, read once while the file is unchanged:
/// from its pre-parsed form when one made from the file's text lies beside it
/// (level/preparsed.h), else parsed. Null with `error` set when it cannot be read or parsed.
std::shared_ptr<const Tileset> loadTileset(const std::string& path, std::string& error);

/// The frames the tiles of a tileset draw: the sheet's frames for a sheet tileset (null
/// with `error` when its module is not registered or has no data), otherwise one frame
/// per tile in id order, named by the tiles' `frame` property. Made once per tileset (and
/// sheet module).
std::shared_ptr<const FrameSet> tilesetFrames(const Tileset& ts, std::string& error);
/// The frame index a tile shows in its tileset's frame set, 0 when none.
int tileFrameIndex(const Tileset& ts, const FrameSet& frames, const Tile& t);

}  // namespace eng::level
