/*
 * Converts launch tables to and from JSON, answers level lookups from a cache held per chapter,
 * and tracks consecutive failures on one level. The first lookup in a chapter reads and checks its
 * file, and the result, good or bad, stays in chapters_ for later calls. noteOutcome feeds the
 * streak and offersHint combines it with a lookup, so the outcome has to be noted before the offer
 * is asked for.
 */
#include "libs/hints.h"

#include <cmath>

#include "base/context.h"
#include "core/console.h"
#include "core/engine.h"
#include "libs/databox.h"

namespace zub {

namespace {

nlohmann::json point(eng::Vec2 p) { return nlohmann::json::array({p.x, p.y}); }

// Size and type are tested before get, which throws on a value that is not a number. [3, 4]
// passes; [3] and [3, "4"] give nothing.
std::optional<eng::Vec2> pointFrom(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
    const eng::Vec2 p{j[0].get<double>(), j[1].get<double>()};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return p;
}

}  // namespace

nlohmann::json hintsToJson(const ChapterHints& hints) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [code, launches] : hints) {
        nlohmann::json list = nlohmann::json::array();
        for (const HintLaunch& l : launches) {
            nlohmann::json path = nlohmann::json::array();
            for (const eng::Vec2& p : l.path) path.push_back(point(p));
            nlohmann::json launch = {{"from", point(l.from)}, {"to", point(l.to)}, {"path", path}};
            // The member is left out when empty, and hintsFromJson reads a missing one as no orbs,
            // so a round trip loses nothing.
            if (!l.orbs.empty()) {
                nlohmann::json orbs = nlohmann::json::array();
                for (const eng::Vec2& p : l.orbs) orbs.push_back(point(p));
                launch["orbs"] = orbs;
            }
            list.push_back(launch);
        }
        doc[code] = list;
    }
    return doc;
}

// All or nothing: one malformed launch rejects the whole chapter, so a caller never gets a partly
// filled table.
std::optional<ChapterHints> hintsFromJson(const nlohmann::json& doc) {
    if (!doc.is_object()) return std::nullopt;
    ChapterHints out;
    for (const auto& [code, list] : doc.items()) {
        if (!list.is_array()) return std::nullopt;
        LevelHints launches;
        for (const auto& l : list) {
            if (!l.is_object() || !l.contains("from") || !l.contains("to") || !l.contains("path")) return std::nullopt;
            HintLaunch h;
            const auto from = pointFrom(l["from"]), to = pointFrom(l["to"]);
            if (!from || !to || !l["path"].is_array()) return std::nullopt;
            h.from = *from;
            h.to = *to;
            for (const auto& p : l["path"]) {
                const auto at = pointFrom(p);
                if (!at) return std::nullopt;
                h.path.push_back(*at);
            }
            if (l.contains("orbs")) {
                if (!l["orbs"].is_array()) return std::nullopt;
                for (const auto& p : l["orbs"]) {
                    const auto at = pointFrom(p);
                    if (!at) return std::nullopt;
                    h.orbs.push_back(*at);
                }
            }
            launches.push_back(std::move(h));
        }
        out[code] = std::move(launches);
    }
    return out;
}

const LevelHints* Hints::forLevel(const std::string& chapter, int level) {
    auto it = chapters_.find(chapter);
    if (it == chapters_.end()) {
        std::optional<ChapterHints> loaded;
        const std::string file = "solutions/" + chapter + "/hints.json";
        if (const auto text = eng::engine().files.readResource(file)) {
            // With exceptions off, a syntax error gives a discarded value, which is not an object,
            // so the message below covers it too.
            const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
            loaded = hintsFromJson(doc);
            if (!loaded) eng::diag("hints: " + file + " is not a table of hints; no hints in this chapter");
        }
        // A missing or rejected file is stored as an empty optional, so it is neither read nor
        // reported again.
        it = chapters_.emplace(chapter, std::move(loaded)).first;
    }
    if (!it->second) return nullptr;
    auto found = it->second->find(chapter + std::to_string(level));
    return found == it->second->end() || found->second.empty() ? nullptr : &found->second;
}

void Hints::noteOutcome(const std::string& chapter, int level, bool failed) {
    const std::string code = chapter + std::to_string(level);
    // A finish elsewhere leaves the streak alone: two failures on M7, a finish on M3 and another
    // failure on M7 make three.
    if (!failed) {
        if (code == streakLevel_) streak_ = 0;
        return;
    }
    if (code != streakLevel_) {
        streakLevel_ = code;
        streak_ = 0;
    }
    ++streak_;
}

int Hints::failuresInARow(const std::string& chapter, int level) const {
    return chapter + std::to_string(level) == streakLevel_ ? streak_ : 0;
}

// The streak is tested first, so this call reads no file before the third failure.
bool Hints::offersHint(const std::string& chapter, int level) {
    return failuresInARow(chapter, level) >= kFailuresBeforeHint && forLevel(chapter, level) != nullptr;
}

// A missing or non-numeric entry counts as 0, so the first use stores 1.
void Hints::countUse() { databox().set("hintsUsed", databox().number("hintsUsed").value_or(0) + 1); }

Hints& hints() { return shared<Hints>(); }

}  // namespace zub
