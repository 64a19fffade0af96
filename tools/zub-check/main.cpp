// zub-check: validates level and room documents against the game's contract and checks
// every reference they make (tilesets, templates, pictures, sheet frames) by itself, since
// Tiled's own tools stay silent on a missing picture. Prints one line per problem, naming
// the file and the node, and exits with 1 when there is any.
//
//   zub-check [--root DIR] [--sheet PATH]... FILE_OR_FOLDER...
//
// Paths are files or folders of *.json documents. The resource root defaults to the
// folder holding each document's "levels" folder. --sheet registers frame data
// "PATH.json" as the sheet module of PATH, beside the game's own sheets.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Published/sheet_modules.h"
#include "contract.h"
#include "core/engine.h"
#include "level/level.h"
#include "level/sheet.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::cerr << "usage: zub-check [--root DIR] [--sheet PATH]... FILE_OR_FOLDER...\n";
    return 2;
}

/// The resource root of a document: the folder above its "levels" folder.
std::optional<fs::path> rootOf(const fs::path& file) {
    for (fs::path p = file.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (p.filename() == "levels") return p.parent_path();
    return std::nullopt;
}

/// The document's path relative to the root, when it lies inside it.
std::optional<std::string> relativeTo(const fs::path& root, const fs::path& file) {
    const fs::path rel = fs::weakly_canonical(file).lexically_relative(fs::weakly_canonical(root));
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return rel.generic_string();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<fs::path> root;
    std::vector<std::string> sheets;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--root" || a == "--sheet") {
            if (i + 1 >= argc) return usage();
            if (a == "--root") root = argv[++i];
            else sheets.push_back(argv[++i]);
        } else if (a == "-h" || a == "--help" || (!a.empty() && a[0] == '-')) {
            return usage();
        } else if (fs::is_directory(a)) {
            std::vector<fs::path> found;
            for (const auto& e : fs::directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".json") found.push_back(e.path());
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) return usage();

    int problems = 0;
    for (const fs::path& file : files) {
        const auto docRoot = root ? root : rootOf(file);
        const auto rel = docRoot ? relativeTo(*docRoot, file) : std::nullopt;
        if (!rel) {
            std::cout << file.generic_string() << ": not inside a resource root (use --root)\n";
            ++problems;
            continue;
        }
        eng::EngineConfig config;
        config.resourceRoot = *docRoot;
        config.echoConsole = false;
        eng::Engine engine(config);
        zub::Published::registerSheetModules();
        for (const std::string& s : sheets) {
            auto module = std::make_shared<const eng::level::JsonSheetModule>(s + ".json");
            eng::level::registerSheetModule(eng::level::sheetModuleName(s), [module] { return module; });
        }

        std::vector<eng::level::Problem> found;
        eng::level::LoadOptions options;
        options.checkAll = true;
        auto result = eng::level::load(*rel, options);
        found = result.problems;
        zubcheck::DocumentKind kind;
        if (!zubcheck::classify(file.filename().string(), kind))
            found.push_back({*rel, "", "the name is not a level or room name (such as M7.json or M7-2.json)"});
        else if (result.root)
            for (auto& p : zubcheck::checkContract(*result.root, kind)) found.push_back(p);
        for (const auto& p : found) std::cout << p.line() << '\n';
        problems += static_cast<int>(found.size());
    }
    if (problems > 0) {
        std::cerr << "zub-check: " << problems << (problems == 1 ? " problem" : " problems") << " in "
                  << files.size() << (files.size() == 1 ? " document\n" : " documents\n");
        return 1;
    }
    return 0;
}
