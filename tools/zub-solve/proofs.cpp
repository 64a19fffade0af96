/*
 * Checks stored solution scripts by playing altered copies of them through replay(). A script is
 * text cut into timed chunks, each tied to a launch; scriptBefore() drops later chunks,
 * pacedScript() moves chunks later, and launchesOf() gives the release time from which a replay is
 * watched. provePace() replays one choice of waits, findPace() searches for waits launch by
 * launch, and proveRests() holds Zub at the places that prefixes of the script reach. The periods
 * of moving nodes in the level documents decide which waits are allowed and how long a rest is
 * held.
 */
#include "proofs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/clock.h"
#include "script.h"
#include "libs/scene_names.h"

namespace solve {

namespace {

/// How far from its rest in the solution's own run a paced Zub may come to rest: the next
/// drag starts where Zub stood then, and must still begin on Zub (radius 29).
constexpr double kSamePlace = 12;
// From 1500 to 3000 ms this gives seven waits to try per launch: 1500, 1750, 2000 and so on.
constexpr double kPaceStepMs = 250;

/// A script cut at its "at" lines: each chunk is an "at" line and the lines up to the
/// next one; the lines before the first "at" (the header) are a chunk without a time.
struct Chunk {
    bool timed = false;
    double atMs = 0;
    std::string body;  ///< the lines after the "at" line
    /// The launch the chunk belongs to (1 for the first), 0 for the header, -1 for the
    /// ending ("quit").
    int launch = 0;
};

// Splits a script so that joined() can put it together again after chunks were dropped or moved.
// With a tap at 100, drags at 300 and 5000 and a quit at 9000, the chunks after the header get
// launch 1, 1, 2 and -1.
std::vector<Chunk> chunksOf(const std::string& script) {
    std::vector<Chunk> out(1);
    int drags = 0;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        const std::string word = line.substr(0, line.find(' '));
        if (word == "at") {
            Chunk c;
            c.timed = true;
            c.atMs = std::atof(line.c_str() + 3);
            // A drag ends its launch, so a chunk belongs to the launch after the drags counted so
            // far; taps on orbs thus fall to the drag that follows them.
            c.launch = drags + 1;
            out.push_back(c);
            continue;
        }
        Chunk& c = out.back();
        c.body += line + "\n";
        if (word == "drag") ++drags;
        // Overrides the number given at the "at" line, so the ending is not taken for one more
        // launch.
        if (word == "quit") c.launch = -1;
    }
    return out;
}

// The header has no time and gets no "at" line; the other times are written anew from atMs, which
// pacedScript() may have changed.
std::string joined(const std::vector<Chunk>& chunks) {
    std::string s;
    for (const Chunk& c : chunks) {
        if (c.timed) s += "at " + scriptNumber(c.atMs) + "\n";
        s += c.body;
    }
    return s;
}

// Visits objects depth first, since a layer may hold further layers as well as objects of its own.
void walkObjects(const nlohmann::json& layers, const std::function<void(const nlohmann::json&)>& each) {
    if (!layers.is_array()) return;
    for (const auto& layer : layers) {
        if (layer.contains("layers")) walkObjects(layer["layers"], each);
        if (layer.contains("objects") && layer["objects"].is_array())
            for (const auto& o : layer["objects"]) each(o);
    }
}

// Gives 0 for a property that is missing or not a number, so callers read 0 as "does not move".
double property(const nlohmann::json& object, const char* name) {
    if (!object.contains("properties") || !object["properties"].is_array()) return 0;
    for (const auto& p : object["properties"])
        if (p.value("name", "") == name && p.contains("value") && p["value"].is_number()) return p["value"].get<double>();
    return 0;
}

// The used signature must match too: a Zub on the right perch with other orbs or nodes used up
// would leave the next launches a different level. The distance is tested per axis and must be
// below 12 on both.
bool samePlace(const Rest& a, const Rest& b) {
    return a.scene == b.scene && a.perch == b.perch && a.used == b.used && std::abs(a.zub.x - b.zub.x) < kSamePlace &&
           std::abs(a.zub.y - b.zub.y) < kSamePlace;
}

std::string levelCode(const ReplaySetup& s) { return s.chapter + std::to_string(s.level); }

std::string endText(const Observation& o) {
    char buf[160];
    switch (o.end) {
        case Observation::End::Goal:
            std::snprintf(buf, sizeof buf, "won with %d s left%s", o.score, o.award ? ", award" : ", no award");
            return buf;
        case Observation::End::Rest:
            std::snprintf(buf, sizeof buf, "rest on %s at (%.0f, %.0f)", o.rest.perch.c_str(), o.rest.zub.x, o.rest.zub.y);
            return buf;
        default:
            return std::string(endName(o.end)) + (o.note.empty() ? "" : " (" + o.note + ")");
    }
}

}  // namespace

