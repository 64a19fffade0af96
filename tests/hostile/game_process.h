// Runs the game's own executable as a player would, headless, and reports how the run
// ended: its exit status or the signal that ended it, what it wrote on standard error,
// and its run report. A run that takes longer than its time limit is ended by SIGALRM
// (a hang); memory is bounded (an address-space limit in plain builds, the sanitizer's
// resident-memory limit under AddressSanitizer), so a run that grows without bound ends
// instead of taking the machine with it.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    bool exited = false;  ///< ended by exit(); false: by a signal
    int status = -1;      ///< the exit status, or the signal
    std::vector<std::string> errorLines;
    nlohmann::json report;  ///< null when no report was written
    /// "exit 0", "signal 11 (hung: SIGALRM)", ... and the last lines of standard error.
    std::string describe() const;
};

struct GameLaunch {
    std::vector<std::string> args;                 ///< after the executable's name
    std::map<std::string, std::string> env;        ///< set on top of the test's own
    int seconds = 30;                              ///< wall-clock limit
    bool asNobody = false;                         ///< drop root, so folder permissions apply
};

/// The game executable next to the test binary.
std::filesystem::path gameExecutable();
/// A resource root of the shipped assets (each folder linked) with a folder or file
/// replaced by what the test writes there: `own` names the entries that are not linked.
std::filesystem::path assetsWith(const std::filesystem::path& root, const std::vector<std::string>& own);
GameRun runGameProcess(const GameLaunch& launch);
/// Whether a run with `asNobody` can start the game here: the process is not root (the
/// folder permissions apply anyway), or user "nobody" can reach the executable and the
/// shipped assets (a checkout in a private home folder cannot be reached).
bool nobodyCanRunTheGame();

}  // namespace testing_support
