/*
 * Plays one script through the real game without a window and reports how it ended. replay()
 * writes a fresh store and the script to a scratch folder, hooks a Watch into the engine's frame
 * event and runs the game. The Watch looks at the scene, the popup and Zub on each frame until one
 * outcome is certain, then fills an Observation and asks the run to quit. Replays share the
 * scratch folder, so they must run one after another.
 */
#include "replay.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <optional>

#include "app/run_game.h"
#include "classes/end_level_popup.h"
#include "core/engine.h"
#include "core/temporary_folder.h"
#include "libs/databox.h"
#include "play/play_scene.h"
#include "sdl/runner.h"
#include "libs/scene_names.h"

namespace solve {

namespace {


/// The replays' scratch folder (their store and script), removed when the tool ends. The
/// store syncs every write to disk; a memory-backed folder keeps that cheap.
const std::filesystem::path& workFolder() {
    // Made on the first call and kept for later replays; it is removed when statics are destroyed
    // at exit.
    static const eng::TemporaryFolder folder("zub-solve", std::filesystem::is_directory("/dev/shm")
                                                              ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::path());
    return folder.path();
}

/// The store a replay starts from: a returning player (the panels already seen), the
/// level open, no sound.
nlohmann::json seedStore(const ReplaySetup& s) {
    nlohmann::json store = zub::returningPlayerStore();
    store["isSoundOn"] = false;
    store["isMusicOn"] = false;
    store["currentScene"] = s.chapter;
    store[zub::LevelCode{s.chapter, s.level}.text()] = 0;
    return store;
}

/// Everything the flights so far have used up, as one string: the counters, the orbs
/// picked, the nodes removed from the level (named from `names`, the level's node names
/// in document order, "" for the jump markers, which the markers left count) and the
/// nodes turned into sensors.
std::string usedSignature(const zub::PlayScene& play, const std::vector<std::string>& names) {
    // A typical result is "g1r0y2o101 -crate ~door": counters first, then the orb digits, removed
    // nodes and sensors. Two rests compare as equal only if these strings match.
    const zub::PlayState& ps = play.playState();
    const zub::LevelState& st = ps.state;
    std::string out = "g" + std::to_string(st.greenCount) + "r" + std::to_string(st.redBroken) + "y" +
                      std::to_string(st.yellowPassed) + "o";
    for (int v : ps.orbLeft) out += std::to_string(v);
    const auto& nodes = ps.levelRoot->allNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) {
            // A removed node leaves an empty slot, so its index still finds the name noted
            // earlier.
            if (i < names.size() && !names[i].empty()) out += " -" + names[i];
            continue;
        }
        eng::level::Node& n = *nodes[i];
        if (n.hasTag("JUMP")) continue;
        const auto body = play.world().bodyOf(n);
        if (body && body.isSensor()) out += " ~" + n.uniqueName();
    }
    return out;
}

// Judges a single run, frame by frame. Wins, deaths and wrong rooms count from the first frame,
// rests only after watchFromMs; the first outcome found is final.
class Watch {
public:
    explicit Watch(const ReplaySetup& s) : setup_(s) {}