// The name gives chapter, level and room, and the comment lines give the rest. A file that cannot
// be opened reads as an empty script, finds no "# expect:" line and so yields nothing.
std::optional<StoredSolution> readStoredSolution(const std::filesystem::path& file) {
    StoredSolution s;
    s.file = file;
    s.name = file.stem().string();
    s.chapter = s.name.substr(0, 1);
    try {
        // stoi stops at the first character that is no digit, so "M24-2-green" gives 24. It throws
        // when no number follows the chapter letter, and substr throws on an empty name.
        s.level = std::stoi(s.name.substr(1));
    } catch (...) {
        return std::nullopt;
    }
    s.room = s.name.find('-') != std::string::npos;
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    s.script = all.str();
    bool expect = false;
    std::istringstream lines(s.script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# pace: ", 0) == 0) {
            std::istringstream words(line.substr(8));
            for (double d; words >> d;) s.pace.push_back(d);
        }
        // Only the first expectation counts; once it is accepted, later ones are skipped.
        if (line.rfind("# expect: ", 0) != 0 || expect) continue;
        std::istringstream words(line.substr(10));
        std::string what;
        words >> what;
        if (what == "room") {
            expect = s.room;
            // A room expectation in a file whose name has no dash contradicts the name, so the
            // file is refused.
            if (!s.room) return std::nullopt;
            continue;
        }
        if (what != "win" || !(words >> s.score)) return std::nullopt;
        std::string award;
        // The award word is optional: "win 35" is a plain win with 35 seconds left, "win 35 award"
        // also asks for the award.
        s.award = (words >> award) && award == "award";
        expect = true;
    }
    if (!expect) return std::nullopt;
    return s;
}

std::vector<StoredSolution> storedSolutions(const std::filesystem::path& dir) {
    std::vector<StoredSolution> out;
    std::error_code ec;
    for (const auto& chapter : std::filesystem::directory_iterator(dir, ec))
        for (const auto& f : std::filesystem::directory_iterator(chapter.path(), ec))
            if (f.path().extension() == ".txt")
                if (auto s = readStoredSolution(f.path())) out.push_back(*s);
    // Directory order is unspecified, so sorting keeps the list the same between runs. Names
    // compare as text: M10 comes before M2.
    std::sort(out.begin(), out.end(), [](const StoredSolution& a, const StoredSolution& b) { return a.name < b.name; });
    return out;
}

ReplaySetup replaySetupFor(const std::filesystem::path& assets, const StoredSolution& s) {
    ReplaySetup setup;
    setup.assets = assets;
    setup.chapter = s.chapter;
    setup.level = s.level;
    using Target = ReplaySetup::Target;
    // Level 24's room is the boss room, reached by a route of its own; a room solution of another
    // level aims at the sky room.
    setup.target = !s.room ? Target::Level : s.level == 24 ? Target::BossRoute : Target::SkyRoom;
    return setup;
}

