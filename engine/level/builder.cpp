#include "level/builder.h"

#include <algorithm>
#include <cmath>

#include "core/engine.h"
#include "core/image.h"
#include "core/shapes.h"
#include "level/document_limits.h"
#include "level/document_paths.h"
#include "level/mover.h"
#include "level/node_body.h"
#include "physics/convex.h"
#include "physics/world.h"

namespace eng::level {

namespace {

// The top four bits of a tile id are flags, and the rest is the id itself: 0x80000005 is tile 5
// with flipX set. The mask strips all four bits, though only the first two are read.
constexpr std::uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipAll = 0xF0000000u;

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test has to come first, since the unsigned subtraction would wrap for a string
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A missing key and a value that is not an array both count as empty, so callers can loop without
// checks. The fallback is static because the result is a reference that outlives the call.
const nlohmann::json& arrayOr(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

}  // namespace

Builder::Builder(std::string path, const LoadOptions& options) : path_(std::move(path)), options_(options) {}

// Without checkAll this does not return: Stop unwinds to run, which gives up the level. With
// checkAll it returns, so a caller has to follow it with its own return or continue wherever the
// data is unusable.
void Builder::problem(const std::string& node, const std::string& message) {
    problems_.push_back({path_, node, message});
    if (!options_.checkAll) throw Stop{};
}

LoadResult Builder::run() {
    LoadResult result;
    level_ = std::make_shared<Level>();
    level_->kind_ = Node::Kind::Map;
    level_->path_ = path_;
    bool parsed = false;
    try {
        if (!isSafeRelativePath(path_) || !resolveReference("", path_)) problem("", "the path leads outside the resource root");
        const auto data = engine().files.readResource(path_);
        if (!data) problem("", "missing file");
        nlohmann::json map;
        std::string error;
        if (auto decoded = parseJsonText(*data, kDocumentText, error)) map = std::move(*decoded);
        else problem("", "malformed JSON (" + error + ")");
        if (auto limit = checkDocumentLimits(map)) problem("", *limit);
        if (!map.is_object() || map.value("type", std::string("map")) != "map") problem("", "not a Tiled JSON map");
        parsed = true;
        if (map.value("orientation", std::string("orthogonal")) != "orthogonal")
            problem("", "only orthogonal maps are supported");
        level_->properties_ = parseProperties(arrayOr(map, "properties"));
        level_->tags_ = splitList(text(level_->properties_, "tags").value_or(""));
        readTilesets(map);
        for (const auto& layer : arrayOr(map, "layers")) buildLayer(layer, *level_, {0, 0});
    } catch (const Stop&) {
    } catch (const nlohmann::json::exception& e) {
        // Catches a missing key or a wrong value type met by at(), get() or value() anywhere in
        // the build. The entry is pushed directly because problem() could throw Stop, and nothing
        // around this handler would catch it.
        problems_.push_back({path_, "", std::string("malformed document (") + e.what() + ")"});
    }
    result.problems = problems_;
    // In this mode a single problem means no level: the tree was never inserted, and the result
    // carries no root. With checkAll the level is still put on the display despite its problems.
    if (!problems_.empty() && !options_.checkAll) {
        diag("level: " + problems_.front().line());
        return result;
    }
    if (!parsed) return result;

    if (physics::World* w = options_.world) {
        if (options_.applyGravity) {
            // Either property may stand alone. A map with only gravityY = 900 changes y and keeps
            // the world's present x.
            const auto gx = number(level_->properties_, "gravityX"), gy = number(level_->properties_, "gravityY");
            if (gx || gy) w->setGravity(gx.value_or(w->gravity().x), gy.value_or(w->gravity().y));
        }
    }
    (options_.parent ? *options_.parent : displayRoot()).insert(level_);
    // Bodies wait until the level has been inserted under its parent. A queued node is held by Ref
    // and skipped if that yields nothing.
    if (physics::World* w = options_.world) {
        for (const PendingBody& b : bodies_)
            if (Node* n = b.node.get()) w->addBody(*n, b.def);
        // Has to follow the loop above, because bodyOf can find a body only after addBody has made
        // it. A mover whose node has no body is not advanced here.
        for (auto& m : level_->movers_) {
            if (Node* n = m->node.get()) m->body = w->bodyOf(*n);
            // Steer the first step too, so the body keeps pace with its path from the start.
            if (m->body.valid()) m->advance(kFrameMs);
        }
    }
    level_->startFrameWork();
    result.root = Ref<Level>(level_);
    return result;
}

// ---- tilesets -----------------------------------------------------------------------------

void Builder::readTilesets(const nlohmann::json& map) {
    // A tileset is either a file, resolved relative to the map's own path, or embedded in the map.
    // One that cannot be loaded is left out of the list, so its tiles cannot be found through it
    // later.
    for (const auto& t : arrayOr(map, "tilesets")) {
        auto u = std::make_unique<UsedTileset>();
        u->firstgid = t.at("firstgid").get<int>();
        if (t.contains("source")) {
            const std::string source = t["source"].get<std::string>();
            const auto resolved = resolveReference(path_, source);
            if (!resolved) {
                problem("", "tileset path " + source + " leads outside the resource root");
                continue;
            }
            if (!endsWith(*resolved, ".tsj") && !endsWith(*resolved, ".json")) {
                problem("", "tileset " + *resolved + " is not a JSON tileset (.tsj)");
                continue;
            }
            std::string error;
            u->tileset = loadTileset(*resolved, error);
            if (!u->tileset) {
                problem("", error);
                continue;
            }
        } else {
            u->tileset = parseTileset(t, path_);
        }
        const std::string& a = u->tileset->alignment;
        if (!a.empty() && a != "unspecified" && a != "bottomleft")
            problem("", "tileset " + u->tileset->name + " has objectalignment " + a + "; tile objects need bottomleft");
        tilesets_.push_back(std::move(u));
    }
    // findTile keeps the last tileset whose firstgid does not exceed the id, which is the right
    // one only in ascending order.
    std::stable_sort(tilesets_.begin(), tilesets_.end(),
                     [](const auto& a, const auto& b) { return a->firstgid < b->firstgid; });
}

// Runs once per tileset, when the first object needs it, so unused tilesets cost no frame
// building. The prepared flag is set before the work: after a failure, later objects get the
// stored answer and the same fault is not reported for each of them.
bool Builder::prepare(UsedTileset& u, const std::string& node) {
    if (u.prepared) return u.usable;
    u.prepared = true;
    const Tileset& ts = *u.tileset;
    std::string error;
    u.frames = tilesetFrames(ts, error);
    if (!u.frames) {
        problem(node, error + " (tileset " + ts.name + ")");
        return false;
    }
    if (!ts.sheet.empty()) {
        u.module = findSheetModule(sheetModuleName(ts.sheet));
        // The first frame's picture stands for the whole sheet. Tilesets with neither a sheet nor
        // a grid have a picture per tile, which drawTile checks for the tiles in use.
        checkImage(u.frames->frames.front().image, ts.sheet, false, node);
    } else if (ts.isGrid()) {
        checkImage(ts.image, ts.imageRef, ts.imageEscapes, node);
    }
    u.usable = true;
    // The full check looks at tiles that no object places, so ordinary loads skip it. It is
    // reached only through prepare, so a tileset without any object in the map is not examined.
    if (options_.checkAll) checkWholeTileset(u);
    return true;
}

void Builder::checkImage(const std::string& image, const std::string& ref, bool escapes, const std::string& node) {
    if (escapes) {
        problem(node, "image path " + ref + " leads outside the resource root");
        return;
    }
    // Each picture is looked for, and reported, once per document.
    auto [it, fresh] = imageChecked_.emplace(image, true);
    // A repeat ends here silently, even for a picture that was missing the first time.
    if (!fresh) return;
    it->second = !image.empty() && engine().files.resourceExists(image);
    if (!it->second) problem(node, "missing image " + (image.empty() ? ref : image));
}

void Builder::checkWholeTileset(UsedTileset& u) {
    // Tiled shows every tile by its own picture and stays silent when one is missing, so
    // the checker looks at each of them, and at each frame a sheet tile names.
    const Tileset& ts = *u.tileset;
    const std::string where = "tileset " + ts.name;
    for (const auto& [id, t] : ts.tiles) {
        if (!ts.isGrid()) checkImage(t.image, t.imageRef, t.imageEscapes, where);
        if (!ts.sheet.empty() && tileFrameIndex(ts, *u.frames, t) == 0)
            problem(where, "tile " + std::to_string(id) + " names frame \"" + ts.frameName(t) + "\", which sheet " +
                               ts.sheet + " does not have");
        for (const auto& [frameId, ms] : t.animation)
            if (!ts.tile(frameId)) problem(where, "tile " + std::to_string(id) + " animates unknown tile " + std::to_string(frameId));
    }
}

// Splits the id from its flip flags and finds the tileset that owns it. With firstgid values 1 and
// 101, id 105 belongs to the second and is its local tile 4. When prepare fails, use.used and
// use.tile stay filled in, so the object still gets the tile's properties and class although
// nothing is drawn.
bool Builder::findTile(std::uint32_t gid, TileUse& use, const std::string& node) {
    const std::uint32_t id = gid & ~kFlipAll;
    use.flipX = (gid & kFlipX) != 0;
    use.flipY = (gid & kFlipY) != 0;
    UsedTileset* best = nullptr;
    for (auto& u : tilesets_)
        if (u->firstgid <= static_cast<int>(id) && u->firstgid > 0) best = u.get();
    const Tile* tile = best ? best->tileset->tile(static_cast<int>(id) - best->firstgid) : nullptr;
    // Id 0 counts as unknown, as does an id that falls in a gap of the chosen tileset.
    if (!tile || id == 0) {
        problem(node, "unknown tile id " + std::to_string(id));
        return false;
    }
    use.used = best;
    use.tile = tile;
    return prepare(*best, node);
}

// ---- templates ----------------------------------------------------------------------------

nlohmann::json Builder::withTemplate(const nlohmann::json& o, const std::string& name, TileUse& templateTile) {
    // The result starts as the template's object, and the instance's keys are laid over it: a
    // template width of 32 with an instance width of 64 gives 64. Properties are merged one by one
    // by name instead of being replaced as a block. Until the template has been read and accepted,
    // each failure returns the instance unchanged.
    const std::string ref = o["template"].get<std::string>();
    const auto path = resolveReference(path_, ref);
    if (!path) {
        problem(name, "template path " + ref + " leads outside the resource root");
        return o;
    }
    if (!endsWith(*path, ".tj") && !endsWith(*path, ".json")) {
        problem(name, "template " + *path + " is not a JSON template (.tj)");
        return o;
    }
    const auto data = engine().files.readResource(*path);
    if (!data) {
        problem(name, "missing template " + *path);
        return o;
    }
    nlohmann::json tj;
    std::string error;
    if (auto decoded = parseJsonText(*data, kDocumentText, error)) tj = std::move(*decoded);
    // One error string serves both steps, so the size limits are tested only on text that parsed,
    // and either failure is reported below.
    if (error.empty())
        if (auto limit = checkDocumentLimits(tj)) error = *limit;
    if (!error.empty()) {
        problem(name, "malformed template " + *path + " (" + error + ")");
        return o;
    }
    if (!tj.is_object() || tj.value("type", std::string()) != "template" || !tj.contains("object")) {
        problem(name, "template " + *path + " is not a Tiled template");
        return o;
    }
    nlohmann::json out = tj["object"];
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == "template") continue;
        if (it.key() != "properties") {
            out[it.key()] = it.value();
            continue;
        }
        // The instance's properties replace the template's of the same name.
        nlohmann::json props = out.value("properties", nlohmann::json::array());
        for (const auto& p : it.value()) {
            auto same = std::find_if(props.begin(), props.end(), [&](const nlohmann::json& q) {
                return q.value("name", std::string()) == p.value("name", std::string());
            });
            if (same != props.end()) *same = p;
            else props.push_back(p);
        }
        out["properties"] = props;
    }
    // A gid given by the instance itself counts in the map's numbering and is left for findTile.
    // One inherited from the template counts in the template file's numbering, where the same
    // number can mean another tile, so it is resolved here.
    if (out.contains("gid") && !o.contains("gid") && tj.contains("tileset")) {
        // The template's tile belongs to the template's own tileset.
        const auto& t = tj["tileset"];
        const auto source = resolveReference(*path, t.at("source").get<std::string>());
        if (!source) {
            problem(name, "template tileset path leads outside the resource root");
            return out;
        }
        // Keyed by resolved path, so templates that share a tileset load and prepare it once.
        // After a failed load the entry stays null, and the next object that needs it tries again.
        auto& slot = templateTilesets_[*source];
        if (!slot) {
            std::string error;
            auto ts = loadTileset(*source, error);
            if (!ts) {
                problem(name, error);
                return out;
            }
            slot = std::make_unique<UsedTileset>();
            slot->tileset = ts;
        }
        // Set on each call, not just on loading, because two templates may list the same tileset
        // with different firstgid values. The subtraction below needs the one from this template.
        slot->firstgid = t.at("firstgid").get<int>();
        const std::uint32_t gid = out["gid"].get<std::uint32_t>();
        const Tile* tile = slot->tileset->tile(static_cast<int>(gid & ~kFlipAll) - slot->firstgid);
        if (!tile) {
            problem(name, "unknown tile id " + std::to_string(gid & ~kFlipAll) + " in template " + *path);
            return out;
        }
        // A filled-in use.used tells buildObject to skip findTile. The result of prepare is not
        // needed here, since buildObject reads usable instead.
        templateTile.used = slot.get();
        templateTile.tile = tile;
        templateTile.flipX = (gid & kFlipX) != 0;
        templateTile.flipY = (gid & kFlipY) != 0;
        prepare(*slot, name);
    }
    return out;
}

