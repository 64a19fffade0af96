/*
 * Holds the saved values in memory as booleans, numbers and strings, and writes the whole table
 * after each change to a JSON file, a cloud store or both. Loading takes the cloud copy if there
 * is a usable one, else the file, else the defaults; merge then adds default keys that are
 * missing. Entries of other kinds found in a save are set apart in kept_ and written back
 * unchanged, so saving does not lose them.
 */
#include "libs/databox.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/context.h"
#include "base/damaged_file.h"
#include "core/engine.h"

namespace zub {

namespace {

const char* kCloudKey = "databox";

// On tvOS the local file is neither read nor written; the cloud store is the only copy.
bool isTvOS() { return eng::engine().device.platform == "tvOS"; }

/// The kind of a JSON value the table cannot hold, as the console line names it.
const char* unsupportedKind(const nlohmann::json& v) {
    if (v.is_object() && v.size() == 1 && v.contains("$function")) return "function";
    return "table";
}

/// A stored value from JSON; nothing for kinds the table cannot hold.
std::optional<StoreValue> scalarFromJson(const nlohmann::json& v) {
    if (v.is_boolean()) return StoreValue(v.get<bool>());
    if (v.is_number()) return StoreValue(v.get<double>());
    if (v.is_string()) return StoreValue(v.get<std::string>());
    return std::nullopt;
}

nlohmann::json scalarToJson(const StoreValue& v) {
    // 41.0 is written as 41, while 41.5 stays a fraction. The limit lies just under 2^53, about
    // 9.007e15, up to which a double holds every whole number exactly, and it keeps the cast
    // within 64 bits.
    if (const double* d = std::get_if<double>(&v)) {
        // Whole numbers are written as JSON integers ("M1": 0, not 0.0).
        if (std::trunc(*d) == *d && std::fabs(*d) < 9.0e15) return static_cast<std::int64_t>(*d);
        return *d;
    }
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    return nullptr;
}

/// Drops the entries of a default table that the store cannot hold, printing one console
/// line for each that has a value of another kind. JSON keys are always strings; the
/// members of anything but an object have no string keys and are dropped silently.
std::map<std::string, StoreValue> sanitise(const nlohmann::json& defaults) {
    std::map<std::string, StoreValue> out;
    if (!defaults.is_object()) return out;
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (it->is_null()) continue;  // an absent entry
        if (auto v = scalarFromJson(*it)) {
            out.emplace(it.key(), std::move(*v));
            continue;
        }
        eng::print(std::string("databox: Values of type \"") + unsupportedKind(*it) + "\" are not supported.");
    }
    return out;
}

}  // namespace

std::filesystem::path Databox::savePath() { return eng::engine().files.documentsDir / "databox.json"; }

std::shared_ptr<CloudStore> Databox::cloud() {
    // This test comes first, so a store set in cloudStore is not used on a platform without cloud
    // storage.
    if (!platformHasCloudStore(eng::engine().device.platform)) return nullptr;
    if (cloudStore) return cloudStore;
    // A new file-backed store is made on each call. Its writer captures this object, so the store
    // must not outlive it.
    return std::make_shared<FileCloudStore>(
        FileCloudStore::pathFor(eng::engine().files.documentsDir),
        [this](const std::filesystem::path& p, const std::string& data) { return writeFile(p, data); });
}

void Databox::call(const nlohmann::json& defaults) {
    // Null keeps the defaults of an earlier call; any other value that is not an object replaces
    // them with an empty table.
    if (!defaults.is_null()) defaults_ = sanitise(defaults);
    call();
}

void Databox::call() {
    // Loading must come first: merge fills only the gaps, so saved values win over defaults.
    load();
    merge();
}

void Databox::adopt(const nlohmann::json& object) {
    table_.clear();
    kept_.clear();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A null counts as absent, which lets merge put the default in its place.
        if (it->is_null()) continue;
        if (auto v = scalarFromJson(*it))
            table_.emplace(it.key(), std::move(*v));
        else
            kept_.emplace(it.key(), *it);
    }
}

void Databox::load() {
    auto startFromDefaults = [this](bool andSave) {
        table_ = defaults_;
        kept_.clear();
        if (andSave) save();
    };
    if (auto store = cloud()) {
        // A usable cloud copy wins outright: the local file is not read or compared with it.
        if (std::optional<nlohmann::json> value = store->fetch(kCloudKey)) {
            if (value->is_object()) {
                adopt(*value);
                return;
            }
            eng::diag("databox: the cloud copy is not a table; it is ignored");
        }
    }
    if (isTvOS()) {
        startFromDefaults(true);
        return;
    }
    checkDocumentsFolder();
    eng::Files::removeStaleTemporaries(savePath());
    // Only the file-backed store leaves temporaries at this path; a store set from outside does
    // not use it.
    if (platformHasCloudStore(eng::engine().device.platform) && !cloudStore)
        eng::Files::removeStaleTemporaries(FileCloudStore::pathFor(eng::engine().files.documentsDir));
    JsonFileRead read = readJsonObjectFile(savePath());
    if (read.object) {
        adopt(*read.object);
        return;
    }
    // A damaged file is kept aside before anything is written over it; when it cannot be
    // moved, the defaults stay in memory and the file is left as it is for now.
    const bool free = !read.exists || moveDamagedAside(savePath()).has_value();
    startFromDefaults(free);
}

