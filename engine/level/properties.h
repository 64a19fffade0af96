// Tiled custom properties as the level runtime reads them, and the small value parsers
// the loader shares (tag lists, colours). Internal to the level runtime.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "level/node.h"

namespace eng::level {

using Properties = std::map<std::string, Property>;

/// Reads a Tiled "properties" array ([{name, type, value}]). Class-typed values, which
/// have no single value, are left out.
Properties parseProperties(const nlohmann::json& array);
/// `over` wins over `base`.
Properties merged(const Properties& base, const Properties& over);

std::optional<double> number(const Properties& p, const std::string& key);
std::optional<std::string> text(const Properties& p, const std::string& key);
std::optional<bool> flag(const Properties& p, const std::string& key);

/// "JUMP, ORB" -> {"JUMP", "ORB"}: split at commas, spaces trimmed, empty items dropped.
std::vector<std::string> splitList(const std::string& list);
/// "#rrggbb" or "#aarrggbb" (Tiled's colour form).
std::optional<Color> parseColor(const std::string& text);

}  // namespace eng::level