// ---- layers and objects -------------------------------------------------------------------

void Builder::adopt(Node& parent, const std::shared_ptr<Node>& child) {
    // Records the node for lookups only: in its parent's document order and in the level's flat
    // list. It does not put the node on the display, which lets buildLayer insert objects in a
    // different order.
    parent.docChildren_.push_back(Ref<Node>(child));
    level_->nodes_.push_back(Ref<Node>(child));
}

// Offsets add up on the way down: a group at 10 holding a layer at 5 places that layer's objects
// 15 further along. The sum goes into the positions of objects and images while the layer nodes
// themselves are not moved, so moving them too would count it twice.
void Builder::buildLayer(const nlohmann::json& layer, Node& parent, Vec2 offset) {
    const std::string type = layer.at("type").get<std::string>();
    const std::string name = layer.value("name", std::string());
    const Vec2 at = offset + Vec2{layer.value("offsetx", 0.0), layer.value("offsety", 0.0)};
    if (type == "tilelayer") {
        problem(name, "tile layers are not supported; place tiles as tile objects");
        return;
    }
    if (type != "objectgroup" && type != "group" && type != "imagelayer") {
        problem(name, "unknown layer type " + type);
        return;
    }
    auto node = std::make_shared<Node>();
    node->kind_ = Node::Kind::Layer;
    node->name = name;
    node->id_ = layer.value("id", 0);
    node->className_ = layer.value("class", std::string());
    node->properties_ = parseProperties(arrayOr(layer, "properties"));
    node->tags_ = splitList(text(node->properties_, "tags").value_or(""));
    node->isVisible = layer.value("visible", true);
    node->alpha = layer.value("opacity", 1.0);
    parent.insert(node);
    adopt(parent, node);

    if (type == "objectgroup") {
        std::vector<std::pair<double, std::shared_ptr<Node>>> order;
        // Objects are built first and inserted afterwards, because their drawing order is known
        // only when all keys are collected. The sort is stable, so objects with equal y keep their
        // document order.
        for (const auto& o : arrayOr(layer, "objects")) buildObject(o, *node, at, order);
        // "topdown" draws objects by their y in the editor; document order stays for lookups.
        if (layer.value("draworder", std::string("topdown")) == "topdown")
            std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [key, child] : order) node->insert(child);
    } else if (type == "group") {
        for (const auto& sub : arrayOr(layer, "layers")) buildLayer(sub, *node, at);
    } else {
        const std::string ref = layer.value("image", std::string());
        // A layer without a picture is no fault; its empty node stays in the tree.
        if (ref.empty()) return;
        const auto image = resolveReference(path_, ref);
        checkImage(image.value_or(""), ref, !image, name);
        if (!image) return;
        double w = layer.value("imagewidth", 0.0), h = layer.value("imageheight", 0.0);
        // The document's size wins when both sides are above 0. Otherwise the picture's natural
        // size is used, if it can be read.
        if (w <= 0 || h <= 0)
            if (auto n = imageNaturalSize(*image)) w = n->x, h = n->y;
        auto img = create<Image>(node.get(), *image, w, h);
        img->anchorX = img->anchorY = 0;
        img->setPosition(at.x, at.y);
    }
}