// Keeps one launch open from its first tap or drag until its drag, so several taps and the drag
// make one entry. The time of the last "at" line holds for the commands below it.
std::vector<Launch> launchesOf(const std::string& script) {
    std::vector<Launch> out;
    double t = 0;
    bool open = false;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "at") {
            words >> t;
        } else if (word == "tap" || word == "drag") {
            if (!open) out.push_back({t, t});
            open = true;
            if (word == "drag") {
                double x1, y1, x2, y2, ms = 0;
                words >> x1 >> y1 >> x2 >> y2 >> ms;
                // A drag at 1000 lasting 200 ms is released at 1200 plus one frame. Replays are
                // watched from this time, so it must not lie before the release.
                out.back().releaseMs = t + ms + eng::kFrameMs;
                open = false;
            }
        }
    }
    return out;
}

// A count of 0 leaves just the header, which proveRests() uses to watch the start. The ending goes
// as well, so a "quit" cannot stop the replay before its outcome is seen.
std::string scriptBefore(const std::string& script, std::size_t count) {
    std::vector<Chunk> chunks = chunksOf(script);
    std::erase_if(chunks, [count](const Chunk& c) { return c.launch < 0 || c.launch > static_cast<int>(count); });
    return joined(chunks);
}

// The waits add up because each launch follows the one before it. With waits of 1500 and 2250,
// launch 1 moves by 1500, launch 2 by 3750, and the ending by 3750 too, as it counts as part of
// the last launch.
std::string pacedScript(const std::string& script, const std::vector<double>& delays) {
    std::vector<Chunk> chunks = chunksOf(script);
    int launches = 0;
    for (const Chunk& c : chunks) launches = std::max(launches, c.launch);
    auto shift = [&](int launch) {
        // Clamped at both ends: a launch beyond the waits takes the full sum, and a negative
        // number takes none.
        const std::size_t n = std::min(delays.size(), static_cast<std::size_t>(std::max(launch, 0)));
        return std::accumulate(delays.begin(), delays.begin() + static_cast<std::ptrdiff_t>(n), 0.0);
    };
    for (Chunk& c : chunks)
        if (c.timed) c.atMs += shift(c.launch < 0 ? launches : c.launch);
    return joined(chunks);
}

double longestMovePeriodMs(const std::filesystem::path& assets, const std::string& document) {
    std::ifstream in(assets / document);
    if (!in) return 0;
    // Parsing without exceptions marks bad text as discarded, and the next line then reports it as
    // nothing moving.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("layers")) return 0;
    double longest = 0;
    walkObjects(doc["layers"], [&](const nlohmann::json& o) {
        const double period = property(o, "movePeriod"), spin = property(o, "spin");
        // A period alone is not movement; the node also needs a distance along x or y.
        if (period > 0 && (property(o, "moveX") != 0 || property(o, "moveY") != 0)) longest = std::max(longest, period);
        // Spin is in degrees per second, so a full turn takes 360 / |spin| seconds: a spin of 90
        // or -90 gives 4000 ms.
        if (spin != 0) longest = std::max(longest, 360000 / std::abs(spin));
    });
    return longest;
}

double longestMovePeriodMs(const ReplaySetup& setup) {
    using Target = ReplaySetup::Target;
    const std::string code = levelCode(setup);
    double p = longestMovePeriodMs(setup.assets, "levels/" + code + ".json");
    if (setup.target != Target::Level || setup.level == 24)
        p = std::max(p, longestMovePeriodMs(setup.assets, "levels/" + code + "-2.json"));
    return p;
}

