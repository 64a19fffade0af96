#include "sdl/input_script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/clock.h"
#include "core/engine.h"
#include "sdl/parse_number.h"

namespace eng::sdl {

namespace {

/// A script covers less than a day and a half of game time, so its times stay exact.
constexpr std::int64_t kLatestMs = 100000000;
// Small enough that a double holds each whole id exactly before it is cast to an integer.
constexpr std::int64_t kLargestTouchId = 1000000;

const char* const kDeviceTypes[] = {"keyboard", "gamepad", "joystick", "directionalPad"};

bool isDeviceType(const std::string& s) {
    return std::find(std::begin(kDeviceTypes), std::end(kDeviceTypes), s) != std::end(kDeviceTypes);
}

/// Reads the commands of one line; every check failure throws the reason.
class LineReader {
public:
    // The words must not be empty, because error texts quote the first one; parseScript skips
    // blank lines before it builds a reader.
    explicit LineReader(std::vector<std::string> words) : w_(std::move(words)) {}
    std::size_t size() const { return w_.size(); }
    // Index 0 is the command itself, so arguments start at 1. A missing one throws a std::string,
    // which parseScript catches and turns into its error.
    const std::string& word(std::size_t i) const {
        if (i >= w_.size()) throw std::string("\"" + w_[0] + "\" needs more arguments");
        return w_[i];
    }
    double number(std::size_t i) const {
        double v = 0;
        if (!parseNumber(word(i), v)) throw std::string("\"" + word(i) + "\" is not a number");
        return v;
    }
    // Milliseconds from 0 up to and including kLatestMs; the limit applies to this one value, not
    // to the clock it is added to.
    double duration(std::size_t i) const {
        const double v = number(i);
        if (v < 0) throw std::string("a time cannot be negative");
        if (v > kLatestMs) throw std::string("a script's times stay below " + std::to_string(kLatestMs) + " ms");
        return v;
    }
    // The id is optional: without it the touch is finger 0, the one the mouse uses. A fraction
    // such as 1.5 fails the floor comparison.
    std::int64_t touchId(std::size_t i) const {
        if (i >= w_.size()) return 0;
        const double v = number(i);
        if (v < 0 || v > kLargestTouchId || v != std::floor(v))
            throw std::string("a touch id is a whole number from 0 to " + std::to_string(kLargestTouchId));
        return static_cast<std::int64_t>(v);
    }
    // The range check comes before the cast, so the value fits an int.
    int side(std::size_t i) const {
        const double v = number(i);
        if (v < 1 || v > kLargestWindowSide || v != std::floor(v))
            throw std::string("a window side is a whole number of pixels from 1 to " + std::to_string(kLargestWindowSide));
        return static_cast<int>(v);
    }
    // The fallback is returned unchecked, which lets a caller pass "" to detect a missing
    // argument.
    std::string device(std::size_t i, const char* fallback) const {
        if (i >= w_.size()) return fallback;
        if (!isDeviceType(w_[i])) throw std::string("unknown device \"" + w_[i] + "\"");
        return w_[i];
    }
    // The count includes the command word: 4 for "tap" means x, y and an id.
    void noMoreThan(std::size_t n) const {
        if (w_.size() > n) throw std::string("too many arguments to \"" + w_[0] + "\"");
    }

private:
    std::vector<std::string> w_;
};

ScriptEvent eventAt(ScriptEvent::Kind kind, double t) {
    ScriptEvent e;
    e.kind = kind;
    e.timeMs = t;
    return e;
}

ScriptEvent touchAt(double t, Phase phase, double x, double y, std::int64_t id) {
    ScriptEvent e = eventAt(ScriptEvent::Kind::Touch, t);
    e.touch.phase = phase;
    e.touch.x = x;
    e.touch.y = y;
    e.touch.id = id;
    return e;
}

ScriptEvent keyAt(double t, const std::string& name, const std::string& state, const std::string& device) {
    ScriptEvent e = eventAt(ScriptEvent::Kind::Key, t);
    e.name = name;
    e.state = state;
    e.deviceType = device;
    return e;
}

Phase phaseNamed(const std::string& s) {
    if (s == "began") return Phase::Began;
    if (s == "moved") return Phase::Moved;
    if (s == "ended") return Phase::Ended;
    if (s == "cancelled") return Phase::Cancelled;
    throw std::string("unknown touch phase \"" + s + "\"");
}

}  // namespace

// Relies on the events being sorted, so that the last is the latest. A quit at 500 ms with a last
// event at 800 ms still gives 800.
double Script::endMs() const {
    double end = events.empty() ? 0 : events.back().timeMs;
    if (quitMs) end = std::max(end, *quitMs);
    return end;
}

std::optional<Script> parseScript(const std::string& text, std::string& error) {
    Script script;
    double now = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error matches the text.
        ++number;
        // A '#' starts a comment wherever it stands, even within a word.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        const LineReader r(words);
        const std::string& cmd = words[0];
        auto& ev = script.events;
        try {
            if (cmd == "wait") {
                r.noMoreThan(2);
                now += r.duration(1);
                // Single waits are within the limit, but their sum may not be: two of 60000000 ms
                // pass one by one and reach 120000000 together.
                if (now > kLatestMs) throw std::string("a script's times stay below " + std::to_string(kLatestMs) + " ms");
            } else if (cmd == "at") {
                r.noMoreThan(2);
                // Sets the clock outright and may move it back, so events can be appended out of
                // time order until the final sort.
                now = r.duration(1);
            } else if (cmd == "touch") {
                r.noMoreThan(5);
                // The clock stays put, so touch lines in a row fall on the same moment unless a
                // wait separates them.
                ev.push_back(touchAt(now, phaseNamed(r.word(1)), r.number(2), r.number(3), r.touchId(4)));
            } else if (cmd == "tap") {
                r.noMoreThan(4);
                const std::int64_t id = r.touchId(3);
                ev.push_back(touchAt(now, Phase::Began, r.number(1), r.number(2), id));
                // The finger lifts one frame after it lands, and the clock moves on with it, so
                // the next command starts at the release.
                ev.push_back(touchAt(now + kFrameMs, Phase::Ended, r.number(1), r.number(2), id));
                now += kFrameMs;
            } else if (cmd == "drag") {
                r.noMoreThan(7);
                const double x1 = r.number(1), y1 = r.number(2), x2 = r.number(3), y2 = r.number(4);
                const double length = r.duration(5);
                if (length > kLongestDragMs)
                    throw std::string("a drag lasts at most " + std::to_string(static_cast<int>(kLongestDragMs)) + " ms");
                const std::int64_t id = r.touchId(6);
                // About one move per frame: 100 ms at 60 Hz gives 6. At least one is made, which
                // keeps a drag of length 0 from dividing by zero below.
                const int steps = std::max(1, static_cast<int>(std::lround(length / kFrameMs)));
                ev.push_back(touchAt(now, Phase::Began, x1, y1, id));
                // Counting from 1 to steps makes the last fraction exactly 1. From x = 100 to 160
                // in 6 steps, the moves go to 110, 120 and so on up to 160.
                for (int k = 1; k <= steps; ++k) {
                    const double f = static_cast<double>(k) / steps;
                    ev.push_back(touchAt(now + length * f, Phase::Moved, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, id));
                }
                // The lift comes a frame after the last move, so the finger rests at the end point
                // first.
                ev.push_back(touchAt(now + length + kFrameMs, Phase::Ended, x2, y2, id));
                now += length + kFrameMs;
            } else if (cmd == "key") {
                r.noMoreThan(4);
                const std::string& state = r.word(1);
                if (state != "down" && state != "up") throw std::string("a key goes \"down\" or \"up\"");
                ev.push_back(keyAt(now, r.word(2), state, r.device(3, "keyboard")));
            } else if (cmd == "press") {
                r.noMoreThan(3);
                const std::string device = r.device(2, "keyboard");
                ev.push_back(keyAt(now, r.word(1), "down", device));
                // As with a tap, the release follows one frame later and the clock moves to it.
                ev.push_back(keyAt(now + kFrameMs, r.word(1), "up", device));
                now += kFrameMs;
            } else if (cmd == "axis") {
                r.noMoreThan(4);
                ScriptEvent e = eventAt(ScriptEvent::Kind::Axis, now);
                e.name = r.word(1);
                e.value = r.number(2);
                if (e.value < -1 || e.value > 1) throw std::string("an axis value lies in -1..1");
                e.deviceType = r.device(3, "gamepad");
                ev.push_back(e);
            } else if (cmd == "device") {
                r.noMoreThan(3);
                ScriptEvent e = eventAt(ScriptEvent::Kind::Device, now);
                e.state = r.word(1);
                if (e.state != "connected" && e.state != "disconnected")
                    throw std::string("a device is \"connected\" or \"disconnected\"");
                // Words are never empty, so an empty type can come just from the fallback and
                // means that the argument is missing.
                e.deviceType = r.device(2, "");
                if (e.deviceType.empty()) throw std::string("\"device\" needs a device type");
                ev.push_back(e);
            } else if (cmd == "resize") {
                r.noMoreThan(3);
                ScriptEvent e = eventAt(ScriptEvent::Kind::Resize, now);
                e.width = r.side(1);
                e.height = r.side(2);
                ev.push_back(e);
            } else if (cmd == "quit") {
                r.noMoreThan(1);
                // The first quit line counts, and later ones are ignored. Parsing goes on, so the
                // lines after it are still checked and their events kept.
                if (!script.quitMs) script.quitMs = now;
            } else {
                throw std::string("unknown command \"" + cmd + "\"");
            }
        } catch (const std::string& why) {
            // The events read so far are discarded with the script; the caller gets nullopt and
            // the reason.
            error = "script line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
    }
    // Stable, so events of the same time keep their script order; a key's "down" and "up" at one
    // moment must not swap.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.timeMs < b.timeMs; });
    return script;
}

ScriptPlayer::ScriptPlayer(Script script, DevicePtr keyboard, ResizeHandler onResize)
    : script_(std::move(script)), onResize_(std::move(onResize)) {
    // Scripted keys come from the keyboard device passed in, not from a second one; if it is null,
    // deviceFor makes one on first use.
    devices_["keyboard"] = std::move(keyboard);
}

// Creates a type's device on first use and returns the same one afterwards, so its connected state
// lasts between events.
DevicePtr ScriptPlayer::deviceFor(const std::string& type) {
    DevicePtr& d = devices_[type];
    if (!d) {
        d = std::make_shared<InputDevice>();
        d->type = type;
        d->descriptor = "scripted " + type;
    }
    return d;
}

void ScriptPlayer::postDue(double nowMs) {
    // Most frames have nothing due.
    while (next_ < script_.events.size() && script_.events[next_].timeMs <= nowMs + 1e-6) {
        Engine& eng = engine();
        const ScriptEvent& e = script_.events[next_++];
        switch (e.kind) {
            case ScriptEvent::Kind::Touch: eng.postTouch(e.touch); break;
            case ScriptEvent::Kind::Key: eng.postKey(KeyEvent{e.name, e.state, deviceFor(e.deviceType)}); break;
            case ScriptEvent::Kind::Axis: eng.postAxis(AxisEvent{e.name, e.value, deviceFor(e.deviceType)}); break;
            case ScriptEvent::Kind::Device: {
                DevicePtr d = deviceFor(e.deviceType);
                d->connected = e.state == "connected";
                eng.postDevice(InputDeviceEvent{d, e.state});
                break;
            }
            case ScriptEvent::Kind::Resize:
                if (onResize_)
                    onResize_(e.width, e.height);
                else
                    eng.postResize(e.width, e.height);
                break;
        }
    }
}

}  // namespace eng::sdl