// Builds one object in a fixed order: template, tile, properties, placement, drawing, body, mover.
// Later steps read what earlier ones stored in the node. The node is adopted at once but not
// inserted; its place on the display is decided by the key added to drawOrder.
void Builder::buildObject(const nlohmann::json& o, Node& layer, Vec2 offset,
                          std::vector<std::pair<double, std::shared_ptr<Node>>>& drawOrder) {
    const std::string name = o.value("name", std::string());
    TileUse use;
    // An object with a template is read from its merged copy; any other as it stands (a
    // copy of every object would be most of a load's building).
    nlohmann::json withItsTemplate;
    const bool templated = o.contains("template");
    if (templated) withItsTemplate = withTemplate(o, name, use);
    const nlohmann::json& obj = templated ? withItsTemplate : o;
    const TiledShape shape = parseShape(obj);
    bool drawable = shape.kind == TiledShape::Kind::Tile;
    // A tile that a template already resolved must not be looked up again in the map's tilesets.
    // If the tile cannot be drawn, the node is still built, with its box, properties and possible
    // body.
    if (drawable && !use.used) drawable = findTile(obj.at("gid").get<std::uint32_t>(), use, name);
    else if (drawable) drawable = use.used->usable;

    auto node = std::make_shared<Node>();
    node->kind_ = Node::Kind::Object;
    node->name = name;
    node->id_ = obj.value("id", 0);
    Properties own = parseProperties(arrayOr(obj, "properties"));
    node->properties_ = use.tile ? merged(use.tile->properties, own) : own;
    // The first name found wins: the object's class, then its type, then the class of its tile.
    node->className_ = obj.value("class", obj.value("type", std::string()));
    if (node->className_.empty() && use.tile) node->className_ = use.tile->className;
    const Properties& props = node->properties_;
    node->tags_ = splitList(text(props, "tags").value_or(""));
    const std::string origin = text(props, "origin").value_or("bottom");
    if (origin == "center") node->origin_ = Node::Origin::Center;
    else if (origin != "bottom") problem(name, "origin \"" + origin + "\" is none of bottom, center");

    // The reference point: middle of the box's bottom edge, or the box's centre, in the
    // object's own frame; rotation turns the object about Tiled's origin (x, y).
    const Bounds own_box = shape.ownBox();
    // For an own box from (0, 0) to (40, 20) at x = 100, y = 50 without rotation or offset, a
    // bottom origin gives ref (20, 20) and a node at (120, 70). A centre origin gives ref (20, 10)
    // and a node at (120, 60).
    const Vec2 ref{(own_box.xMin + own_box.xMax) / 2,
                   node->origin_ == Node::Origin::Bottom ? own_box.yMax : (own_box.yMin + own_box.yMax) / 2};
    node->boxW_ = own_box.width();
    node->boxH_ = own_box.height();
    node->hasBox_ = true;
    const Vec2 origin_at = Vec2{shape.x, shape.y} + offset;
    // Only ref is rotated: Tiled turns an object about its (x, y), while the node turns about its
    // reference point, so that point has to be moved to where the turn carries it.
    const Vec2 at = origin_at + Affine::rotateDegrees(shape.rotation).apply(ref);
    node->x = at.x;
    node->y = at.y;
    node->rotation = shape.rotation;
    node->isVisible = obj.value("visible", true);
    node->alpha = std::clamp(number(props, "opacity").value_or(1.0), 0.0, 1.0);
    // Takes points from the object's frame to the node's, where the reference point is zero. With
    // ref (20, 20) the corner (0, 0) becomes (-20, -20). The body definition needs this to line up
    // with the node.
    const Affine toNode = Affine::translate(-ref.x, -ref.y);

    if (drawable) drawTile(*node, use, name);
    else if (shape.kind != TiledShape::Kind::Tile) drawShape(*node, shape, props);
    node->layoutDrawing();

    BodySource src;
    src.properties = &props;
    src.shape = &shape;
    src.toNode = toNode;
    src.nodeBox = node->localBox();
    // used and tile are set together, so the tile can be dereferenced whenever a tileset is
    // present, even one that failed to prepare.
    if (use.used) {
        src.tileset = use.used->tileset.get();
        src.tile = use.tile;
        src.flipX = use.flipX;
        src.flipY = use.flipY;
        src.sheet = use.used->module.get();
        src.frameName = use.used->tileset->frameName(*use.tile);
    }
    std::string error;
    auto def = bodyDefinition(src, error);
    if (!error.empty()) problem(name, error);
    // Only queued, because the node is not yet part of a displayed tree; run creates the body
    // after inserting the level.
    if (def) bodies_.push_back({Ref<Node>(node), *def});
    // Tests whether the properties are present, not their values, so moveX = 0 on a dynamic body
    // is reported too, although addMover would create nothing for it.
    if (def && (number(props, "moveX") || number(props, "moveY") || number(props, "spin")) &&
        def->type != physics::BodyType::Kinematic)
        problem(name, "a moving node needs a kinematic body or none");
    // Has to come after placement, as the mover copies the node's position and rotation as its
    // starting point.
    addMover(*node, props);

    adopt(layer, node);
    // The key is Tiled's own y plus the layer offset, not node->y, which has been shifted to the
    // reference point.
    drawOrder.emplace_back(shape.y + offset.y, node);
}

