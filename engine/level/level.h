// The level runtime: loads a Tiled JSON map (Tiled 1.8) into a tree of nodes with sprites,
// animations and physics bodies.
//
// load("levels/M7.json", {...}) reads the map below the resource root, with its external
// tilesets and the sprite-sheet modules their tiles draw from, and builds one node per
// layer and object in document order under a root. Every path inside a document resolves
// relative to that document and must stay below the resource root.
//
// A document with a problem (missing file, malformed JSON, unknown tile, missing image or
// tileset, unknown sheet, a path escaping the resource root, an unsupported feature)
// gives no root and one line on standard error naming the file and the problem. With
// `checkAll` the loader goes on past problems, checks every reference (also the images
// Tiled shows for sheet frames), returns them all and builds what it can (tools use this).
//
// While the root exists the runtime plays its nodes' animations and moves its moving
// nodes every frame; removing the root ends that work, and the world destroys the
// bodies of the removed nodes at its next step, so no contact callback reaches them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/display.h"
#include "core/listeners.h"
#include "level/animation_schedule.h"
#include "level/node.h"

namespace eng {
class Engine;
}
namespace eng::physics {
class World;
}

namespace eng::level {

struct Problem {
    std::string file;     ///< resource-relative path of the document
    std::string node;     ///< the object's (or layer's) name, "" for the document itself
    std::string message;
    /// "file: node: message" (or "file: message"), with unprintable bytes as \xNN.
    std::string line() const;
};

struct LoadOptions {
    /// Where the root goes; the engine's display root when null.
    Group* parent = nullptr;
    /// The world bodies are made in; without one, no bodies are made.
    physics::World* world = nullptr;
    /// Go on past problems and check every reference; nothing is printed.
    bool checkAll = false;
    /// Apply the map's gravity properties to the world.
    bool applyGravity = true;
};

/// The root of a loaded document.
class Level : public Node {
public:
    Level();
    ~Level() override;
    /// The document's resource-relative path.
    const std::string& path() const { return path_; }
    /// Every node of the document in document order (the root excluded), removed ones too.
    const std::vector<Ref<Node>>& allNodes() const { return nodes_; }

protected:
    void onRemoved() override;

private:
    friend class Builder;
    void startFrameWork();
    void stopFrameWork();
    void frame();
    struct Mover;
    std::string path_;
    std::vector<Ref<Node>> nodes_;
    AnimationSchedule animations_;
    std::vector<std::unique_ptr<Mover>> movers_;
    ListenerId frameListener_ = 0;
    Engine* engine_ = nullptr;
};

struct LoadResult {
    Ref<Level> root;  ///< empty when the document could not be used
    std::vector<Problem> problems;
    explicit operator bool() const { return static_cast<bool>(root); }
    bool ok() const { return root && problems.empty(); }
    /// The first problem's line, "" when there is none.
    std::string error() const;
};

LoadResult load(const std::string& path, const LoadOptions& options = {});

}  // namespace eng::level
