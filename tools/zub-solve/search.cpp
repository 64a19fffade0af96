#include "search.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <queue>
#include <set>

#include "candidates.h"
#include "proofs.h"
#include "libs/chapters.h"

namespace solve {

namespace {

struct Node {
    Rest rest;
    std::string script;
    std::vector<Step> steps;
    std::string key;
    int parent = -1;
    double waitMs = 0;  ///< how long Zub waits at this rest before the next launch
    /// After a wait: the moves to try (with their numbers), those that died without it.
    std::vector<std::pair<Move, int>> retry;
};

/// Where Zub rests: the same things used up, the same perch, about the same place on it.
/// Two rests at one place compare by their markers left and their time (see Front).
std::string placeKey(const Rest& r) {
    return r.used + " @" + r.perch + ":" + std::to_string(static_cast<int>(std::floor(r.zub.x / 120)));
}

/// The state's key: its place and the markers left.
std::string stateKey(const Rest& r) { return placeKey(r) + " m" + std::to_string(r.markersLeft); }

/// The rests reached at one place that no other beats: a rest is beaten by one that is at
/// least as early and has at least as many markers left.
class Front {
public:
    /// Adds the rest unless it is beaten; drops the rests it beats.
    bool offer(double timeMs, int markers) {
        for (const auto& [t, m] : kept_)
            if (t <= timeMs && m >= markers) return false;
        std::erase_if(kept_, [&](const auto& e) { return e.first >= timeMs && e.second <= markers; });
        kept_.push_back({timeMs, markers});
        return true;
    }
    bool holds(double timeMs, int markers) const {
        for (const auto& [t, m] : kept_)
            if (t == timeMs && m == markers) return true;
        return false;
    }

private:
    std::vector<std::pair<double, int>> kept_;
};

/// A launch that made no progress: Zub lands where it already stood on the way here
/// (the same perch, nothing more used up), except for one hop along its own perch to a
/// new place on it, which can set up the next throw.
bool revisits(const std::vector<Node>& nodes, int from, const Rest& r) {
    const Rest& parent = nodes[static_cast<std::size_t>(from)].rest;
    const int grandparent = nodes[static_cast<std::size_t>(from)].parent;
    const bool alongPerch = parent.perch == r.perch && parent.used == r.used && placeKey(parent) != placeKey(r);
    const bool cameAlong = grandparent >= 0 && nodes[static_cast<std::size_t>(grandparent)].rest.perch == parent.perch &&
                           nodes[static_cast<std::size_t>(grandparent)].rest.used == parent.used;
    if (alongPerch && !cameAlong) return false;
    for (int n = from; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) {
        const Rest& a = nodes[static_cast<std::size_t>(n)].rest;
        if (a.perch == r.perch && a.used == r.used) return true;
    }
    return false;
}

/// Move numbers of the fine fan start here, after the coarse fan's.
constexpr int kFineMoves = 100000;
/// The most throws of one rest tried again after each wait.
constexpr std::size_t kMostRetries = 120;

}  // namespace

std::string withoutEnding(const std::string& script) {
    const auto q = script.rfind("\nquit\n");
    if (q == std::string::npos) return script;
    const auto at = script.rfind("\nat ", q);
    return script.substr(0, at == std::string::npos ? q + 1 : at + 1);
}

LevelResult searchLevel(const ReplaySetup& setup, const SearchOptions& opt, const std::string& prefix) {
    const auto started = std::chrono::steady_clock::now();
    LevelResult res;
    res.code = setup.chapter + std::to_string(setup.level);
    res.budget = opt.budget;
    res.proven = opt.prove;
    const auto& awards = zub::awardTimesFor(setup.chapter);
    res.awardTime = setup.level >= 1 && setup.level <= static_cast<int>(awards.size()) ? awards[setup.level - 1] : 0;
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };

    ReplaySetup first = setup;
    // The prefix's last drag ends well within 200 ms of its "at".
    first.watchFromMs = prefix.empty() ? 0 : lastTimeOf(prefix) + 200;
    const Observation settled = replay(first, prefix);
    ++res.replays;
    if (settled.end != Observation::End::Rest) {
        res.note = std::string("Zub does not come to rest at the start: ") + endName(settled.end) + " " + settled.note;
        res.seconds = elapsed();
        return res;
    }