void Builder::drawTile(Node& node, const TileUse& use, const std::string& name) {
    const Tileset& ts = *use.used->tileset;
    const FrameSet& frames = *use.used->frames;
    const int index = tileFrameIndex(ts, frames, *use.tile);
    // Frame indices start at 1, and 0 means the tile has no frame. The node then stays without a
    // sprite, and the message depends on whether a sheet was involved.
    if (index == 0) {
        if (!ts.sheet.empty())
            problem(name, ts.frameName(*use.tile).empty()
                              ? "tile " + std::to_string(use.tile->id) + " of tileset " + ts.name + " names no frame"
                              : "frame \"" + ts.frameName(*use.tile) + "\" is not in sheet " + ts.sheet);
        else
            problem(name, "tile " + std::to_string(use.tile->id) + " of tileset " + ts.name + " has no image");
        return;
    }
    if (ts.sheet.empty() && !ts.isGrid()) checkImage(use.tile->image, use.tile->imageRef, use.tile->imageEscapes, name);
    // The sprite takes the object's box as its size, so a tile object resized in the editor is
    // drawn stretched.
    auto sprite = std::make_shared<Sprite>(use.used->frames, node.boxW_, node.boxH_);
    sprite->setFrame(index);
    sprite->flipX = use.flipX;
    sprite->flipY = use.flipY;
    node.insert(sprite);
    node.sprite_ = Ref<Sprite>(sprite);
    node.drawing_ = Ref<DisplayObject>(sprite);
    node.drawOffset_ = ts.tileOffset;
    addAnimations(node, *sprite, use, node.properties_);
}

