/*
 * Finds sheet modules by name through a process-wide registry of factories, and supplies one kind
 * of module that is backed by a JSON file. Building a JsonSheetModule looks in a shared cache
 * first. On a miss it reads the JSON text, then tries the binary form beside it, and parses the
 * text only if that form does not match. Modules for the same file share one immutable data block,
 * and errors are kept in that block rather than thrown.
 */
#include "level/sheet.h"

#include <nlohmann/json.hpp>

#include "core/engine.h"
#include "level/preparsed.h"

namespace eng::level {

namespace {

// A function-local static is built on first use, so registering from another file's static
// initialiser works whatever the order of initialisation.
std::map<std::string, SheetModuleFactory>& registry() {
    static std::map<std::string, SheetModuleFactory> r;
    return r;
}

}  // namespace

void registerSheetModule(const std::string& moduleName, SheetModuleFactory factory) {
    registry()[moduleName] = std::move(factory);
}

std::shared_ptr<const SheetModule> findSheetModule(const std::string& moduleName) {
    auto it = registry().find(moduleName);
    if (it == registry().end() || !it->second) return nullptr;
    // The factory runs on each lookup, so whether callers share a module is up to the factory.
    return it->second();
}

namespace {
/// The path without a file extension in its last component.
std::string stem(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "a.b/c" has no extension and is returned
    // whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0) return path;
    return path.substr(0, dot);
}
}  // namespace

std::string sheetModuleName(const std::string& sheetPath) {
    std::string s = stem(sheetPath);
    for (char& c : s)
        if (c == '/') c = '.';
    return s;
}

std::string sheetImagePath(const std::string& sheetPath) {
    return stem(sheetPath) == sheetPath ? sheetPath + ".png" : sheetPath;
}

// ---- JsonSheetModule --------------------------------------------------------------------

struct JsonSheetModule::Data {
    // Meaningful only while error is empty.
    SheetTables tables;
    std::string error;
};

std::string parseSheetText(std::string_view text, const std::string& path, SheetTables& out) {
    std::string error;
    out = {};
    try {
        const auto j = nlohmann::json::parse(text);
        out.sheet.sheetContentWidth = j.at("sheetContentWidth").get<double>();
        out.sheet.sheetContentHeight = j.at("sheetContentHeight").get<double>();
        int index = 0;
        for (const auto& f : j.at("frames")) {
            SheetFrame fr;
            fr.x = f.at("x").get<double>();
            fr.y = f.at("y").get<double>();
            fr.width = f.at("width").get<double>();
            fr.height = f.at("height").get<double>();
            fr.sourceX = f.value("sourceX", 0.0);
            fr.sourceY = f.value("sourceY", 0.0);
            fr.sourceWidth = f.value("sourceWidth", fr.width);
            fr.sourceHeight = f.value("sourceHeight", fr.height);
            out.sheet.frames.push_back(fr);
            // Raised before the name is stored, so the first frame gets index 1 although it sits
            // at position 0 in the vector.
            ++index;
            const std::string name = f.at("name").get<std::string>();
            if (!out.names.emplace(name, index).second) {
                error = path + ": frame name \"" + name + "\" appears twice";
                break;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = path + ": malformed frame data (" + e.what() + ")";
    }
    // A failure part way through would otherwise leave the frames read so far in place.
    if (!error.empty()) out = {};
    return error;
}

namespace {

std::shared_ptr<const JsonSheetModule::Data> readSheetData(const std::string& path) {
    auto d = std::make_shared<JsonSheetModule::Data>();
    const auto full = engine().files.resolveResource(path);
    // The JSON text is needed even when a binary form exists, because the form is checked against
    // it.
    const auto text = full ? Files::readFile(*full) : std::nullopt;
    if (!text) {
        d->error = "cannot read " + path;
        return d;
    }
    // The pre-parsed form beside the file, when it was made from this very text.
    if (const auto form = Files::readFile(full->string() + std::string(kPreparsedSuffix)))
        if (decodeSheetTables(*form, path, *text, d->tables)) return d;
    // A rejected form may have left partial tables behind; parseSheetText empties them before it
    // starts.
    d->error = parseSheetText(*text, path, d->tables);
    return d;
}

}  // namespace

JsonSheetModule::JsonSheetModule(std::string dataPath) {
    // Parsed once per file; the key includes the resource root so that engines with
    // different roots (tests) never share data.
    static std::map<std::string, std::shared_ptr<const Data>> cache;
    const std::string key = engine().files.resourceRoot.string() + '\n' + dataPath;
    auto it = cache.find(key);
    if (it == cache.end()) {
        auto d = readSheetData(dataPath);
        if (!d->error.empty()) {
            data_ = d;  // not cached: a later call may find the file fixed
            return;
        }
        it = cache.emplace(key, std::move(d)).first;
    }
    // data_ is set on both ways out of the constructor, so the accessors use it without a null
    // check. Once cached, the data stays for the life of the process, and later edits to the file
    // are not seen.
    data_ = it->second;
}

bool JsonSheetModule::ok() const { return data_->error.empty(); }
const std::string& JsonSheetModule::error() const { return data_->error; }
SpriteSheetData JsonSheetModule::getSpriteSheetData() const { return data_->tables.sheet; }
std::map<std::string, int> JsonSheetModule::getFrameNamesMap() const { return data_->tables.names; }
int JsonSheetModule::getFramesCount() const { return static_cast<int>(data_->tables.sheet.frames.size()); }

std::optional<int> JsonSheetModule::getFrameForName(const std::string& name) const {
    auto it = data_->tables.names.find(name);
    if (it == data_->tables.names.end()) return std::nullopt;
    return it->second;
}

}  // namespace eng::level
