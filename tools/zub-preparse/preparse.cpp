/*
 * Builds the pre-parsed forms in memory and finds the form files that nothing accounts for;
 * writing and deleting are left to the caller. Tilesets are handled first because only they tell
 * which sheets need a form. The resulting list is then the reference against which files on disk
 * are judged to be orphans.
 */
#include "preparse.h"

#include <algorithm>
#include <set>

#include "core/files.h"
#include "level/preparsed.h"
#include "level/sheet.h"
#include "level/tileset.h"

namespace fs = std::filesystem;

namespace zubpreparse {

namespace {

// Sorted because directory iteration has no defined order, and errors should come out in the same
// order each time.
std::vector<fs::path> filesWithExtension(const fs::path& root, const std::string& extension) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(root, ec))
        if (e.is_regular_file() && e.path().extension() == extension) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

fs::path formPath(const fs::path& file) { return file.string() + std::string(eng::level::kPreparsedSuffix); }

}  // namespace

std::vector<Form> formsFor(const fs::path& root, std::vector<std::string>& errors) {
    std::vector<Form> forms;
    // A set, so a sheet shared by several tilesets gets one form.
    std::set<std::string> sheets;
    for (const fs::path& file : filesWithExtension(root, ".tsj")) {
        const std::string rel = file.lexically_relative(root).generic_string();
        const auto text = eng::Files::readFile(file);
        std::string error;
        // An unreadable file and a failed parse both leave ts null; whether text is set decides
        // which message is reported.
        auto ts = text ? eng::level::parseTilesetText(*text, rel, error) : nullptr;
        if (!ts) {
            errors.push_back(text ? error : "cannot read " + rel);
            continue;
        }
        forms.push_back({formPath(file), eng::level::encodeTileset(*ts, *text)});
        if (!ts->sheet.empty()) sheets.insert(ts->sheet + ".json");
    }
    for (const std::string& rel : sheets) {
        const fs::path file = root / rel;
        const auto text = eng::Files::readFile(file);
        if (!text) {
            errors.push_back("cannot read " + rel);
            continue;
        }
        eng::level::SheetTables tables;
        // An empty string from the parser means success.
        if (std::string error = eng::level::parseSheetText(*text, rel, tables); !error.empty()) {
            errors.push_back(error);
            continue;
        }
        forms.push_back({formPath(file), eng::level::encodeSheetTables(tables, rel, *text)});
    }
    // Tileset and sheet forms were added in two passes, so path order has to be restored over
    // both.
    std::sort(forms.begin(), forms.end(), [](const Form& a, const Form& b) { return a.file < b.file; });
    return forms;
}

std::vector<fs::path> orphanForms(const fs::path& root, const std::vector<Form>& forms) {
    std::vector<fs::path> orphans;
    // Paths are compared as spelled, so pass the same root as to formsFor: "assets" and "./assets"
    // would not match.
    for (const fs::path& file : filesWithExtension(root, std::string(eng::level::kPreparsedSuffix)))
        if (std::none_of(forms.begin(), forms.end(), [&](const Form& f) { return f.file == file; }))
            orphans.push_back(file);
    return orphans;
}

}  // namespace zubpreparse