void Builder::addAnimations(Node& node, Sprite& sprite, const TileUse& use, const Properties& props) {
    const Tileset& ts = *use.used->tileset;
    const FrameSet& frames = *use.used->frames;
    auto sequenceOf = [&](const Tile& head, const std::string& seqName) {
        Sequence s;
        s.name = seqName;
        s.loopCount = static_cast<int>(number(head.properties, "loopCount").value_or(0));
        for (const auto& [id, ms] : head.animation) {
            const Tile* t = ts.tile(id);
            const int index = t ? tileFrameIndex(ts, frames, *t) : 0;
            if (index == 0) {
                problem(node.name, "animation \"" + seqName + "\" shows tile " + std::to_string(id) +
                                       ", which draws nothing in tileset " + ts.name);
                return Sequence{};
            }
            s.frames.push_back(index);
            s.durationsMs.push_back(ms);
        }
        return s;
    };
    // The object's own tile, when animated, plays from the start, as the editor shows it.
    std::string ownName;
    const bool ownAnimated = !use.tile->animation.empty();
    if (ownAnimated) {
        ownName = text(use.tile->properties, "sequence").value_or("");
        sprite.addSequence(sequenceOf(*use.tile, ownName));
    }
    for (const std::string& wanted : splitList(text(props, "animations").value_or(""))) {
        if (sprite.hasSequence(wanted)) continue;
        auto head = ts.sequences.find(wanted);
        if (head == ts.sequences.end()) {
            problem(node.name, "animation \"" + wanted + "\" is not in tileset " + ts.name);
            continue;
        }
        sprite.addSequence(sequenceOf(*ts.tile(head->second), wanted));
    }
    if (ownAnimated) sprite.setSequence(ownName);
    if (!sprite.sequenceNames().empty()) level_->animations_.add(sprite);
}

