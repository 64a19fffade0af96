// Proofs: what a stored solution must show besides still winning, played with the real
// game (replay.h). Shared by zub-solve, which checks a win before it keeps it, and the
// level tests, which check every stored solution.
//
// - A player's pace: the same launches made later, launch k by k x 1500 ms (each launch
//   waits 1.5 s longer after Zub lands than the solution's own run did), still win, and
//   still earn the award of an award solution. On a level with moving hazards a player waits for the moment instead, so there
//   each launch may wait from 1.5 s up to 3 s longer; the solution carries the waits it
//   was proven with in its "# pace:" line (ms, one per launch).
// - Safe rests: at every place the solution rests (the start and after each launch but
//   the last), Zub can stay two full periods of the slowest moving hazard of the level
//   without being killed. Running out of the clock meanwhile is no hazard's doing.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "replay.h"

namespace solve {

/// The extra wait of a player's pace per launch, and the longest one may choose on a
/// level with moving hazards.
constexpr double kPaceDelayMs = 1500;
constexpr double kLongestPaceDelayMs = 3000;

/// A solution file of assets/solutions/<chapter>/ (written by zub-solve, report.h).
struct StoredSolution {
    std::string name;  ///< "M7"; "M7-2" for the way through M7 to its room's goal; "M24-2-green"
    std::filesystem::path file;
    std::string chapter;
    int level = 0;
    bool room = false;   ///< "# expect: room win"
    bool award = false;  ///< "# expect: win 35 award"
    int score = 0;       ///< the seconds left the solver saw
    std::vector<double> pace;  ///< the "# pace:" waits, ms per launch; empty when there is none
    std::string script;        ///< the whole file (the driver skips the comments)
};

/// Its name, for test output.
inline std::ostream& operator<<(std::ostream& out, const StoredSolution& s) { return out << s.name; }

/// Reads a solution file; nothing when its name or "# expect:" line cannot be read.
std::optional<StoredSolution> readStoredSolution(const std::filesystem::path& file);
/// Every solution under `dir` (one folder per chapter), by name.
std::vector<StoredSolution> storedSolutions(const std::filesystem::path& dir);

/// The replays of a stored solution: its level, and what counts as its goal.
ReplaySetup replaySetupFor(const std::filesystem::path& assets, const StoredSolution& s);

/// One launch of a script: the taps on orbs and the drag that follow one rest.
struct Launch {
    double firstMs = 0;    ///< the first touch
    double releaseMs = 0;  ///< the drag's release (its "ended")
};
std::vector<Launch> launchesOf(const std::string& script);

/// The script's first `count` launches (no ending).
std::string scriptBefore(const std::string& script, std::size_t count);
/// The script with launch k (from 1) and everything after it moved later by
/// delays[0] + ... + delays[k-1]; launches beyond the delays keep the last sum.
std::string pacedScript(const std::string& script, const std::vector<double>& delays);

/// The period of the slowest moving node of a document ("levels/M22.json"), ms: the
/// longest movePeriod of a node that swings, or a full turn of one that spins; 0 when
/// nothing moves (or there is no such document).
double longestMovePeriodMs(const std::filesystem::path& assets, const std::string& document);
/// The longest period of the level's documents the setup plays (the level, and its room
/// when the target lies there or the level is a chapter's last).
double longestMovePeriodMs(const ReplaySetup& setup);

struct PaceProof {
    bool ok = false;
    bool moving = false;          ///< the level has moving hazards, so the waits may be chosen
    std::vector<double> delays;   ///< the waits played (the ones that work, when ok)
    Observation end;              ///< how the paced run ended (the last one tried)
    int replays = 0;
    std::string note;             ///< why not, when not ok
};

/// Plays `script` with these waits (all kPaceDelayMs when empty) and checks that it
/// still wins, with the award when `award`. Waits outside a player's pace (below 1.5 s,
/// above 3 s, or other than 1.5 s where nothing moves) fail.
PaceProof provePace(const ReplaySetup& setup, const std::string& script, bool award, std::vector<double> delays = {});

/// Looks for waits that prove the pace: kPaceDelayMs on every launch where nothing moves;
/// on a level with moving hazards the waits from 1.5 s to 3 s in steps of 250 ms, launch
/// by launch, keeping those after which Zub rests where the solution's own run did.
/// At most `budget` replays.
PaceProof findPace(const ReplaySetup& setup, const std::string& script, bool award, int budget = 400);

struct RestProof {
    bool ok = true;
    int rests = 0;     ///< resting places of the solution
    int checked = 0;   ///< of them, waited at (those in a document with moving hazards)
    int cutShort = 0;  ///< of them, where the clock ran out before the wait was over
    int replays = 0;
    std::string note;  ///< the first unsafe rest, when not ok
};

/// Waits two full periods of the slowest moving hazard at every rest of `script` (the
/// start, and after each launch but the last) and fails on a death, or when Zub is moved
/// off its perch meanwhile. Rests in a document where nothing moves are not waited at.
RestProof proveRests(const ReplaySetup& setup, const std::string& script);

/// "# pace: 1500 2250 3000" for a solution's header.
std::string paceLine(const std::vector<double>& delays);

}  // namespace solve
