// Paths inside level documents: a reference is relative to the document that holds it
// and must stay below the resource root. Internal to the level runtime.
#pragma once

#include <optional>
#include <string>

namespace eng::level {

/// The resource-relative path of `reference` as written in the document at
/// `documentPath` (itself resource-relative), normalized ("levels/../Published/X.tsj" ->
/// "Published/X.tsj"). Nothing when the reference is absolute, empty, or leads outside
/// the resource root.
std::optional<std::string> resolveReference(const std::string& documentPath, const std::string& reference);

}  // namespace eng::level
