// Builder: turns one Tiled JSON map into a Level (nodes, drawings, animations, bodies,
// moving nodes), collecting every problem it meets. Internal to the level runtime.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/level.h"
#include "level/properties.h"
#include "level/tiled_shape.h"
#include "level/tileset.h"
#include "physics/body_def.h"

namespace eng::level {

// load() makes one temporary Builder per call and runs it once, so the fields below hold the state
// of a single load and nothing carries over to the next.
class Builder {
public:
    Builder(std::string path, const LoadOptions& options);
    LoadResult run();

private:
    /// Thrown to stop at the first problem unless every problem is wanted.
    struct Stop {};
    struct UsedTileset {
        int firstgid = 0;
        std::shared_ptr<const Tileset> tileset;
        std::shared_ptr<const FrameSet> frames;
        std::shared_ptr<const SheetModule> module;
        bool prepared = false, usable = false;
    };
    // Neither pointer owns anything. UsedTileset entries sit behind unique_ptr in the containers
    // below, so the address of an entry does not change when tilesets_ grows.
    struct TileUse {
        UsedTileset* used = nullptr;
        const Tile* tile = nullptr;
        bool flipX = false, flipY = false;
    };
    struct PendingBody {
        Ref<Node> node;
        physics::BodyDef def;
    };

    void problem(const std::string& node, const std::string& message);
    void readTilesets(const nlohmann::json& map);
    std::shared_ptr<Node> makeLayer(const nlohmann::json& layer, Node& parent, Vec2 offset);
    void buildLayer(const nlohmann::json& layer, Node& parent, Vec2 offset);
    void buildObject(const nlohmann::json& object, Node& layer, Vec2 offset,
                     std::vector<std::pair<double, std::shared_ptr<Node>>>& drawOrder);
    nlohmann::json withTemplate(const nlohmann::json& object, const std::string& name, TileUse& templateTile);
    // A gid needs all 32 unsigned bits because Tiled keeps the flip flags in the highest ones. The
    // rest counts on from a tileset's firstgid: with tilesets at 1 and 101, gid 105 is tile 4 of
    // the second.
    bool findTile(std::uint32_t gid, TileUse& use, const std::string& node);
    bool prepare(UsedTileset& u, const std::string& node);
    void checkImage(const std::string& image, const std::string& ref, bool escapes, const std::string& node);
    void checkWholeTileset(UsedTileset& u);
    void drawTile(Node& node, const TileUse& use, const std::string& name);
    void addAnimations(Node& node, Sprite& sprite, const TileUse& use, const Properties& props);
    void drawShape(Node& node, const TiledShape& shape, const Properties& props);
    void addMover(Node& node, const Properties& props);
    void adopt(Node& parent, const std::shared_ptr<Node>& child);

    std::string path_;
    // The copy is shallow: the parent and world pointers in it must stay valid for the whole run.
    LoadOptions options_;
    std::vector<Problem> problems_;
    std::vector<std::unique_ptr<UsedTileset>> tilesets_;  ///< by firstgid
    std::map<std::string, std::unique_ptr<UsedTileset>> templateTilesets_;
    std::map<std::string, bool> imageChecked_;
    // Held by shared_ptr because Level::startFrameWork() calls shared_from_this(), which throws on
    // an object that no shared_ptr owns yet.
    std::shared_ptr<Level> level_;
    std::vector<PendingBody> bodies_;
};

}  // namespace eng::level
