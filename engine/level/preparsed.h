// Pre-parsed documents: a tileset, or the frame data of a sprite sheet, kept beside its JSON
// file in a compact binary form ("Published/MysticForest.tsj" -> "Published/MysticForest.tsj.pre"),
// so that the first level of a run is built without decoding those JSON texts, which are
// most of what a cold first load reads. A form records the resource path it was made for
// and the size and a hash of the JSON text it was made from: once the JSON has changed (a
// designer's save in Tiled, a new sheet from the art pipeline) the form no longer matches
// and the JSON is read as before. tools/zub-preparse writes the forms; a test keeps the
// shipped ones current. Internal to the level runtime.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "level/sheet.h"
#include "level/tileset.h"

namespace eng::level {

/// Appended to a JSON file's name to name its pre-parsed form.
inline constexpr std::string_view kPreparsedSuffix = ".pre";

/// The hash a form records of its JSON text (not for hostile input: it tells an edited
/// file from the one the form was made from).
std::uint64_t textHash(std::string_view text);

/// The form of a tileset parsed from `jsonText` (its `path` is the one recorded).
std::string encodeTileset(const Tileset& ts, std::string_view jsonText);
/// The tileset a form holds, or null when the form is not one made for `path` from
/// exactly `jsonText` (or is damaged).
std::shared_ptr<Tileset> decodeTileset(std::string_view form, const std::string& path, std::string_view jsonText);

std::string encodeSheetTables(const SheetTables& tables, const std::string& path, std::string_view jsonText);
/// False when the form is not one made for `path` from exactly `jsonText`; `out` is then
/// left unspecified.
bool decodeSheetTables(std::string_view form, const std::string& path, std::string_view jsonText, SheetTables& out);

}  // namespace eng::level