    std::vector<Node> nodes;
    nodes.push_back({settled.rest, prefix, {}, stateKey(settled.rest), -1});
    std::map<std::string, Front> fronts;
    fronts[placeKey(settled.rest)].offer(settled.rest.timeMs, settled.rest.markersLeft);
    std::map<std::pair<double, int>, std::string> firstResult;  // first move (wait, number) -> the key it led to
    std::set<std::string> winning;
    // Earliest first, with a nudge toward the goal: a state 300 units nearer counts as
    // one second earlier.
    auto priority = [&](const Rest& r) { return r.timeMs + (r.toGoal > 0 ? r.toGoal * opt.msPerUnitToGoal : 0); };
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({priority(settled.rest), 0});
    int bestScore = -1;
    const double period = longestMovePeriodMs(setup);

    auto markWinning = [&](int id) {
        for (int n = id; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) winning.insert(nodes[static_cast<std::size_t>(n)].key);
    };

    // The proofs of a win: the win (and its award) at a player's pace (the waits found go
    // with the solution when something moves), and safe rests.
    auto proven = [&](const std::string& won, bool award, std::vector<double>& pace) {
        std::string why;
        const PaceProof p = findPace(setup, won, award, 100);
        res.replays += p.replays;
        if (p.ok && p.moving) pace = p.delays;
        if (!p.ok) why = p.note;
        if (why.empty()) {
            const RestProof r = proveRests(setup, won);
            res.replays += r.replays;
            if (!r.ok) why = r.note;
        }
        if (why.empty()) return true;
        if (res.unproven.empty()) res.unproven = why;
        ++res.unprovenWins;
        if (opt.verbose) std::fprintf(stderr, "%s: a win set aside: %s\n", res.code.c_str(), why.c_str());
        return false;
    };

    // One move from state `id`; true when it won or led to a state kept for expansion.
    // `lastEnd` tells how it ended.
    Observation::End lastEnd = Observation::End::Broken;
    auto tryMove = [&](int id, const Move& m, int moveId) {
        const Node& n = nodes[static_cast<std::size_t>(id)];
        std::string script = n.script;
        ReplaySetup rs = setup;
        rs.watchFromMs = appendMove(script, n.rest, m, opt.pacing);
        const Observation o = replay(rs, script);
        ++res.replays;
        ++res.outcomes[static_cast<int>(o.end)];
        lastEnd = o.end;
        const bool firstMove = n.steps.size() == nodes[0].steps.size();
        if (firstMove) ++res.firstMoves;
        std::vector<Step> steps = n.steps;
        steps.push_back({n.rest, m});
        if (o.end == Observation::End::Goal && o.score > 0) {
            markWinning(id);
            if (firstMove) {
                std::string& r = firstResult[{m.waitMs, moveId}];
                r = "goal " + std::to_string(moveId) + " " + std::to_string(m.waitMs);
                winning.insert(r);
            }
            if (o.score > bestScore || (o.score == bestScore && steps.size() < res.steps.size())) {
                const std::string won = script + "at " + scriptNumber(o.endMs + 500) + "\nquit\n";
                std::vector<double> pace;
                if (opt.prove && !proven(won, o.award, pace)) return true;
                res.pace = pace;
                bestScore = o.score;
                res.solved = true;
                res.score = o.score;
                res.award = o.award;
                res.steps = steps;
                res.script = won;
                if (opt.verbose)
                    std::fprintf(stderr, "%s: won with %d s left (%s), %zu launches\n", res.code.c_str(), o.score,
                                 o.award ? "award" : "no award", steps.size());
            }
            return true;
        }
        if (o.end != Observation::End::Rest) return false;
        const std::string k = stateKey(o.rest);
        if (firstMove) firstResult[{m.waitMs, moveId}] = k;
        if (revisits(nodes, id, o.rest)) return false;
        if (!fronts[placeKey(o.rest)].offer(o.rest.timeMs, o.rest.markersLeft)) return false;
        ++res.states;
        nodes.push_back({o.rest, script, std::move(steps), k, id});
        open.push({priority(o.rest), static_cast<int>(nodes.size() - 1)});
        return true;
    };

