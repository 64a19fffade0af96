/*
 * Reads Tiled tilesets and works out which frame each tile draws. loadTileset finds the file and
 * serves it from a cache, or else decodes the pre-parsed form or goes through parseTilesetText to
 * parseTileset, which fills the tiles and their frame numbers. tilesetFrames later builds the
 * matching frame set on demand and stores it in the tileset itself, so holders of a cached tileset
 * share it. Frame numbers are 1-based and 0 means no frame; parseTileset and makeFrames must walk
 * the tiles in the same order for the numbers to agree.
 */
#include "level/tileset.h"

#include <sys/stat.h>

#include <filesystem>

#include "core/engine.h"
#include "level/document_limits.h"
#include "level/document_paths.h"
#include "level/preparsed.h"
#include "level/sheet.h"

namespace eng::level {

const Tile* Tileset::tile(int id) const {
    auto it = tiles.find(id);
    return it == tiles.end() ? nullptr : &it->second;
}

// The result is a reference, so the fallback has to be a static string that outlives the call. A
// `frame` property that is not a string counts as absent.
const std::string& Tileset::frameName(const Tile& t) const {
    static const std::string none;
    auto it = t.properties.find("frame");
    if (it != t.properties.end())
        if (const auto* name = std::get_if<std::string>(&it->second)) return *name;
    return none;
}

namespace {

/// The member `key` of an object, or an empty array when it has none: what
/// `j.value(key, json::array())` gives, without copying the member (a tileset's "tiles"
/// is most of the document). Like value(), it throws when `j` is not an object.
const nlohmann::json& memberOrEmpty(const nlohmann::json& j, const char* key) {
    // Static because a reference to it is returned. In the other case the result points into `j`,
    // which must outlive its use.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!j.is_object()) {
        (void)j.value(key, empty);  // throws the error value() gives for anything but an object
        return empty;
    }
    auto it = j.find(key);
    return it == j.end() ? empty : *it;
}

// On failure `image` keeps its old value and only the flag is raised, so callers can tell an
// escaping reference from a missing one.
void setImage(const std::string& basePath, const std::string& ref, std::string& image, bool& escapes) {
    if (auto r = resolveReference(basePath, ref)) image = *r;
    else escapes = true;
}

}  // namespace

std::shared_ptr<Tileset> parseTileset(const nlohmann::json& j, const std::string& basePath) {
    auto ts = std::make_shared<Tileset>();
    ts->name = j.value("name", std::string());
    ts->properties = parseProperties(memberOrEmpty(j, "properties"));
    ts->sheet = text(ts->properties, "sheet").value_or("");
    ts->alignment = j.value("objectalignment", std::string());
    if (j.contains("tileoffset"))
        ts->tileOffset = {j["tileoffset"].value("x", 0.0), j["tileoffset"].value("y", 0.0)};
    ts->tileWidth = j.value("tilewidth", 0.0);
    ts->tileHeight = j.value("tileheight", 0.0);
    ts->tileCount = j.value("tilecount", 0);
    // A missing, non-string or empty image leaves imageRef empty, which makes isGrid() false. An
    // image that escapes the root still sets imageRef, so the tileset stays a grid even though
    // `image` is empty.
    if (j.contains("image") && j["image"].is_string() && !j["image"].get<std::string>().empty()) {
        ts->imageRef = j["image"].get<std::string>();
        setImage(basePath, ts->imageRef, ts->image, ts->imageEscapes);
        ts->columns = j.value("columns", 0);
        ts->margin = j.value("margin", 0);
        ts->spacing = j.value("spacing", 0);
        ts->imageWidth = j.value("imagewidth", 0.0);
        ts->imageHeight = j.value("imageheight", 0.0);
    }
    for (const auto& tj : memberOrEmpty(j, "tiles")) {
        Tile t;
        t.id = tj.at("id").get<int>();
        t.properties = parseProperties(memberOrEmpty(tj, "properties"));
        // `class` is preferred, with `type` as the fallback for documents that use that key.
        t.className = tj.value("class", tj.value("type", std::string()));
        // Unlike the tileset's own image, a tile image that is not a string throws here.
        if (tj.contains("image")) {
            t.imageRef = tj["image"].get<std::string>();
            setImage(basePath, t.imageRef, t.image, t.imageEscapes);
            t.width = tj.value("imagewidth", 0.0);
            t.height = tj.value("imageheight", 0.0);
        } else {
            t.width = ts->tileWidth;
            t.height = ts->tileHeight;
        }
        if (tj.contains("objectgroup"))
            for (const auto& o : memberOrEmpty(tj["objectgroup"], "objects"))
                t.shapes.push_back({parseShape(o), parseProperties(memberOrEmpty(o, "properties"))});
        for (const auto& f : memberOrEmpty(tj, "animation"))
            t.animation.emplace_back(f.at("tileid").get<int>(), f.at("duration").get<double>());
        // A repeated id replaces the earlier entry as a whole; nothing is merged.
        ts->tiles[t.id] = std::move(t);
    }
    if (ts->isGrid())
        for (int id = 0; id < ts->tileCount; ++id)
            if (!ts->tiles.count(id)) {
                // Tiles without an entry of their own in a tileset cut from one image.
                Tile t;
                t.id = id;
                t.width = ts->tileWidth;
                t.height = ts->tileHeight;
                ts->tiles[id] = std::move(t);
            }
    // A grid numbers its frames by position in the image, so id 4 is frame 5. A collection may
    // have gaps in its ids and numbers by rank: ids 3, 7 and 9 become frames 1, 2 and 3.
    int index = 0;
    for (const auto& [id, t] : ts->tiles) {
        ts->frameOfTile[id] = ts->isGrid() ? id + 1 : ++index;
        // The map runs in id order and emplace keeps the first entry, so when two animated tiles
        // share a sequence name the lower id gets it. A named tile without an animation is left
        // out.
        if (auto name = text(t.properties, "sequence"); name && !t.animation.empty()) ts->sequences.emplace(*name, id);
    }
    return ts;
}

