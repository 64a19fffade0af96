// Input scripts: what each command puts on the timeline, and the line-numbered refusals.
#include <gtest/gtest.h>

#include "sdl/input_script.h"

using eng::sdl::parseScript;
using eng::sdl::ScriptEvent;

namespace {

// Writes an event as one line of text, so that a whole timeline can be compared as a list of
// strings. The time is rounded to one decimal, which makes 1016.67 read 1016.7.
std::string describe(const ScriptEvent& e) {
    char t[32];
    std::snprintf(t, sizeof t, "%.1f ", e.timeMs);
    std::string s = t;
    // Reads just the fields that belong to the event's kind.
    switch (e.kind) {
        case ScriptEvent::Kind::Touch: {
            char buf[96];
            std::snprintf(buf, sizeof buf, "touch %s %g %g #%lld", eng::phaseName(e.touch.phase), e.touch.x, e.touch.y,
                          static_cast<long long>(e.touch.id));
            return s + buf;
        }
        case ScriptEvent::Kind::Key: return s + "key " + e.name + " " + e.state + " " + e.deviceType;
        case ScriptEvent::Kind::Axis: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", e.value);
            return s + "axis " + e.name + " " + buf + " " + e.deviceType;
        }
        case ScriptEvent::Kind::Device: return s + "device " + e.deviceType + " " + e.state;
        case ScriptEvent::Kind::Resize: return s + "resize " + std::to_string(e.width) + "x" + std::to_string(e.height);
    }
    return s;
}

// The script has a running time: "wait" adds to it, "at" sets it, and a tap or press moves it on
// by one frame of 16.67 ms. That is why the touch after the tap at 100 begins at 116.7. Key, axis,
// device and resize commands take no time, so four events share 516.7.
TEST(InputScriptTest, CommandsOnTheTimeline) {
    const char* text =
        "# open the level\n"
        "wait 100\n"
        "tap 320 480\n"
        "touch began 10 20 3   # a second finger\n"
        "at 500\n"
        "press enter\n"
        "key down left gamepad\n"
        "axis leftX -1\n"
        "device disconnected gamepad\n"
        "resize 1080 2340\n"
        "at 1000\n"
        "drag 100 100 200 300 50\n"
        "quit\n";
    std::string error;
    const auto script = parseScript(text, error);
    // Stops on a refused script, since the result is dereferenced below, and shows the parser's
    // reason.
    ASSERT_TRUE(script) << error;
    std::vector<std::string> got;
    for (const auto& e : script->events) got.push_back(describe(e));
    // The 50 ms drag is three frames long, so it moves in thirds: x goes 100, 133.333, 166.667,
    // 200 and y 100, 166.667, 233.333, 300. The release follows one frame after the last move, at
    // 1066.7.
    const std::vector<std::string> expected = {
        "100.0 touch began 320 480 #0",
        "116.7 touch ended 320 480 #0",
        "116.7 touch began 10 20 #3",
        "500.0 key enter down keyboard",
        "516.7 key enter up keyboard",
        "516.7 key left down gamepad",
        "516.7 axis leftX -1 gamepad",
        "516.7 device gamepad disconnected",
        "516.7 resize 1080x2340",
        "1000.0 touch began 100 100 #0",
        "1016.7 touch moved 133.333 166.667 #0",
        "1033.3 touch moved 166.667 233.333 #0",
        "1050.0 touch moved 200 300 #0",
        "1066.7 touch ended 200 300 #0",
    };
    EXPECT_EQ(got, expected);
    // "quit" adds no event to the list but sets a time of its own, the running time after the
    // drag: 1000 + 50 + 16.67.
    ASSERT_TRUE(script->quitMs);
    EXPECT_NEAR(*script->quitMs, 1066.67, 0.01);
    EXPECT_NEAR(script->endMs(), 1066.67, 0.01);
}

TEST(InputScriptTest, BadLinesAreRefusedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 10\njump 3", "script line 2: unknown command \"jump\""},
        {"wait -5", "script line 1: a time cannot be negative"},
        {"wait soon", "script line 1: \"soon\" is not a number"},
        {"tap 10", "script line 1: \"tap\" needs more arguments"},
        {"tap 1 2 3 4", "script line 1: too many arguments to \"tap\""},
        {"touch pressed 1 2", "script line 1: unknown touch phase \"pressed\""},
        {"tap 1 2 -1", "script line 1: a touch id is a whole number from 0 to 1000000"},
        {"tap 1 2 1e300", "script line 1: a touch id is a whole number from 0 to 1000000"},
        {"drag 1 2 3 4 60001", "script line 1: a drag lasts at most 60000 ms"},
        {"wait 1e300", "script line 1: a script's times stay below 100000000 ms"},
        {"wait 99999999\nwait 99999999", "script line 2: a script's times stay below 100000000 ms"},
        {"resize 0 960", "script line 1: a window side is a whole number of pixels from 1 to 8192"},
        {"resize 640 960.5", "script line 1: a window side is a whole number of pixels from 1 to 8192"},
        {"resize 640", "script line 1: \"resize\" needs more arguments"},
        {"key held enter", "script line 1: a key goes \"down\" or \"up\""},
        {"axis leftX 2", "script line 1: an axis value lies in -1..1"},
        {"axis leftX nan", "script line 1: \"nan\" is not a number"},
        {"press enter mouse", "script line 1: unknown device \"mouse\""},
        {"device connected", "script line 1: \"device\" needs a device type"},
    };
    for (const auto& [text, message] : cases) {
        // New for each case, so a message left by the previous one cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(parseScript(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

}  // namespace
