// options: the game's command line. Game options: --documents DIR, --overscan N, --level
// CODE, --autoplay [CHAPTER], --help; everything else is handed to the back end (--headless, --platform, ...).
// Also where the run finds its folders: the assets next to the executable (or ZUB_ASSETS,
// or the source tree's), the documents folder from --documents, ZUB_DOCUMENTS or the
// user's data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "sdl/run_options.h"

namespace zub {

struct GameOptions {
    /// --documents DIR; empty: ZUB_DOCUMENTS, else the user's data folder.
    std::filesystem::path documents;
    /// --overscan N and --level CODE.
    StartupOptions startup;
    bool help = false;
    /// --autoplay [CHAPTER | all]: the game plays these chapters by itself from a new save
    /// (app/autoplay.h, linked into the executable and the tests, not the game library);
    /// chapter "M" when none is named.
    bool autoplay = false;
    std::vector<std::string> autoplayChapters = {"M"};
    eng::sdl::RunOptions run;
};

/// The chapters an `--autoplay` value names: a chapter code, or "all" for every chapter in
/// the game's order; nothing for anything else.
std::optional<std::vector<std::string>> autoplayChapters(const std::string& value);

/// Reads the arguments after the program name. False, with `error` set, on a bad option.
bool parseOptions(const std::vector<std::string>& args, GameOptions& out, std::string& error);

/// The text of --help.
std::string helpText();

/// The folder of the shipped assets: $ZUB_ASSETS, else "assets" next to the executable
/// (or in "../share/zub" from it), else the source tree's.
std::filesystem::path findAssets(const std::filesystem::path& executableDir);

/// The documents folder: --documents, else $ZUB_DOCUMENTS, else the user's data folder.
std::filesystem::path documentsFolder(const GameOptions& options);

}  // namespace zub
