// The zub executable: reads the command line, makes the engine (assets, documents folder)
// and the game's context, and hands over to the SDL back end, which runs the start-up
// sequence before the first frame and the game until the run ends.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/autoplay.h"
#include "app/context.h"
#include "app/options.h"
#include "app/startup.h"
#include "audio/player.h"
#include "config.h"
#include "core/engine.h"
#include "core/temporary_folder.h"
#include "libs/databox.h"
#include "sdl/runner.h"

namespace {

std::filesystem::path executableDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    zub::GameOptions options;
    std::string error;
    if (!zub::parseOptions(args, options, error)) {
        eng::diag("zub: " + error + " (see --help)");
        return 2;
    }
    if (options.help) {
        std::fputs(zub::helpText().c_str(), stdout);
        return 0;
    }

    eng::EngineConfig config;
    config.resourceRoot = zub::findAssets(executableDir(argv[0]));
    if (const auto& level = options.startup.level) {
        const std::string document = "levels/" + level->chapter + std::to_string(level->level) + ".json";
        std::error_code missing;
        if (!std::filesystem::is_regular_file(config.resourceRoot / document, missing)) {
            eng::diag("zub: --level " + level->chapter + std::to_string(level->level) + ": there is no level " +
                      document + " in " + config.resourceRoot.string());
            return 2;
        }
    }
    config.documentsDir = zub::documentsFolder(options);
    // The autoplay plays as a new player, so it keeps its save in a folder of its own and
    // never touches the player's.
    std::optional<eng::TemporaryFolder> autoplayFolder;
    if (options.autoplay) config.documentsDir = autoplayFolder.emplace("zub-autoplay").path();
    // A folder that cannot be made (or written) is reported by the store when it loads.
    std::error_code ec;
    std::filesystem::create_directories(config.documentsDir, ec);

    eng::Engine engine(config);
    // The audio player outlives the context that uses it; it opens its device once the
    // run has chosen the audio driver (the dummy one when headless).
    std::optional<eng::audio::Player> audio;
    zub::Context context;

    eng::sdl::RunOptions run = options.run;
    run.title = "Zub";
    for (const auto& s : zub::config::kImageSuffixes) run.imageSuffixes.push_back({s.suffix, s.minScale});
    const zub::StartupOptions startup = options.startup;
    eng::sdl::RunHooks hooks;
    hooks.startup = [startup, &audio, autoplay = options.autoplay, chapters = options.autoplayChapters] {
        audio.emplace(eng::audio::PlayerConfig{.openDevice = true});
        zub::startup(startup);
        if (autoplay)
            zub::startAutoplay({.chapters = chapters, .onFinished = [](int status) { eng::sdl::requestQuit(status); }});
    };
    hooks.reportExtras = [] { return nlohmann::json{{"store", zub::databox().tableJson()}}; };
    return eng::sdl::run(run, hooks);
}
