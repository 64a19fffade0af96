/*
 * Writes moves as timed input lines and reads times back from such scripts. Times are absolute
 * game time, counted from the weld of the rest a move starts from, so a move's lines fit only a
 * script that leads to that very rest.
 */
#include "script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "core/clock.h"

namespace solve {

namespace {

std::string num(double v) { return scriptNumber(v); }

}  // namespace

std::string scriptNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

double appendMove(std::string& script, const Rest& from, const Move& move, const Pacing& pacing) {
    double t = from.timeMs + pacing.thinkMs + move.waitMs;
    // Taps follow the order of the picks, each moving the clock on by a frame and the gap. A name
    // with no matching orb adds nothing.
    for (const std::string& name : move.picks) {
        for (const BoxOrb& orb : from.orbs) {
            if (orb.name != name) continue;
            script += "at " + num(t) + "\ntap " + num(orb.at.x) + " " + num(orb.at.y) + "   # " + name + "\n";
            t += eng::kFrameMs + pacing.tapGapMs;
        }
    }
    script += "at " + num(t) + "\ndrag " + num(from.zub.x) + " " + num(from.zub.y) + " " + num(move.target.x) + " " +
              num(move.target.y) + " " + num(pacing.dragMs) + "\n";
    // With the default pacing, a rest at 1000 ms and no picks or wait, the drag starts at 1300 and
    // this returns 1400 plus one frame.
    return t + pacing.dragMs + eng::kFrameMs;
}

double lastTimeOf(const std::string& script) {
    double last = 0;
    std::size_t pos = 0;
    while ((pos = script.find("at ", pos)) != std::string::npos) {
        // Counts only at the start of a line, so "at " inside a trailing comment is ignored.
        if (pos == 0 || script[pos - 1] == '\n') last = std::max(last, std::atof(script.c_str() + pos + 3));
        pos += 3;
    }
    return last;
}

std::string describe(const Rest& from, const Move& move) {
    std::string s = move.waitMs > 0 ? "wait " + num(move.waitMs) + " ms, " : std::string();
    for (const std::string& p : move.picks) s += p + ", ";
    // The drag is given relative to Zub, while the script line holds the absolute target.
    const double dx = move.target.x - from.zub.x, dy = move.target.y - from.zub.y;
    return s + "drag (" + num(dx) + ", " + num(dy) + ") from " + from.perch;
}

}  // namespace solve