    void frame() {
        // Frames may still arrive after the quit request, and they must not change the result.
        if (done_) return;
        eng::Engine& e = eng::engine();
        const double now = e.clock.nowMs();
        const std::string scene = e.scenes().currentSceneName();
        const auto* play = dynamic_cast<const zub::PlayScene*>(e.scenes().currentScene());
        if (!play) {
            // An empty scene name or the reload scene is a passing state between scenes; another
            // scene without play means the run went astray.
            if (!scene.empty() && scene != zub::sceneName::kReload) finish(Observation::End::Broken, now, "left for " + scene);
            return;
        }
        const zub::PlayState& ps = play->playState();
        if (ps.levelRoot && ps.levelRoot.get() != namedLevel_) {
            // A new document (the level, or the boss room after the gateway): its names.
            namedLevel_ = ps.levelRoot.get();
            // Names are noted when the level is first seen, since a node removed later can no
            // longer be asked for its name. Markers and empty slots get an empty string to keep
            // the indices in step.
            names_.clear();
            for (const auto& n : ps.levelRoot->allNodes())
                names_.push_back(n && !n->hasTag("JUMP") ? n->uniqueName() : std::string());
        }
        using Target = ReplaySetup::Target;
        const bool inRoom = scene == zub::sceneName::kSkyRoom || scene == zub::sceneName::kBossRoom;
        // The boss room continues play for a whole-level target as well, while the sky room does
        // so only when it is the target.
        const bool roomIsPlay = (scene == zub::sceneName::kSkyRoom && setup_.target == Target::SkyRoom) ||
                                (scene == zub::sceneName::kBossRoom && (setup_.target == Target::Level || setup_.target == Target::BossRoute));
        if (inRoom && !roomIsPlay) {
            obs_.room = scene;
            // For a gateway target, entering the room is itself the goal; for other targets it is
            // the wrong way and ends as Room.
            if (setup_.target == Target::Gateway) {
                obs_.score = 1;
                finish(Observation::End::Goal, now);
            } else {
                finish(Observation::End::Room, now);
            }
            return;
        }
        if (ps.endLevelPopup && ps.endLevelPopup->layout() != zub::EndLevelPopup::Layout::None) {
            const auto layout = ps.endLevelPopup->layout();
            const double record = zub::databox().getNumber(setup_.chapter + std::to_string(setup_.level));
            // Finishing the level by its ordinary goal misses a target that leads to a room, so it
            // is then reported as Death instead of Goal.
            const bool levelGoalCounts = setup_.target == Target::Level || scene == zub::sceneName::kBossRoom;
            if (layout == zub::EndLevelPopup::Layout::Return) {
                obs_.score = 1;  // the sky room's goal: no time, no record
                finish(Observation::End::Goal, now);
            } else if (layout == zub::EndLevelPopup::Layout::Award || layout == zub::EndLevelPopup::Layout::Completion) {
                obs_.score = static_cast<int>(record);
                obs_.award = layout == zub::EndLevelPopup::Layout::Award;
                finish(levelGoalCounts ? Observation::End::Goal : Observation::End::Death, now);
            } else {
                // Both outcomes show the same kind of popup; isLevelOver tells a Zub that was
                // struck down from a run lost otherwise.
                finish(ps.state.isLevelOver ? Observation::End::Death : Observation::End::Loss, now);
            }
            return;
        }
        // The frame counter moves only while tracing is on and Zub exists, so a traceEvery of 10
        // prints each tenth such frame.
        if (setup_.traceEvery > 0 && ps.zub.node && ++frames_ % setup_.traceEvery == 0) {
            const eng::Vec2 z = ps.zub.node->localToContent(0, 0);
            const eng::Vec2 v = play->world().bodyOf(*ps.zub.node).linearVelocity();
            std::fprintf(stderr, "%8.1f ms  zub (%6.1f, %6.1f)  v (%7.1f, %7.1f)  %s\n", now, z.x, z.y, v.x, v.y,
                         ps.state.isLaunched ? "launched" : "");
        }
        // Before the last release Zub still rests on the perch it starts from, and that rest would
        // be taken for the result.
        if (now < setup_.watchFromMs + eng::kFrameMs) return;
        if (holding_) {
            // Notes just the first moment the rest is lost. The hold goes on after that, so a
            // death that follows is still reported as a death.
            if (!play->isZubResting() && obs_.restLostAfterMs < 0) obs_.restLostAfterMs = now - obs_.rest.timeMs;
            // A Zub struck down shows its popup after the death sequence: wait for it.
            if (now >= obs_.rest.timeMs + holdMs_ && !ps.state.isLevelOver)
                finish(Observation::End::Rest, now);
            return;
        }
        const zub::LevelState& st = ps.state;
        if (play->isZubResting()) {
            Rest& r = obs_.rest;
            r.scene = scene;
            r.perch = st.lastPerch->uniqueName();
            r.zub = ps.zub.node->localToContent(0, 0);
            r.timeMs = now;
            // The sky room has no markers and no limit on launches.
            r.markersLeft = scene == zub::sceneName::kSkyRoom ? 99 : static_cast<int>(ps.jumpObject.size());
            const double s = play->secondsLeft();
            // Converting an infinite value to int is undefined, so a clock without a finite
            // reading gives 42.
            r.secondsLeft = std::isfinite(s) ? static_cast<int>(s) : 42;
            r.orbs.clear();
            // The box stands 110 above a resting Zub; the orbs sit in it.
            for (const auto& orb : ps.zub.orbObject)
                if (orb) r.orbs.push_back({orb->uniqueName(), {r.zub.x + orb->x, r.zub.y - 110 + orb->y}});
            r.used = r.scene + " " + usedSignature(*play, names_);
            // Stays -1 when the level has no matching node; otherwise the nearest one counts.
            r.toGoal = -1;
            for (const auto& n : ps.levelRoot->allNodes()) {
                if (!n) continue;
                // Where the search should head: the goal, or the gateway when the way on
                // leads through the follow-on room.
                const bool toRoom = scene == zub::sceneName::kLevel && (setup_.target == Target::Gateway ||
                                                        setup_.target == Target::SkyRoom ||
                                                        setup_.target == Target::BossRoute);
                const bool way = toRoom ? n->uniqueName() == "gateway" : n->firstTag() == "GOAL";
                if (!way) continue;
                const eng::Vec2 at = n->localToContent(0, 0);
                // Aims half the node's height above its origin, as y grows downwards: an origin at
                // y 500 with height 80 gives 460.
                const double d = std::hypot(at.x - r.zub.x, at.y - n->height() / 2 - r.zub.y);
                if (r.toGoal < 0 || d < r.toGoal) r.toGoal = d;
            }
            holdMs_ = scene == zub::sceneName::kLevel ? setup_.holdRestMs : setup_.holdRoomRestMs;
            // The rest is recorded once and stays as it was during the hold, because the holding
            // branch above returns before this code.
            if (holdMs_ > 0) holding_ = true;
            else finish(Observation::End::Rest, now);
            return;
        }
        // Reached only while Zub is neither resting nor held and no popup shows.
        if (now > setup_.watchFromMs + setup_.patienceMs) finish(Observation::End::Stuck, now);
    }