    while (!open.empty() && res.replays < opt.budget && !(opt.stopAtFirstWin && res.solved)) {
        const int id = open.top().second;
        open.pop();
        const Rest rest = nodes[static_cast<std::size_t>(id)].rest;
        const double waitMs = nodes[static_cast<std::size_t>(id)].waitMs;
        if (!fronts[placeKey(rest)].holds(rest.timeMs, rest.markersLeft)) continue;  // beaten since
        if (rest.markersLeft == 0 || rest.secondsLeft <= 0) continue;  // lost once the watch looks
        if (bestScore >= 0 && rest.secondsLeft - 1 <= bestScore) continue;  // cannot beat the best
        if (opt.verbose)
            std::fprintf(stderr, "%s: state %d (%s, %.0f ms + wait %.0f, %d markers, %d s), %d replays\n",
                         res.code.c_str(), id, rest.perch.c_str(), rest.timeMs, waitMs, rest.markersLeft,
                         rest.secondsLeft, res.replays);
        if (waitMs > 0) {
            // A rest after a wait: the throws that a moving hazard may have spoilt before
            // (a copy: the moves add nodes).
            const std::vector<std::pair<Move, int>> retry = nodes[static_cast<std::size_t>(id)].retry;
            for (std::size_t i = 0; i < retry.size() && res.replays < opt.budget && !(opt.stopAtFirstWin && res.solved); ++i)
                tryMove(id, retry[i].first, retry[i].second);
            continue;
        }
        // The coarse fan first; the fine one at the start (a fast win starts with the right
        // first throw) and wherever the coarse fan finds no way on.
        std::vector<std::pair<Move, int>> died;
        auto attempt = [&](const Move& m, int number) {
            const bool progressed = tryMove(id, m, number);
            if (lastEnd == Observation::End::Death && died.size() < kMostRetries) died.push_back({m, number});
            return progressed;
        };
        bool progressed = false;
        const std::vector<Move> coarse = fanMoves(rest, CandidateGrid::coarse(), opt.withoutOrbs);
        for (std::size_t i = 0; i < coarse.size() && res.replays < opt.budget && !(opt.stopAtFirstWin && res.solved); ++i)
            progressed = attempt(coarse[i], static_cast<int>(i)) || progressed;
        if (!((progressed && id != 0) || !opt.fineWhenStuck)) {
            const std::vector<Move> fine = fanMoves(rest, CandidateGrid::fine(), opt.withoutOrbs);
            for (std::size_t i = 0; i < fine.size() && res.replays < opt.budget; ++i)
                attempt(fine[i], kFineMoves + static_cast<int>(i));
        }
        // Where something moves, the throws that died are tried again after waits, each
        // wait a state expanded when its time comes (a sibling of this one, so that a hop
        // along the perch stays open to it).
        if (period <= 0 || died.empty()) continue;
        for (double share : opt.waitShares) {
            Node waited = nodes[static_cast<std::size_t>(id)];
            waited.waitMs = std::round(share * period);
            waited.key += " wait " + std::to_string(static_cast<int>(waited.waitMs));
            waited.retry = died;
            for (auto& [m, number] : waited.retry) m.waitMs = waited.waitMs;
            nodes.push_back(std::move(waited));
            open.push({priority(rest) + nodes.back().waitMs, static_cast<int>(nodes.size() - 1)});
        }
    }
    for (const auto& [move, key] : firstResult) {
        if (key.rfind("goal ", 0) == 0) ++res.firstMovesWinning;
        else if (winning.count(key)) ++res.firstMovesLeading;
    }
    if (!res.solved)
        res.note = res.replays >= opt.budget ? "the budget of " + std::to_string(opt.budget) + " replays spent"
                                             : "every state tried";
    if (!res.solved && res.unprovenWins > 0)
        res.note += ", " + std::to_string(res.unprovenWins) + " wins failed a proof: " + res.unproven;
    res.seconds = elapsed();
    return res;
}

}  // namespace solve
