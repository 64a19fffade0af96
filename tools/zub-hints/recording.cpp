/*
 * Replays stored solution scripts on the real game and turns the launches it sees into hint data.
 * The level number read from each script's file name starts one game run, during which a recorder
 * called on every engine frame copies new launches and samples the flight that follows. That
 * recorder is filled only while the run is going on, so its hints are taken after the run has
 * returned. Chapter results are keyed by level code and finally laid out as JSON text.
 */
#include "recording.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>

#include "app/run_game.h"
#include "core/engine.h"
#include "play/play_scene.h"
#include "sdl/runner.h"
#include "libs/scene_names.h"

namespace hints_tool {

namespace {

double tenth(double v) { return std::round(v * 10) / 10; }
eng::Vec2 rounded(eng::Vec2 p) { return {tenth(p.x), tenth(p.y)}; }

/// Follows the level scene frame by frame and keeps its launches.
class Recorder {
public:
    void frame() {
        const auto* scene = dynamic_cast<const zub::PlayScene*>(eng::engine().scenes().currentScene());
        if (!scene || scene->sceneName() != zub::sceneName::kLevel) return;
        const zub::PlayState& play = scene->playState();
        // taken_ counts the launch records already copied, so a record that stays in the list over
        // many frames is taken once, and several new ones in one frame are all caught.
        while (taken_ < play.launches.size()) {
            const zub::LaunchRecord& r = play.launches[taken_++];
            // The path starts with the launch point, so path.back() below has a point to read from
            // the first frame of the flight.
            zub::HintLaunch h{rounded(r.from), rounded(r.to), {rounded(r.from)}, {}};
            for (const eng::Vec2& orb : r.orbs) h.orbs.push_back(rounded(orb));
            hints_.push_back(std::move(h));
            flying_ = true;
        }
        if (!flying_ || hints_.empty()) return;
        eng::level::Node* z = play.zub.node.get();
        if (!z) {
            flying_ = false;
            return;
        }
        // A node's x and y are relative to its parent, so they are converted to content
        // coordinates before being compared with path points.
        const eng::Vec2 at = z->parent() ? z->parent()->localToContent(z->x, z->y) : eng::Vec2{z->x, z->y};
        std::vector<eng::Vec2>& path = hints_.back().path;
        const bool ended = scene->isZubResting() || play.state.isLevelOver;
        // The end of the flight is recorded even when it is nearer than the spacing. From (100,
        // 200), a point at (107, 209) is 11.4 away and skipped in flight, while (108, 209) is
        // 12.04 away and kept.
        if (std::hypot(at.x - path.back().x, at.y - path.back().y) >= kPathSpacing || ended) {
            const eng::Vec2 p = rounded(at);
            // Compared after rounding, so a flight that ends on the last kept point doesn't store
            // it twice.
            if (p.x != path.back().x || p.y != path.back().y) path.push_back(p);
        }
        if (ended) flying_ = false;
    }
    zub::LevelHints take() { return std::move(hints_); }

private:
    zub::LevelHints hints_;
    std::size_t taken_ = 0;
    bool flying_ = false;
};

}  // namespace

std::vector<std::pair<int, std::filesystem::path>> levelSolutions(const std::filesystem::path& chapterDir) {
    std::vector<std::pair<int, std::filesystem::path>> out;
    // regex_match needs the whole name to fit: "M7.txt" passes and gives 7, "M7-2.txt" does not.
    static const std::regex name("[A-Z]([0-9]+)\\.txt");
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    for (const auto& f : std::filesystem::directory_iterator(chapterDir, ec)) {
        std::smatch m;
        const std::string file = f.path().filename().string();
        if (std::regex_match(file, m, name)) out.emplace_back(std::stoi(m[1].str()), f.path());
    }
    // Pairs sort by number first, so level 2 comes before level 10, which file names would put the
    // other way round.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<zub::LevelHints> recordLevel(const std::filesystem::path& assets, const std::string& chapter, int level,
                                           const std::filesystem::path& script, const std::filesystem::path& scratch) {
    const std::filesystem::path docs = scratch / (chapter + std::to_string(level));
    std::error_code ec;
    // Cleared before the run as well as after it, so that a store left by an interrupted run can't
    // influence this one.
    std::filesystem::remove_all(docs, ec);
    std::filesystem::create_directories(docs);
    zub::writeStore(docs, zub::returningPlayerStore());
    Recorder recorder;
    zub::GameRun r;
    r.assets = assets;
    r.documents = docs;
    r.echoConsole = false;
    r.run.headless = true;
    r.run.script = script.string();
    r.startup.level = zub::LevelCode{chapter, level};
    // The frame listener holds a reference to the local recorder, which therefore has to outlive
    // the run.
    r.afterStartup = [&recorder] { eng::engine().enterFrame.add([&recorder] { recorder.frame(); }); };
    const int status = zub::runGame(r);
    std::filesystem::remove_all(docs, ec);
    if (status != eng::sdl::kRunOk) return std::nullopt;
    return recorder.take();
}

zub::ChapterHints recordChapter(const std::filesystem::path& assets, const std::string& chapter,
                                const std::filesystem::path& scratch, std::vector<std::string>& problems) {
    zub::ChapterHints out;
    for (const auto& [level, script] : levelSolutions(assets / "solutions" / chapter)) {
        const std::string code = chapter + std::to_string(level);
        auto hints = recordLevel(assets, chapter, level, script, scratch);
        // No value means the run failed; an empty list means it ran through without a launch.
        // Either is noted and the loop goes on with the next level.
        if (!hints) {
            problems.push_back(code + ": the replay of " + script.filename().string() + " failed");
        } else if (hints->empty()) {
            problems.push_back(code + ": " + script.filename().string() + " made no launch");
        } else {
            out[code] = std::move(*hints);
        }
    }
    return out;
}

std::filesystem::path hintsFile(const std::filesystem::path& assets, const std::string& chapter) {
    return assets / "solutions" / chapter / "hints.json";
}

std::string hintsText(const zub::ChapterHints& hints) {
    // One level a block and one launch a line, so that a change of one solution shows as
    // a change of its own lines.
    const nlohmann::json doc = zub::hintsToJson(hints);
    std::string out = "{";
    bool firstLevel = true;
    // A JSON object iterates in key order, which keeps the text stable; as strings, "M10" comes
    // before "M2".
    for (const auto& [code, launches] : doc.items()) {
        out += firstLevel ? "\n" : ",\n";
        firstLevel = false;
        out += " " + nlohmann::json(code).dump() + ": [";
        for (std::size_t i = 0; i < launches.size(); ++i) out += (i ? ",\n  " : "\n  ") + launches[i].dump();
        out += "\n ]";
    }
    return out + "\n}\n";
}

}  // namespace hints_tool
