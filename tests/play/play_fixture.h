// Fixture for the play scenes: a fresh engine, headless audio player and game context per
// test, the store in a folder of its own with the game's defaults (intro already seen),
// and a resource root whose "levels" folder holds the fixture maps of
// tests/fixtures/levels (every other folder is the shipped assets'). The play scenes are
// registered under their own names; "levelselect", "reload_game" and "mainMenu" are
// stand-ins that record how they were entered.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/context.h"
#include "audio/player.h"
#include "engine/engine_fixture.h"
#include "play/play_log.h"
#include "play/play_resources.h"
#include "play/play_scene.h"

namespace zub {

/// The tests' way to set a situation up before they play it out: the flags and counters
/// of the entry, and its clock.
struct PlayArrange {
    static LevelState& state(PlayScene& s) { return s.state; }
    static Countdown& clock(PlayScene& s) { return s.clock; }
    static Zub& zub(PlayScene& s) { return s.zub; }
};

}  // namespace zub

namespace play_testing {

using zub::NodeRef;

class PlayTest : public testing_support::EngineTest {
public:
    struct Entry {
        std::string scene;
        std::any params;
    };

protected:
    PlayTest();
    ~PlayTest() override;

    /// Stores the chapter and enters the level scene at `level`, without an effect.
    zub::PlayScene& enterLevel(const std::string& chapter, int level);
    /// Enters a room with its parameters.
    zub::PlayScene& enterRoom(const std::string& scene, const std::string& chapter, zub::RoomParams params);
    /// The play scene now showing (fails the test when there is none).
    zub::PlayScene& play();
    NodeRef node(const std::string& name);

    /// Waits for Zub to perch on its first perch and for the perching's 10 ms step.
    void settle();
    /// Moves a node (and with it its body) to a reference point.
    void place(const std::string& name, double x, double y);
    void placeZub(double x, double y);
    /// A drag that begins on Zub and ends at (x, y) in the level's frame, in a few moves.
    void dragZubTo(double x, double y);
    /// Makes sure Zub flies (a tiny launch when it rests or has no body), puts it at the
    /// node's reference point plus (dx, dy) and runs one frame, so that the step's contact
    /// sees Zub exactly there.
    void touchNode(const std::string& name, double dx = 0, double dy = 0);
    /// A point of the level's frame in content coordinates.
    eng::Vec2 toContent(double x, double y);
    /// The line a perched Zub stands above: the perch's y - height.
    static double perchLine(const NodeRef& n) { return n->y - n->height(); }
    /// Every force and impulse Zub was given since the showing scene set it up.
    static const std::vector<zub::Push>& pushes() { return zub::keepPlayLog().pushes; }
    bool consoleHas(const std::string& line) const;
    int consoleCount(const std::string& line) const;

    std::vector<Entry> entries;
    std::filesystem::path documents;
    eng::audio::Player audio;
    std::optional<zub::Context> context;
};

}  // namespace play_testing
