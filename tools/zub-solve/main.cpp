// zub-solve: plays levels headless with the real game and searches for winning launch
// sequences (see search.h). Developer tool; the stored solutions it writes are replayed
// by the test suite.
//
//   zub-solve [options] M7 C3 F1 ...   search these levels (default: chapter M); a chapter
//                                      code ("C") stands for all its levels; "M7-2"
//                                      searches the way into M7's room and its goal
//   zub-solve --fan M7 [--prefix FILE] try a fan of drags from where Zub rests after the
//                                      prefix script (and --wait MS on the perch) and
//                                      print where each one ends
//   zub-solve --trace M7 --prefix FILE play the script and print Zub's flight after it
//   zub-solve M24-2 --prefix FILE      search on from where Zub rests after the script (for
//                                      a room: a way in of one's own, so no gateway search)
//   zub-solve --prove [M22 C ...]      the pace and safe-rest proofs of the stored solutions
//                                      (proofs.h) with their figures; --fix-pace writes the
//                                      waits found on a level with moving hazards
//
// Options: --assets DIR, --solutions DIR (default assets/solutions), --report FILE (the
// chapter report, markdown), --budget N (replays per level), --without ORB (never tap
// this orb, e.g. MFredOrb: the way that keeps it; repeatable), --unproven (keep wins
// that fail the pace or safe-rest proof, proofs.h), --no-wait (never wait on a perch for
// a moving hazard), --quiet.
#include <SDL_hints.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/startup.h"
#include "candidates.h"
#include "proofs.h"
#include "report.h"
#include "search.h"

