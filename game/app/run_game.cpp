#include "app/run_game.h"

#include <fstream>
#include <optional>

#include "app/context.h"
#include "audio/player.h"
#include "classes/help.h"
#include "core/engine.h"
#include "libs/chapters.h"
#include "libs/databox.h"

namespace zub {

int runGame(const GameRun& r) {
    eng::EngineConfig config;
    config.resourceRoot = r.assets;
    config.documentsDir = r.documents;
    config.echoConsole = r.echoConsole;
    eng::Engine engine(config);
    // The audio player outlives the context that uses it; it opens its device once the
    // run has chosen the audio driver (the dummy one when headless).
    std::optional<eng::audio::Player> audio;
    int status = 0;
    {
        Context context;
        eng::sdl::RunHooks hooks;
        hooks.startup = [&] {
            audio.emplace(eng::audio::PlayerConfig{.openDevice = r.openAudioDevice});
            startup(r.startup);
            if (r.afterStartup) r.afterStartup();
        };
        hooks.reportExtras = [] { return nlohmann::json{{"store", databox().tableJson()}}; };
        status = eng::sdl::run(r.run, hooks);
        if (r.afterRun) r.afterRun(status);
        engine.scenes().shutdown();
    }
    return status;
}

nlohmann::json returningPlayerStore() {
    nlohmann::json store = {{"isIntroShown", true}, {"isHelpShown", true}};
    for (const Chapter& c : chapters())
        for (const auto& help : c.helpScreens) store[Help::markKey(c.code, help.first)] = true;
    return store;
}

void writeStore(const std::filesystem::path& documents, const nlohmann::json& store) {
    std::ofstream(documents / "databox.json") << store.dump();
}

}  // namespace zub
