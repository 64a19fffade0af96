// Scripts of launches: the headless driver's input lines for one move made from a resting
// Zub (wait a moment as a player would, tap the chosen power orbs, drag from Zub to the
// target and let go), and the pacing those lines follow.
#pragma once

#include <string>
#include <vector>

#include "core/geometry.h"
#include "replay.h"

namespace solve {

/// How quickly the scripted player acts. The defaults are a quick but human pace: the
/// award runs of the report are made at it.
struct Pacing {
    double thinkMs = 300;   ///< from the moment Zub rests to the first touch
    double tapGapMs = 150;  ///< after a tap on an orb
    double dragMs = 100;    ///< finger down on Zub to release
};

/// One launch: a wait on the perch (beyond the pacing's think time, for a moving hazard
/// to pass), the orbs tapped (by name), then a drag to `target` (content units).
struct Move {
    std::vector<std::string> picks;
    eng::Vec2 target;
    double waitMs = 0;
};

/// Appends the lines of `move` made from the rest `from`; returns the release's game time.
double appendMove(std::string& script, const Rest& from, const Move& move, const Pacing& pacing);

/// A time or a coordinate as the scripts write it: one decimal, none when whole ("450").
std::string scriptNumber(double v);

/// The latest time an "at" line of `script` names (0 for none).
double lastTimeOf(const std::string& script);

/// "drag (170, -164) from hill1" style text for reports.
std::string describe(const Rest& from, const Move& move);

}  // namespace solve