namespace {

/// "M7", "C12", "F1" (a level) or "M7-2" (its follow-on room), read by the game's own
/// level codes, so every chapter has its real level count.
bool parseLevel(const std::string& code, std::string& chapter, int& level, bool* room = nullptr) {
    const bool isRoom = code.size() > 2 && code.compare(code.size() - 2, 2, "-2") == 0;
    if (isRoom && !room) return false;
    if (room) *room = isRoom;
    const auto parsed = zub::LevelCode::parse(isRoom ? code.substr(0, code.size() - 2) : code);
    if (!parsed) return false;
    chapter = parsed->chapter;
    level = parsed->level;
    return true;
}

/// Every level of a chapter ("M": M1 ... M24; "F": F1), or nothing for an unknown code.
std::vector<std::string> chapterLevels(const std::string& chapter) {
    std::vector<std::string> out;
    if (chapter.size() != 1) return out;
    for (int n = 1; zub::LevelCode::parse(chapter + std::to_string(n)); ++n) out.push_back(chapter + std::to_string(n));
    return out;
}

/// The way through level `setup` into its follow-on room (a search for the gateway) and
/// on to the room's goal (a search from where Zub first rests in the room).
/// With `way` (a script that ends in the room, or on the way to it) the gateway search is
/// skipped and the room's goal searched from where that script leaves Zub.
solve::LevelResult searchRoom(solve::ReplaySetup setup, solve::SearchOptions options, const std::string& way = {}) {
    using Target = solve::ReplaySetup::Target;
    options.stopAtFirstWin = true;
    std::string prefix = solve::withoutEnding(way);
    if (prefix.empty()) {
        setup.target = Target::Gateway;
        const solve::LevelResult found = solve::searchLevel(setup, options);
        if (!found.solved) {
            solve::LevelResult r = found;
            r.code += "-2";
            r.room = true;
            r.note = "no way to the gateway (" + found.note + ")";
            return r;
        }
        prefix = solve::withoutEnding(found.script);
        // Shown, so that a room search that fails still leaves its way in to work from.
        if (options.verbose) std::fprintf(stderr, "%s-2: the way in:\n%s", found.code.c_str(), prefix.c_str());
    }
    setup.target = setup.level == 24 ? Target::BossRoute : Target::SkyRoom;
    solve::LevelResult r = solve::searchLevel(setup, options, prefix);
    r.code += "-2";
    r.room = true;
    return r;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Plays a script and prints Zub's flight after it, then where it ended.
int trace(const std::filesystem::path& assets, const std::string& code, const std::string& scriptFile) {
    solve::ReplaySetup setup;
    setup.assets = assets;
    if (!parseLevel(code, setup.chapter, setup.level)) return 2;
    const std::string script = readFile(scriptFile);
    setup.watchFromMs = solve::lastTimeOf(script) + 150;
    setup.traceEvery = 3;
    const solve::Observation o = solve::replay(setup, script);
    std::printf("%s %s at (%.1f, %.1f) %.0f ms, score %d\n", solve::endName(o.end), o.rest.perch.c_str(), o.rest.zub.x,
                o.rest.zub.y, o.endMs, o.score);
    return 0;
}

int fan(const std::filesystem::path& assets, const std::string& code, const std::string& prefixFile,
        const std::vector<std::string>& withoutOrbs, double waitMs) {
    solve::ReplaySetup setup;
    setup.assets = assets;
    if (!parseLevel(code, setup.chapter, setup.level)) {
        std::fprintf(stderr, "zub-solve: not a level: %s\n", code.c_str());
        return 2;
    }
    std::string prefix = prefixFile.empty() ? std::string() : readFile(prefixFile);
    // The last "at" of the prefix is when its last move began: watch from there.
    setup.watchFromMs = solve::lastTimeOf(prefix);
    const solve::Observation start = solve::replay(setup, prefix);
    if (start.end != solve::Observation::End::Rest) {
        std::printf("after the prefix: %s %s\n", solve::endName(start.end), start.note.c_str());
        return 1;
    }
    const solve::Rest& r = start.rest;
    std::printf("rest on %s at (%.1f, %.1f), %.0f ms, %d markers, %d s left, used: %s\n", r.perch.c_str(), r.zub.x,
                r.zub.y, r.timeMs, r.markersLeft, r.secondsLeft, r.used.c_str());
    const solve::Pacing pacing;
    for (solve::Move m : solve::fanMoves(r, solve::CandidateGrid::coarse(), withoutOrbs)) {
        m.waitMs = waitMs;
        std::string script = prefix;
        solve::ReplaySetup s = setup;
        s.watchFromMs = solve::appendMove(script, r, m, pacing);
        const solve::Observation o = solve::replay(s, script);
        std::printf("%-40s -> %-6s", solve::describe(r, m).c_str(), solve::endName(o.end));
        if (o.end == solve::Observation::End::Rest)
            std::printf(" %s at (%.0f, %.0f) %.0f ms, %s", o.rest.perch.c_str(), o.rest.zub.x, o.rest.zub.y, o.rest.timeMs,
                        o.rest.used.c_str());
        if (o.end == solve::Observation::End::Goal) std::printf(" score %d%s", o.score, o.award ? " award" : "");
        std::printf("\n");
    }
    return 0;
}

/// The pace and safe-rest proofs of stored solutions, as the level tests make them, with
/// their figures. A pace that fails on a level with moving hazards is searched for (waits
/// of 1.5 to 3 s per launch); with `fixPace` the waits found go into the file's "# pace:".
/// Status 1 when a solution fails a proof as the level tests make it.
int prove(const std::filesystem::path& assets, const std::filesystem::path& solutions,
          const std::vector<std::string>& names, bool fixPace) {
    int failures = 0;
    for (const solve::StoredSolution& s : solve::storedSolutions(solutions)) {
        if (!names.empty() && std::find(names.begin(), names.end(), s.name) == names.end() &&
            std::find(names.begin(), names.end(), s.chapter) == names.end())
            continue;
        const solve::ReplaySetup setup = solve::replaySetupFor(assets, s);
        const double period = solve::longestMovePeriodMs(setup);
        std::printf("%s: %zu launches, %s", s.name.c_str(), solve::launchesOf(s.script).size(),
                    period > 0 ? ("moving hazards (longest period " + std::to_string(static_cast<int>(period)) + " ms)").c_str()
                               : "nothing moves");
        {
            solve::PaceProof p = solve::provePace(setup, s.script, s.award, s.pace);
            bool paced = p.ok;  // as the level tests see it
            std::printf("\n  pace %s: %s", solve::paceLine(p.delays).substr(8).c_str(),
                        !p.ok     ? p.note.c_str()
                        : s.award ? ("award, " + std::to_string(p.end.score) + " s left").c_str()
                                  : "the goal reached");
            if (!p.ok && p.moving) {
                p = solve::findPace(setup, s.script, s.award);
                std::printf("\n  searched waits (%d replays): %s", p.replays,
                            !p.ok     ? p.note.c_str()
                            : s.award ? (solve::paceLine(p.delays) + ", award, " + std::to_string(p.end.score) + " s left").c_str()
                                      : (solve::paceLine(p.delays) + ", the goal reached").c_str());
                if (p.ok && fixPace) {
                    solve::writePaceLine(s.file, p.delays);
                    paced = true;
                    std::printf(", written");
                }
            }
            failures += !paced;
        }
        const solve::RestProof r = solve::proveRests(setup, s.script);
        std::printf("\n  rests: %d, %d waited at%s: %s\n", r.rests, r.checked,
                    r.cutShort ? (", " + std::to_string(r.cutShort) + " cut short by the clock").c_str() : "",
                    r.ok ? "safe" : r.note.c_str());
        failures += !r.ok;
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Each replay starts SDL afresh, and SDL's own SIGINT/SIGTERM handlers would turn a kill
    // into the end of that one replay while the search went on with the next: the tool
    // keeps the usual signal behaviour instead, so Ctrl+C or a kill stops it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    std::filesystem::path assets = zub::findAssets(std::filesystem::read_symlink("/proc/self/exe", ec).parent_path());
    std::filesystem::path solutions;
    std::string reportFile, fanLevel, traceLevel, prefix;
    bool proving = false, fixPace = false;
    double fanWaitMs = 0;
    solve::SearchOptions options;
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "zub-solve: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return args[++i];
        };
        if (a == "--assets") assets = value();
        else if (a == "--solutions") solutions = value();
        else if (a == "--report") reportFile = value();
        else if (a == "--budget") options.budget = std::stoi(value());
        else if (a == "--fan") fanLevel = value();
        else if (a == "--prefix") prefix = value();
        else if (a == "--wait") fanWaitMs = std::stod(value());
        else if (a == "--trace") traceLevel = value();
        else if (a == "--without") options.withoutOrbs.push_back(value());
        else if (a == "--quiet") options.verbose = false;
        else if (a == "--prove") proving = true;
        else if (a == "--unproven") options.prove = false;
        else if (a == "--no-wait") options.waitShares.clear();
        else if (a == "--fix-pace") fixPace = proving = true;
        else if (a == "--help") {
            std::puts("usage: zub-solve [--assets DIR] [--solutions DIR] [--report FILE] [--budget N] [--without ORB]...\n"
                      "                 [--unproven] [--no-wait] [--prefix SCRIPT] [--quiet] [LEVEL | CHAPTER]...\n"
                      "       zub-solve --fan LEVEL [--prefix SCRIPT] [--wait MS] [--without ORB]...\n"
                      "       zub-solve --trace LEVEL --prefix SCRIPT\n"
                      "       zub-solve --prove [--fix-pace] [--solutions DIR] [SOLUTION | CHAPTER]...");
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "zub-solve: unknown option %s\n", a.c_str());
            return 2;
        } else if (proving) {
            codes.push_back(a);
        } else if (const auto levels = chapterLevels(a); !levels.empty()) {
            codes.insert(codes.end(), levels.begin(), levels.end());
        } else {
            codes.push_back(a);
        }
    }
    if (!fanLevel.empty()) return fan(assets, fanLevel, prefix, options.withoutOrbs, fanWaitMs);
    if (!traceLevel.empty()) return trace(assets, traceLevel, prefix);
    if (solutions.empty()) solutions = assets / "solutions";
    if (proving) return prove(assets, solutions, codes, fixPace);
    if (codes.empty()) codes = chapterLevels("M");

    std::vector<solve::LevelResult> results;
    for (const std::string& code : codes) {
        solve::ReplaySetup setup;
        setup.assets = assets;
        bool room = false;
        if (!parseLevel(code, setup.chapter, setup.level, &room)) {
            std::fprintf(stderr, "zub-solve: not a level: %s\n", code.c_str());
            return 2;
        }
        const std::string way = prefix.empty() ? std::string() : readFile(prefix);
        solve::LevelResult r = room ? searchRoom(setup, options, way) : solve::searchLevel(setup, options, way);
        solve::writeSolution(solutions, r);
        std::printf("%s\n", solve::summaryLine(r).c_str());
        std::fflush(stdout);
        results.push_back(std::move(r));
    }
    if (!reportFile.empty()) solve::writeReport(reportFile, results);
    return 0;
}
