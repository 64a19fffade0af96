// Replay: plays one input script on a level with the real game, through the headless
// driver (eng::sdl::run with a script, as `zub --headless --level M7 --script FILE` does),
// and reports what became of Zub after a given moment: where it next comes to rest on a
// perch, or how the level ended. Every replay is a fresh run from the level's start (a
// fresh engine, game context, store and physics world), so equal scripts give equal
// results; nothing is carried from one replay to the next.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/geometry.h"

namespace solve {

/// A power orb waiting in the orb box above a resting Zub.
struct BoxOrb {
    std::string name;
    eng::Vec2 at;  ///< content coordinates, where a tap picks it
};

/// Zub resting on a perch, and what the level holds at that moment.
struct Rest {
    std::string scene;  ///< "game", "bossRoom" or "skyRoom"
    std::string perch;  ///< the perch's unique name
    eng::Vec2 zub;      ///< Zub's centre, content coordinates
    double timeMs = 0;  ///< game time of the weld to the perch
    int markersLeft = 0;
    int secondsLeft = 0;  ///< the clock (42 in the sky room, which has none)
    std::vector<BoxOrb> orbs;
    /// Distance from Zub to the nearest way on: a goal, or in level 24 the gateway to the
    /// boss room (-1 when there is none). The search uses it to try promising states first.
    double toGoal = -1;
    /// What the flights so far have used up: collected, broken or passed nodes, portals
    /// taken, powers granted; equal signatures mean equal levels.
    std::string used;
};

struct Observation {
    enum class End { Rest, Goal, Death, Loss, Room, Stuck, Broken };
    End end = End::Broken;
    Rest rest;          ///< for Rest
    double endMs = 0;   ///< when the observation was made
    int score = 0;      ///< for Goal: the seconds left stored by the score check
    bool award = false; ///< for Goal: the popup's award layout
    std::string room;   ///< for Room: the scene the gateway led to
    std::string note;   ///< for Broken: why; with holdRestMs, when Zub left its rest
    /// With holdRestMs: how long after the rest's weld Zub was no longer resting (-1: never).
    double restLostAfterMs = -1;
};

const char* endName(Observation::End e);

struct ReplaySetup {
    std::filesystem::path assets;  ///< the resource root
    std::string chapter = "M";
    int level = 1;
    /// Game time after which to watch for the next rest (the last scripted release).
    double watchFromMs = 0;
    /// Give up this long after watchFromMs without a rest or an end.
    double patienceMs = 12000;
    /// What counts as winning. Level: the level's goal, or in level 24 the boss room's
    /// (the boss room is the second half of the level). Gateway: arriving in the follow-on
    /// room. SkyRoom: the sky room's goal (the script reaches the room first). BossRoute:
    /// level 24 finished in the boss room only (its own goal in the level is a dead end).
    enum class Target { Level, Gateway, SkyRoom, BossRoute };
    Target target = Target::Level;
    /// Stay at the first rest this long before reporting it: the level plays on around the
    /// resting Zub, and a death or a loss meanwhile ends the observation instead (the
    /// rest is still filled in, and the note says when Zub was no longer resting).
    double holdRestMs = 0;
    /// The same for a rest in the follow-on room.
    double holdRoomRestMs = 0;
    /// Print Zub's place and speed every `traceEvery` frames to standard error (0: never).
    int traceEvery = 0;
};

/// Runs `script` (the headless driver's script format) from the level's start.
Observation replay(const ReplaySetup& setup, const std::string& script);

}  // namespace solve
