// databox: the game's one persistent key-value table. Every assignment is written through
// at once to "databox.json" in the documents folder (and to the cloud copy under "databox"
// on Apple platforms). Values are numbers, strings or booleans; assigning nothing removes
// a key. Calling it with a default table loads the save (or cloud copy), adds the missing
// defaults and saves when anything was added.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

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

private:
    std::map<std::string, StoreValue> table_;
    std::map<std::string, StoreValue> defaults_;
    friend class DataboxAccess;
};

Databox& databox();

}  // namespace zub
