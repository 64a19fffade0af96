// databox: the game's one persistent key-value table. Every assignment is written through
// at once to "databox.json" in the documents folder (and to the cloud copy under "databox"
// on Apple platforms). Values are numbers, strings or booleans; assigning nothing removes
// a key. Calling it with a default table loads the save (or cloud copy), adds the missing
// defaults and saves when anything was added.
//
// Saves are crash-safe: the whole table goes to a temporary file that is synced and then
// renamed over "databox.json", so the file always holds either the old or the new table.
// A save file that does not decode to a JSON object (or is not a regular file, or is far
// larger or more deeply nested than any save) is moved aside ("databox.json.damaged") and
// the store starts from the defaults; temporary files left by saves that were cut short
// are removed when the store loads. On "tvOS" there is no file, only the cloud copy.
//
// A save that cannot be written loses the player's progress: that is said in one line on
// standard error when it first happens (or at start, when the documents folder cannot be
// written), and again only after a later save has worked; the game goes on.
//
// Defaults are given as JSON. Kinds the file cannot hold are refused with the console line:
// arrays and objects are of kind "table"; an object whose only member is "$function"
// (`{"$function": true}`) stands for an operation, of kind "function". A null member is an
// absent entry and is dropped without a message, as are the members of a non-object.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "base/cloud_store.h"
#include "core/files.h"

namespace zub {

/// A stored value; std::monostate is "nothing" (the key is absent).
using StoreValue = std::variant<std::monostate, double, std::string, bool>;

class Databox {
public:
    /// Installs `defaults` (a JSON object) as the default table after sanitising it, then
    /// loads and merges. Entries that are not numbers, strings or booleans are dropped with
    /// the line "databox: Values of type "..." are not supported.".
    void call(const nlohmann::json& defaults);
    /// Loads and merges with the default table installed before.
    void call();

    StoreValue get(const std::string& key) const;
    bool has(const std::string& key) const;
    /// Convenience readers: the value when it has that type, else `fallback`.
    bool getBool(const std::string& key, bool fallback = false) const;
    double getNumber(const std::string& key, double fallback = 0) const;
    std::optional<double> number(const std::string& key) const;
    std::optional<std::string> getString(const std::string& key) const;

    /// Stores a value and saves at once; std::monostate removes the key.
    void set(const std::string& key, StoreValue value);
    void set(const std::string& key, double value) { set(key, StoreValue(value)); }
    void set(const std::string& key, int value) { set(key, StoreValue(static_cast<double>(value))); }
    void set(const std::string& key, bool value) { set(key, StoreValue(value)); }
    void set(const std::string& key, const char* value) { set(key, StoreValue(std::string(value))); }
    void set(const std::string& key, const std::string& value) { set(key, StoreValue(value)); }
    void remove(const std::string& key) { set(key, StoreValue()); }

    /// The whole table (for run reports and tests).
    const std::map<std::string, StoreValue>& table() const { return table_; }
    nlohmann::json tableJson() const;
    /// The default table installed by the last call with a table (after sanitising).
    const std::map<std::string, StoreValue>& defaults() const { return defaults_; }

    /// The file layer every save goes through (tests wrap it to count or fail writes).
    FileWriter writeFile = eng::Files::writeFileAtomic;
    /// The platform's cloud store. When empty, the file stand-in beside the documents
    /// folder serves on the platforms that have a cloud copy.
    std::shared_ptr<CloudStore> cloudStore;

    /// "databox.json" in the documents folder.
    static std::filesystem::path savePath();

private:
    void load();
    void merge();
    void save();
    /// Says once, on standard error, that saves are failing; a success re-arms it.
    void noteSave(bool ok);
    /// At load: a documents folder that cannot be written is reported at once.
    void checkDocumentsFolder();
    /// Makes the table from a decoded JSON object (file or cloud copy).
    void adopt(const nlohmann::json& object);
    /// The cloud store of this platform, or nothing.
    std::shared_ptr<CloudStore> cloud();

    std::map<std::string, StoreValue> table_;
    std::map<std::string, StoreValue> defaults_;
    /// Members of the file that the table cannot hold (lists, records): kept unchanged
    /// and written back with the rest, so nothing the file held is lost.
    std::map<std::string, nlohmann::json> kept_;
    /// The failure of saving has been reported and no save has worked since.
    bool saveFailing_ = false;
    friend class DataboxAccess;
};

Databox& databox();

/// The game's default table, given to the store at start-up.
nlohmann::json storeDefaults();

}  // namespace zub
