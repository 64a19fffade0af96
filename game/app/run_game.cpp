#include "app/run_game.h"

#include <fstream>
#include <memory>
#include <optional>

#include "base/context.h"
#include "audio/player.h"
#include "classes/help.h"
#include "core/engine.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "sdl/browser_loop.h"

namespace zub {

namespace {

/// What one run uses, in the order it is made (and unmade in reverse): the audio player
/// outlives the context that uses it and opens its device once the run has chosen the
/// audio driver (the dummy one when headless).
struct Running {
    GameRun r;
    std::optional<eng::Engine> engine;
    std::optional<eng::audio::Player> audio;
    std::optional<Context> context;
};

}  // namespace

int runGame(const GameRun& given) {
    // In a browser the run goes on after this frame is abandoned (sdl/browser_loop.h), so
    // what it uses lives on the heap there, as long as the page.
    auto* s = new Running{given, {}, {}, {}};
    const std::unique_ptr<Running> owned(eng::sdl::kBrowserBuild ? nullptr : s);
    const GameRun& r = s->r;
    eng::EngineConfig config;
    config.resourceRoot = r.assets;
    config.documentsDir = r.documents;
    config.echoConsole = r.echoConsole;
    s->engine.emplace(config);
    s->context.emplace();
    eng::sdl::RunHooks hooks;
    hooks.startup = [s] {
        s->audio.emplace(eng::audio::PlayerConfig{.openDevice = s->r.openAudioDevice});
        startup(s->r.startup);
        if (s->r.afterStartup) s->r.afterStartup();
    };
    hooks.reportExtras = [] { return nlohmann::json{{"store", databox().tableJson()}}; };
    const int status = eng::sdl::run(r.run, hooks);
    if (r.afterRun) r.afterRun(status);
    s->engine->scenes().shutdown();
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