// Checks the waits before playing, so a count or size that is not allowed costs no replay. The
// single replay is then judged by how its last launch ends.
PaceProof provePace(const ReplaySetup& setup, const std::string& script, bool award, std::vector<double> delays) {
    PaceProof proof;
    proof.moving = longestMovePeriodMs(setup) > 0;
    const std::vector<Launch> launches = launchesOf(script);
    if (launches.empty()) {
        proof.note = "the script has no launches";
        return proof;
    }
    if (delays.empty()) delays.assign(launches.size(), kPaceDelayMs);
    // Stored before the checks, so a refused proof still shows the waits it was given.
    proof.delays = delays;
    if (delays.size() != launches.size()) {
        proof.note = "the pace line gives " + std::to_string(delays.size()) + " waits for " +
                     std::to_string(launches.size()) + " launches";
        return proof;
    }
    for (double d : delays) {
        // The 1e-6 leaves room for rounding in waits that were read from text.
        const bool allowed = proof.moving ? d >= kPaceDelayMs - 1e-6 && d <= kLongestPaceDelayMs + 1e-6
                                          : std::abs(d - kPaceDelayMs) < 1e-6;
        if (!allowed) {
            proof.note = "a wait of " + scriptNumber(d) + " ms is not a player's pace" +
                         (proof.moving ? " (1500 to 3000 ms)" : " on a level where nothing moves (1500 ms)");
            return proof;
        }
    }
    const std::string paced = pacedScript(scriptBefore(script, launches.size()), delays);
    ReplaySetup s = setup;
    // Watching starts at the last release of the moved script, so the rests between earlier
    // launches do not end the replay.
    s.watchFromMs = launchesOf(paced).back().releaseMs;
    proof.end = replay(s, paced);
    ++proof.replays;
    // A goal reached with no seconds left does not count as a win here.
    proof.ok = proof.end.end == Observation::End::Goal && proof.end.score > 0 && (!award || proof.end.award);
    if (!proof.ok) proof.note = "at a player's pace: " + endText(proof.end);
    return proof;
}

// Tries the plain 1500 ms pace first, then searches depth first through the waits. A prefix of
// launches is followed further only while Zub rests where the solution's own run did, because the
// later drags were aimed from there.
PaceProof findPace(const ReplaySetup& setup, const std::string& script, bool award, int budget) {
    PaceProof plain = provePace(setup, script, award);
    if (plain.ok || !plain.moving) return plain;
    const std::vector<Launch> launches = launchesOf(script);
    const std::size_t n = launches.size();
    int replays = plain.replays;
    // Where the solution's own run rests after each launch but the last.
    std::vector<Rest> rests;
    // Entry k - 1 of rests is the place after launch k. These places are the yardstick for the
    // search, so a launch that does not come to rest here ends it.
    for (std::size_t k = 1; k < n; ++k) {
        ReplaySetup s = setup;
        s.watchFromMs = launches[k - 1].releaseMs;
        const Observation o = replay(s, scriptBefore(script, k));
        ++replays;
        if (o.end != Observation::End::Rest) {
            plain.note = "the solution's own run does not rest after launch " + std::to_string(k) + ": " + endText(o);
            plain.replays = replays;
            return plain;
        }
        rests.push_back(o.rest);
    }
    PaceProof best = plain;
    std::vector<double> delays;
    // Chooses the wait of one launch and calls itself for the next; delays holds the choices made
    // so far. Three launches have up to 7 + 49 + 343 = 399 trials, so dropping a prefix that rests
    // elsewhere saves the trials below it.
    std::function<bool()> next = [&]() -> bool {
        const std::size_t k = delays.size();  // launches waited for so far
        for (double d = kPaceDelayMs; d <= kLongestPaceDelayMs + 1e-6 && replays < budget; d += kPaceStepMs) {
            delays.push_back(d);
            if (k + 1 == n) {
                PaceProof p = provePace(setup, script, award, delays);
                replays += p.replays;
                if (p.ok) {
                    best = p;
                    return true;
                }
                // Keeps the reason of the latest full run that failed, to be reported if no waits
                // are found.
                best.note = p.note;
            } else {
                const std::string paced = pacedScript(scriptBefore(script, k + 1), delays);
                ReplaySetup s = setup;
                s.watchFromMs = launchesOf(paced).back().releaseMs;
                const Observation o = replay(s, paced);
                ++replays;
                // rests[k] is the place after launch k + 1, the last one this prefix plays.
                if (o.end == Observation::End::Rest && samePlace(o.rest, rests[k]) && next()) return true;
            }
            // Takes the failed wait back before the next one is tried. On success the waits stay,
            // as best already has its own copy.
            delays.pop_back();
        }
        return false;
    };
    const bool found = next();
    best.ok = found;
    best.replays = replays;
    if (!found && replays >= budget) best.note += " (no waits found within " + std::to_string(budget) + " replays)";
    else if (!found) best.note += " (no waits from 1.5 to 3 s work)";
    return best;
}

