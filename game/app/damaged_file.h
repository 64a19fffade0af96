// damaged_file: reading the game's own JSON files (the save and the cloud stand-in) and
// keeping a damaged one aside instead of overwriting it, so nothing the player had is
// destroyed when a file cannot be decoded.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zub {

/// What reading a JSON-object file found.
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
