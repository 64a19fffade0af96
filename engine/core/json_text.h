// json_text: decoding JSON that comes from files the game does not control (the save,
// level documents, tilesets). The text is refused before it is decoded when it is larger
// or nested deeper than the caller allows, so that a hostile file cannot exhaust memory
// or the stack of the decoder and of everything that later walks the value. Error texts
// may quote the file's own bytes: print them through printableBytes (core/console.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

struct JsonLimits {
    std::size_t maxBytes = 16u << 20;
    /// Arrays and objects inside one another; the outermost value is depth 1.
    int maxDepth = 64;
};

/// The deepest nesting of arrays and objects in `text` (strings skipped), scanning no
/// further once `stopAbove` is exceeded.
int jsonNestingDepth(std::string_view text, int stopAbove);

/// Decodes `text`; nothing, with `error` set, when it breaks a limit or is not JSON.
std::optional<nlohmann::json> parseJsonText(std::string_view text, const JsonLimits& limits, std::string& error);

}  // namespace eng