// Plays the script up to each resting place in turn and lets replay() hold Zub there, stopping at
// the first place that fails. A period of 4000 ms means a hold of 8000 ms.
RestProof proveRests(const ReplaySetup& setup, const std::string& script) {
    RestProof proof;
    const std::string code = levelCode(setup);
    const double level = longestMovePeriodMs(setup.assets, "levels/" + code + ".json");
    const double room = longestMovePeriodMs(setup.assets, "levels/" + code + "-2.json");
    const std::vector<Launch> launches = launchesOf(script);
    proof.rests = static_cast<int>(launches.size());
    if (level <= 0 && room <= 0) return proof;
    for (std::size_t k = 0; k < launches.size(); ++k) {
        ReplaySetup s = setup;
        // The start has no release before it, so it is watched from the beginning.
        s.watchFromMs = k == 0 ? 0 : launches[k - 1].releaseMs;
        s.holdRestMs = 2 * level;
        s.holdRoomRestMs = 2 * room;
        const Observation o = replay(s, scriptBefore(script, k));
        ++proof.replays;
        const std::string where = k == 0 ? std::string("the start") : "after launch " + std::to_string(k);
        // The level and its room have their own periods, so the scene Zub rested in decides which
        // hold applied.
        const double held = o.rest.scene == zub::sceneName::kLevel ? s.holdRestMs : s.holdRoomRestMs;
        // A replay can end as a rest although Zub left the perch during the hold; a
        // restLostAfterMs of 0 or more tells of that.
        const bool stayed = o.end == Observation::End::Rest && o.restLostAfterMs < 0;
        if (stayed || o.end == Observation::End::Loss) {
            if (held > 0) ++proof.checked;
            if (o.end == Observation::End::Loss) ++proof.cutShort;
            continue;
        }
        proof.ok = false;
        char buf[256];
        // A perch is known only if Zub had come to rest, so a death on the way there falls through
        // to the last message.
        if (o.end == Observation::End::Death && !o.rest.perch.empty())
            std::snprintf(buf, sizeof buf, "the rest %s on %s (landed at %.0f ms) is not safe: Zub is killed %.0f ms after it "
                          "landed, within the %.0f ms waited",
                          where.c_str(), o.rest.perch.c_str(), o.rest.timeMs,
                          o.restLostAfterMs >= 0 ? o.restLostAfterMs : o.endMs - o.rest.timeMs, held);
        else if (o.end == Observation::End::Rest)
            std::snprintf(buf, sizeof buf, "the rest %s on %s (landed at %.0f ms) is not safe: Zub is moved off it %.0f ms "
                          "after it landed", where.c_str(), o.rest.perch.c_str(), o.rest.timeMs, o.restLostAfterMs);
        else
            std::snprintf(buf, sizeof buf, "no rest %s: %s", where.c_str(), endText(o).c_str());
        proof.note = buf;
        return proof;
    }
    return proof;
}

// The space stands before each number, so an empty list gives "# pace:" without one.
// readStoredSolution() does not take that as a pace line, and provePace() then uses 1500 ms
// throughout.
std::string paceLine(const std::vector<double>& delays) {
    std::string s = "# pace:";
    for (double d : delays) s += " " + scriptNumber(d);
    return s;
}

}  // namespace solve
