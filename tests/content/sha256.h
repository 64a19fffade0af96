// SHA-256 of a byte string or a file, as lowercase hex: the content tests use
// it to compare baked files and their sources with the bake manifests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

/// SHA-256 of `bytes`, 64 lowercase hex digits.
std::string sha256Hex(std::string_view bytes);

/// SHA-256 of a whole file, or nothing when it cannot be read.
std::optional<std::string> sha256File(const std::filesystem::path& path);

}  // namespace content
