// document_limits: the most a level document (and each tileset and template it uses) may
// hold. A document past these limits is refused before anything is built from it, so
// that the checker and the game agree on it and neither the builder nor the physics world
// meets values it cannot handle: a file far larger than any level, nesting deeper than a
// level needs (group layers inside group layers), more objects than a screen can show, or
// a number outside the range of a level's coordinates.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/json_text.h"

namespace eng::level {

/// 16 MB of text, nested at most 64 deep (about 28 group layers inside one another).
inline constexpr JsonLimits kDocumentText{16u << 20, 64};
/// Objects in all the object layers of one document.
inline constexpr std::size_t kMaxObjects = 20000;
/// Every number but a tile's gid (which carries the flip bits) lies within +-1e6.
inline constexpr double kMaxNumber = 1e6;

/// The first limit the decoded document breaks, said for the problem list, or nothing.
std::optional<std::string> checkDocumentLimits(const nlohmann::json& document);

}  // namespace eng::level
