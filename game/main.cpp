// The zub executable: reads the command line, picks the assets and documents folders, and
// hands over to runGame (app/run_game.h), which runs the start-up sequence before the
// first frame and the game until the run ends.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/autoplay.h"
#include "app/options.h"
#include "app/run_game.h"
#include "config.h"
#include "core/console.h"
#include "core/temporary_folder.h"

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

    zub::GameRun run;
    run.assets = zub::findAssets(executableDir(argv[0]));
    if (const auto& level = options.startup.level) {
        const std::string document = "levels/" + level->text() + ".json";
        std::error_code missing;
        if (!std::filesystem::is_regular_file(run.assets / document, missing)) {
            eng::diag("zub: --level " + level->text() + ": there is no level " + document + " in " +
                      run.assets.string());
            return 2;
        }
    }
    run.documents = zub::documentsFolder(options);
    // The autoplay plays as a new player, so it keeps its save in a folder of its own and
    // never touches the player's.
    std::optional<eng::TemporaryFolder> autoplayFolder;
    if (options.autoplay) run.documents = autoplayFolder.emplace("zub-autoplay").path();
    // A folder that cannot be made (or written) is reported by the store when it loads.
    std::error_code ec;
    std::filesystem::create_directories(run.documents, ec);

    run.openAudioDevice = true;
    run.run = options.run;
    run.run.title = "Zub";
    for (const auto& s : zub::config::kImageSuffixes) run.run.imageSuffixes.push_back({s.suffix, s.minScale});
    run.startup = options.startup;
    if (options.autoplay)
        run.afterStartup = [chapters = options.autoplayChapters] {
            zub::startAutoplay({.chapters = chapters, .onFinished = [](int status) { eng::sdl::requestQuit(status); }});
        };
    return zub::runGame(run);
}