void Databox::merge() {
    bool added = false;
    for (const auto& [key, value] : defaults_) {
        // This also finds keys in kept_, so a default does not displace a saved value of an
        // unsupported kind.
        if (has(key)) continue;
        table_.emplace(key, value);
        added = true;
    }
    // After a start from defaults nothing is added, so a damaged file that could not be moved is
    // not overwritten here.
    if (added) save();
}

void Databox::save() {
    const nlohmann::json whole = tableJson();
    if (auto store = cloud()) store->set(kCloudKey, whole);
    if (!isTvOS()) {
        // Cleared so that a failure message cannot quote an error left by an earlier call.
        errno = 0;
        noteSave(writeFile(savePath(), whole.dump()));
    }
}

namespace {
std::string reason() { return errno ? std::string(" (") + std::strerror(errno) + ")" : std::string(); }
}  // namespace

void Databox::noteSave(bool ok) {
    if (ok) {
        saveFailing_ = false;
        return;
    }
    // A run of failed saves gives one message; the next success arms it again.
    if (saveFailing_) return;
    saveFailing_ = true;
    eng::diag("databox: cannot write \"" + savePath().string() + "\"" + reason() +
              "; the progress of this run is not being saved");
}

void Databox::checkDocumentsFolder() {
    const std::filesystem::path dir = savePath().parent_path();
    if (::access(dir.c_str(), W_OK | X_OK) == 0) return;
    // Read at once, because the file system calls below may change errno.
    std::string why = reason();
    std::error_code ec;
    // A plain file in the folder's place would otherwise be reported as a permission error.
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) why = " (it is not a folder)";
    // Set here so that the failing saves that follow do not print a second message.
    saveFailing_ = true;
    eng::diag("databox: the documents folder \"" + dir.string() + "\" cannot be written" + why +
              "; the progress of this run will not be saved");
}

nlohmann::json Databox::tableJson() const {
    nlohmann::json out = nlohmann::json::object();
    // A key is in only one of the two maps: adopt and merge place it once, and set removes it from
    // kept_.
    for (const auto& [key, value] : kept_) out[key] = value;
    for (const auto& [key, value] : table_) out[key] = scalarToJson(value);
    return out;
}

StoreValue Databox::get(const std::string& key) const {
    auto it = table_.find(key);
    // A key held in kept_ reads as empty here, although has reports it as present.
    return it == table_.end() ? StoreValue() : it->second;
}

bool Databox::has(const std::string& key) const { return table_.count(key) > 0 || kept_.count(key) > 0; }

bool Databox::getBool(const std::string& key, bool fallback) const {
    auto it = table_.find(key);
    if (it == table_.end()) return fallback;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return fallback;
}

std::optional<double> Databox::number(const std::string& key) const {
    auto it = table_.find(key);
    if (it == table_.end()) return std::nullopt;
    // Nothing is converted: the string "41" gives no number.
    if (const double* d = std::get_if<double>(&it->second)) return *d;
    return std::nullopt;
}

double Databox::getNumber(const std::string& key, double fallback) const { return number(key).value_or(fallback); }

std::optional<std::string> Databox::getString(const std::string& key) const {
    auto it = table_.find(key);
    if (it == table_.end()) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

void Databox::set(const std::string& key, StoreValue value) {
    if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d)) {
        // JSON has no infinity or NaN: writing one would put null in the file and lose the key.
        eng::diag("databox: \"" + key + "\" was not assigned: the save file cannot hold a non-finite number");
        return;
    }
    // The new value takes over from an entry of an unsupported kind under the same key.
    kept_.erase(key);
    if (std::holds_alternative<std::monostate>(value))
        table_.erase(key);
    else
        table_[key] = std::move(value);
    // Each assignment writes the whole table, even when the value is unchanged.
    save();
}

Databox& databox() { return shared<Databox>(); }

nlohmann::json storeDefaults() {
    // The record "M1" with 0 makes the first level open in a new store.
    return {
        {"isSoundOn", true},   {"isMusicOn", true}, {"isIntroShown", false}, {"isHelpShown", false},
        {"isResume", false},   {"overscanValue", 0}, {"bestScore", 0},        {"M1", 0},
    };
}

}  // namespace zub