void Builder::drawShape(Node& node, const TiledShape& shape, const Properties& props) {
    const auto fillText = text(props, "fill");
    // A shape without a fill is valid and invisible, which suits objects that serve only as a body
    // or a marker.
    if (!fillText) return;
    const auto color = parseColor(*fillText);
    if (!color) {
        problem(node.name, "fill \"" + *fillText + "\" is not a colour (#rrggbb or #aarrggbb)");
        return;
    }
    const Paint paint = Paint::solid(*color);
    const Bounds box = shape.ownBox();
    const Vec2 mid{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    switch (shape.kind) {
        // A text object draws its filled box only, not its words.
        case TiledShape::Kind::Rectangle:
        case TiledShape::Kind::Text: {
            auto r = std::make_shared<Rect>(shape.width, shape.height);
            r->fill = paint;
            node.insert(r);
            node.drawing_ = Ref<DisplayObject>(r);
            break;
        }
        case TiledShape::Kind::Ellipse: {
            auto p = std::make_shared<Polygon>(physics::ellipseOutline(shape.width, shape.height, {}, 48));
            p->fill = paint;
            node.insert(p);
            node.drawing_ = Ref<DisplayObject>(p);
            break;
        }
        case TiledShape::Kind::Polygon: {
            std::vector<Vec2> pts;
            // Points are measured from the middle of the box. A polygon with an own box from (0,
            // 0) to (40, 20) has its corner (0, 0) at (-20, -10).
            for (Vec2 q : shape.points) pts.push_back(q - mid);
            auto p = std::make_shared<Polygon>(pts);
            p->fill = paint;
            node.insert(p);
            node.drawing_ = Ref<DisplayObject>(p);
            break;
        }
        case TiledShape::Kind::Polyline: {
            // Unlike the other shapes, the line is not stored in drawing_, so its points are
            // measured straight from the node's reference point. With a box from (0, 0) to (40,
            // 20) and a bottom origin, (0, 0) becomes (-20, -20).
            const Vec2 ref{mid.x, node.origin_ == Node::Origin::Bottom ? box.yMax : mid.y};
            std::vector<Vec2> pts;
            for (Vec2 q : shape.points) pts.push_back(q - ref);
            auto l = std::make_shared<Line>(pts);
            l->strokeColor = *color;
            l->strokeWidth = number(props, "strokeWidth").value_or(2);
            node.insert(l);
            break;
        }
        default:
            break;
    }
}

void Builder::addMover(Node& node, const Properties& props) {
    const double mx = number(props, "moveX").value_or(0), my = number(props, "moveY").value_or(0);
    const double spin = number(props, "spin").value_or(0);
    if (mx == 0 && my == 0 && spin == 0) return;
    const double period = number(props, "movePeriod").value_or(0);
    // Only travel needs a period. A node that just spins passes with periodMs 0, so code using the
    // mover must not assume a positive period.
    if ((mx != 0 || my != 0) && period <= 0) {
        problem(node.name, "moveX and moveY need a movePeriod above 0 (ms)");
        return;
    }
    auto m = std::make_unique<Level::Mover>();
    // shared_from_this requires the node to be owned by a shared_ptr already, which buildObject
    // ensures by using make_shared. The mover's body is left unset here and filled in by run.
    m->node = Ref<Node>(std::static_pointer_cast<Node>(node.shared_from_this()));
    m->start = {node.x, node.y};
    m->move = {mx, my};
    m->periodMs = period;
    m->phase = number(props, "movePhase").value_or(0);
    m->spin = spin;
    m->startRotation = node.rotation;
    level_->movers_.push_back(std::move(m));
}

}  // namespace eng::level
