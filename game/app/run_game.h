// run_game: one run of the game on the SDL back end, started the same way by the
// executable, the solver's replays, the hint recorder and the level tests: the engine
// on an assets folder and a documents folder, the game's context and the audio player,
// the start-up sequence (in a level when one is named), then the frames until the run
// ends. The scenes are shut down while the context still stands.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/startup.h"
#include "sdl/runner.h"

namespace zub {

struct GameRun {
    std::filesystem::path assets;
    std::filesystem::path documents;  ///< the store's folder
    bool echoConsole = true;          ///< console lines also go to standard output
    bool openAudioDevice = false;     ///< the real device; off, the player stays silent
    eng::sdl::RunOptions run;
    StartupOptions startup;
    /// After the start-up sequence, before the first frame.
    std::function<void()> afterStartup;
    /// After the last frame, before the scenes shut down: the store, the console and the
    /// clock can still be read. Takes the run's exit status.
    std::function<void(int status)> afterRun;
};

/// Runs the game as `r` says; returns the run's exit status.
int runGame(const GameRun& r);

/// The store a replay of a level starts from: a returning player who has seen the intro,
/// the drag hint and every help panel (the panels halt the clock anyway).
nlohmann::json returningPlayerStore();
/// Writes `store` as the store file of a fresh documents folder.
void writeStore(const std::filesystem::path& documents, const nlohmann::json& store);

}  // namespace zub
