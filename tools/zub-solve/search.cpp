#include "search.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <queue>
#include <set>

#include "candidates.h"
#include "libs/award_times.h"

namespace solve {

namespace {

struct Node {
    Rest rest;
    std::string script;
    std::vector<Step> steps;
    std::string key;
    int parent = -1;
};

/// Two rests are the same state when the same things are used up and Zub stands on the
/// same perch, at about the same place, with the same markers left.
std::string stateKey(const Rest& r) {
    return r.used + " @" + r.perch + ":" + std::to_string(static_cast<int>(std::floor(r.zub.x / 24))) + " m" +
           std::to_string(r.markersLeft);
}

}  // namespace

LevelResult searchLevel(const ReplaySetup& setup, const SearchOptions& opt) {
    const auto started = std::chrono::steady_clock::now();
    LevelResult res;
    res.code = setup.chapter + std::to_string(setup.level);
    const auto& awards = zub::awardTimesFor(setup.chapter);
    res.awardTime = setup.level >= 1 && setup.level <= static_cast<int>(awards.size()) ? awards[setup.level - 1] : 0;
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };

    ReplaySetup first = setup;
    first.watchFromMs = 0;
    const Observation settled = replay(first, "");
    ++res.replays;
    if (settled.end != Observation::End::Rest) {
        res.note = std::string("Zub does not come to rest at the start: ") + endName(settled.end) + " " + settled.note;
        res.seconds = elapsed();
        return res;
    }

    std::vector<Node> nodes;
    nodes.push_back({settled.rest, "", {}, stateKey(settled.rest), -1});
    std::map<std::string, double> earliest{{nodes[0].key, settled.rest.timeMs}};
    std::map<int, std::string> firstResult;  // first move -> the key it led to
    std::set<std::string> winning;
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({settled.rest.timeMs, 0});
    int bestScore = -1;

    auto markWinning = [&](int id) {
        for (int n = id; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) winning.insert(nodes[static_cast<std::size_t>(n)].key);
    };

    while (!open.empty() && res.replays < opt.budget) {
        const auto [t, id] = open.top();
        open.pop();
        const Node n = nodes[static_cast<std::size_t>(id)];
        if (earliest[n.key] < t) continue;  // reached earlier by another way
        if (n.rest.markersLeft == 0 || n.rest.secondsLeft <= 0) continue;  // lost once the watch looks
        if (bestScore >= 0 && n.rest.secondsLeft - 1 <= bestScore) continue;  // cannot beat the best
        if (opt.verbose)
            std::fprintf(stderr, "%s: state %d (%s, %.0f ms, %d markers, %d s), %d replays\n", res.code.c_str(), id,
                         n.rest.perch.c_str(), n.rest.timeMs, n.rest.markersLeft, n.rest.secondsLeft, res.replays);
        const std::vector<Move> moves = fanMoves(n.rest, CandidateGrid::coarse());
        for (std::size_t i = 0; i < moves.size() && res.replays < opt.budget; ++i) {
            const Move& m = moves[i];
            std::string script = n.script;
            ReplaySetup rs = setup;
            rs.watchFromMs = appendMove(script, n.rest, m, opt.pacing);
            const Observation o = replay(rs, script);
            ++res.replays;
            ++res.outcomes[static_cast<int>(o.end)];
            if (id == 0) ++res.firstMoves;
            std::vector<Step> steps = n.steps;
            steps.push_back({n.rest, m});
            if (o.end == Observation::End::Goal && o.score > 0) {
                markWinning(id);
                if (id == 0) {
                    firstResult[static_cast<int>(i)] = "goal " + std::to_string(i);
                    winning.insert(firstResult[static_cast<int>(i)]);
                }
                const bool better = o.score > bestScore || (o.score == bestScore && steps.size() < res.steps.size());
                if (better) {
                    bestScore = o.score;
                    res.solved = true;
                    res.score = o.score;
                    res.award = o.award;
                    res.steps = steps;
                    char end[64];
                    std::snprintf(end, sizeof end, "at %.1f\nquit\n", o.endMs + 500);
                    res.script = script + end;
                    if (opt.verbose)
                        std::fprintf(stderr, "%s: won with %d s left (%s), %zu launches\n", res.code.c_str(), o.score,
                                     o.award ? "award" : "no award", steps.size());
                }
                continue;
            }
            if (o.end != Observation::End::Rest) continue;
            const std::string k = stateKey(o.rest);
            if (id == 0) firstResult[static_cast<int>(i)] = k;
            auto it = earliest.find(k);
            if (it != earliest.end() && it->second <= o.rest.timeMs) continue;
            earliest[k] = o.rest.timeMs;
            nodes.push_back({o.rest, script, steps, k, id});
            open.push({o.rest.timeMs, static_cast<int>(nodes.size() - 1)});
        }
    }
    res.states = static_cast<int>(earliest.size());
    for (const auto& [move, key] : firstResult)
        if (winning.count(key)) ++res.firstMovesWinning;
    if (!res.solved) res.note = res.replays >= opt.budget ? "budget spent" : "every state tried";
    res.seconds = elapsed();
    return res;
}

}  // namespace solve