    bool done() const { return done_; }
    // Moves the observation out, so it is to be called once, after done().
    Observation take() { return std::move(obs_); }

private:
    void finish(Observation::End end, double now, std::string note = {}) {
        obs_.end = end;
        obs_.endMs = now;
        obs_.note = std::move(note);
        // A lost rest replaces the note passed in, whatever the end, since it explains what came
        // before.
        if (holding_ && obs_.restLostAfterMs >= 0) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "no longer resting %.0f ms after it landed", obs_.restLostAfterMs);
            obs_.note = buf;
        }
        done_ = true;
        eng::sdl::requestQuit(eng::sdl::kRunOk);
    }

    // Held by reference, so the setup must outlive the Watch.
    const ReplaySetup& setup_;
    Observation obs_;
    bool done_ = false;
    bool holding_ = false;  ///< at the first rest, waiting out holdMs_
    double holdMs_ = 0;
    // Compared with the current level to notice a change, never read through.
    const eng::level::Level* namedLevel_ = nullptr;
    int frames_ = 0;
    std::vector<std::string> names_;
};

}  // namespace

const char* endName(Observation::End e) {
    switch (e) {
        case Observation::End::Rest: return "rest";
        case Observation::End::Goal: return "goal";
        case Observation::End::Death: return "death";
        case Observation::End::Loss: return "loss";
        case Observation::End::Room: return "room";
        case Observation::End::Stuck: return "stuck";
        case Observation::End::Broken: return "broken";
    }
    // Reached only by a value outside the enum. With no default label above, a compiler can warn
    // when a new end has no name.
    return "?";
}

Observation replay(const ReplaySetup& setup, const std::string& script) {
    const std::filesystem::path dir = workFolder();
    const std::filesystem::path docs = dir / "documents";
    std::error_code ec;
    // Clears the store of the replay before, so no record or progress carries over. A folder that
    // does not exist yet is fine here.
    std::filesystem::remove_all(docs, ec);
    std::filesystem::create_directories(docs);
    zub::writeStore(docs, seedStore(setup));
    const std::filesystem::path scriptFile = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the game opens it.
    std::ofstream(scriptFile) << script;

    // Must live until runGame() returns, because the callbacks below hold references to it.
    Watch watch(setup);
    std::optional<Observation> result;
    zub::GameRun r;
    r.assets = setup.assets;
    r.documents = docs;
    r.echoConsole = false;
    r.run.headless = true;
    r.run.script = scriptFile.string();
    // A limit behind the Watch's own ends: a rest found at the end of the patience still gets its
    // whole hold. A watchFromMs of 4000, patience of 6000 and hold of 8000 give 19000 ms.
    r.run.quitAfterMs = setup.watchFromMs + setup.patienceMs + std::max(setup.holdRestMs, setup.holdRoomRestMs) + 1000;
    r.startup.level = zub::LevelCode{setup.chapter, setup.level};
    // The handler is added after startup, when the engine it hooks into is running.
    r.afterStartup = [&watch] { eng::engine().enterFrame.add([&watch] { watch.frame(); }); };
    r.afterRun = [&](int status) {
        if (watch.done()) {
            result = watch.take();
        } else {
            Observation o;
            // The run stopped before the Watch decided, for example at quitAfterMs; the status
            // tells a normal stop from a failure.
            o.end = Observation::End::Broken;
            o.note = status == eng::sdl::kRunOk ? "the run ended without an observation" : "the run failed";
            o.endMs = eng::engine().clock.nowMs();
            result = o;
        }
    };
    zub::runGame(r);
    // Both branches of afterRun fill the result, so runGame() must have called it by now.
    return *result;
}

}  // namespace solve
