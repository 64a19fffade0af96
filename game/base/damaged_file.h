// damaged_file: reading the game's own JSON files (the save and the cloud stand-in) and
// keeping a damaged one aside instead of overwriting it, so nothing the player had is
// destroyed when a file cannot be decoded.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zub {

/// The largest save (or cloud stand-in) that is read: a real one holds about a hundred
/// short entries, a few kilobytes.
constexpr std::size_t kMaxGameFileBytes = 1u << 20;
/// How deep its values may nest; the game writes none nested at all.
constexpr int kMaxGameFileDepth = 32;

/// What reading a JSON-object file found. A file that is too large, too deeply nested,
/// not a regular file or not readable exists but holds no object (it is damaged).
struct JsonFileRead {
    bool exists = false;                  ///< the file could be opened
    std::optional<nlohmann::json> object; ///< its content, when it decodes to a JSON object
};
JsonFileRead readJsonObjectFile(const std::filesystem::path& file);

/// Moves a damaged file aside to "<name>.damaged" (or "<name>.damaged.2", ... when earlier
/// ones exist, so none is overwritten) and says so in one line on standard error. Returns
/// the new path, or nothing when it could not be moved (also said on standard error).
std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file);

}  // namespace zub