std::shared_ptr<Tileset> parseTilesetText(std::string_view text, const std::string& path, std::string& error) {
    std::string limitError;
    std::optional<nlohmann::json> decoded = parseJsonText(text, kDocumentText, limitError);
    if (decoded)
        if (auto limit = checkDocumentLimits(*decoded)) limitError = *limit;
    // limitError carries both kinds of failure: text that could not be decoded, and a decoded
    // document that breaks a limit.
    if (!decoded || !limitError.empty()) {
        error = "malformed tileset " + path + " (" + limitError + ")";
        return nullptr;
    }
    try {
        const nlohmann::json& j = *decoded;
        // The type is checked here because parseTileset does not look at it.
        if (!j.is_object() || j.value("type", std::string()) != "tileset") {
            error = "tileset " + path + " is not a Tiled JSON tileset";
            return nullptr;
        }
        auto ts = parseTileset(j, path);
        ts->path = path;
        return ts;
    } catch (const nlohmann::json::exception& e) {
        error = "malformed tileset " + path + " (" + e.what() + ")";
        return nullptr;
    }
}

// Results are cached by resolved file path and reused while modification time and size both match.
// Failures are not stored, so the next call tries the file again. Replacing an entry leaves
// earlier tilesets alive for those who still hold them.
std::shared_ptr<const Tileset> loadTileset(const std::string& path, std::string& error) {
    struct Cached {
        std::int64_t time = 0;
        std::uintmax_t size = 0;
        std::shared_ptr<const Tileset> tileset;
    };
    static std::map<std::string, Cached> cache;
    const auto full = engine().files.resolveResource(path);
    struct stat st {};
    if (!full || ::stat(full->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "missing tileset " + path;
        return nullptr;
    }
    // Nanoseconds, so two saves within one second can be told apart. The time is taken before the
    // file is read: if the file changes in between, the entry carries the older time and the next
    // call reloads it.
    const std::int64_t time = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    const std::string key = full->string();
    if (auto it = cache.find(key); it != cache.end() && it->second.time == time && it->second.size == size)
        return it->second.tileset;
    const auto data = Files::readFile(*full);
    if (!data) {
        error = "cannot read tileset " + path;
        return nullptr;
    }
    // The pre-parsed form beside the file, when it was made from this very text.
    std::shared_ptr<Tileset> ts;
    if (const auto form = Files::readFile(key + std::string(kPreparsedSuffix))) ts = decodeTileset(*form, path, *data);
    // Reached when there is no pre-parsed file or decodeTileset rejects it, so a stale form costs
    // a parse, not an error.
    if (!ts) ts = parseTilesetText(*data, path, error);
    if (ts) cache[key] = Cached{time, size, ts};
    return ts;
}

namespace {

std::shared_ptr<const FrameSet> makeFrames(const Tileset& ts, const std::shared_ptr<const SheetModule>& m,
                                           std::string& error) {
    if (!ts.sheet.empty()) {
        const std::string module = sheetModuleName(ts.sheet);
        if (!m) {
            error = "no sprite-sheet module " + module;
            return nullptr;
        }
        if (m->getFramesCount() <= 0) {
            error = "sprite-sheet module " + module + " has no frames";
            return nullptr;
        }
        // The sheet path is resolved from the resource root, not from the tileset's folder.
        auto image = resolveReference("", sheetImagePath(ts.sheet));
        if (!image) {
            error = "sheet path " + ts.sheet + " leads outside the resource root";
            return nullptr;
        }
        return FrameSet::fromSheet(*m, *image);
    }
    auto set = std::make_shared<FrameSet>();
    if (ts.isGrid()) {
        // At least one column, and below an image size of at least 1 when none is given, so
        // neither the cell arithmetic nor the texture coordinates divide by zero.
        const int cols = std::max(1, ts.columns);
        const double iw = ts.imageWidth > 0 ? ts.imageWidth : 1, ih = ts.imageHeight > 0 ? ts.imageHeight : 1;
        for (int id = 0; id < ts.tileCount; ++id) {
            FrameSet::Frame f;
            f.image = ts.image;
            // Column is id % cols and row is id / cols. With 4 columns, margin 1, spacing 2 and
            // 16-wide tiles, id 5 is in column 1, so x = 1 + 1 * 18 = 19; in an image 76 wide that
            // gives u0 = 0.25.
            const double x = ts.margin + (id % cols) * (ts.tileWidth + ts.spacing);
            const double y = ts.margin + (id / cols) * (ts.tileHeight + ts.spacing);
            f.u0 = x / iw;
            f.v0 = y / ih;
            f.u1 = (x + ts.tileWidth) / iw;
            f.v1 = (y + ts.tileHeight) / ih;
            if (const Tile* t = ts.tile(id)) f.name = ts.frameName(*t);
            set->frames.push_back(f);
        }
    } else {
        for (const auto& [id, t] : ts.tiles) {
            FrameSet::Frame f;
            f.image = t.image;
            f.name = ts.frameName(t);
            set->frames.push_back(f);
        }
    }
    // If two frames share a name, the lower index keeps it. Unnamed frames can be reached by index
    // only.
    for (std::size_t i = 0; i < set->frames.size(); ++i)
        if (!set->frames[i].name.empty()) set->names.emplace(set->frames[i].name, static_cast<int>(i) + 1);
    return set;
}

}  // namespace

std::shared_ptr<const FrameSet> tilesetFrames(const Tileset& ts, std::string& error) {
    std::shared_ptr<const SheetModule> module = ts.sheet.empty() ? nullptr : findSheetModule(sheetModuleName(ts.sheet));
    // Ownership is compared instead of addresses, so a new module placed where a freed one lay is
    // not taken for it. The expired() test covers the case where both sides are empty: they would
    // compare equal, and a missing module would pass as a match.
    const bool same = ts.sheet.empty() ? true
                                       : !ts.framesModule.owner_before(module) && !module.owner_before(ts.framesModule) &&
                                             !ts.framesModule.expired();
    if (ts.frames && same) return ts.frames;
    // A failure stores nothing, so a sheet module registered later is picked up by the next call.
    auto frames = makeFrames(ts, module, error);
    if (frames) {
        ts.frames = frames;
        ts.framesModule = module;
    }
    return frames;
}

int tileFrameIndex(const Tileset& ts, const FrameSet& frames, const Tile& t) {
    if (!ts.sheet.empty()) return frames.indexOf(ts.frameName(t)).value_or(0);
    auto it = ts.frameOfTile.find(t.id);
    // A grid tile whose id is at or past tileCount has a number but no frame: id 12 with a count
    // of 10 maps to 13, which is past the end, so the result is 0.
    if (it == ts.frameOfTile.end() || it->second > static_cast<int>(frames.frames.size())) return 0;
    return it->second;
}

}  // namespace eng::level
