// Fuzz target: a headless input script. The parser accepts it or names the bad line;
// an accepted script has its events in time order at finite times, and plays into an
// engine for up to ten seconds of game time.
#include <cmath>
#include <memory>
#include <string>

#include "core/engine.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "sdl/input_script.h"

namespace zub_fuzz {

int script(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<eng::sdl::Script> parsed = eng::sdl::parseScript(text, error);
    if (!parsed) {
        if (error.rfind("script line ", 0) != 0) fail("a refused script without the line that is wrong");
        return 0;
    }
    double last = 0;
    for (const eng::sdl::ScriptEvent& e : parsed->events) {
        if (!std::isfinite(e.timeMs) || e.timeMs < last) fail("script events out of time order");
        last = e.timeMs;
    }
    eng::EngineConfig config;
    config.echoConsole = false;
    eng::Engine engine(config);
    auto keyboard = std::make_shared<eng::InputDevice>();
    keyboard->type = "keyboard";
    eng::sdl::ScriptPlayer player(std::move(*parsed), keyboard);
    for (int frame = 0; frame < 600 && !player.finished(); ++frame) {
        player.postDue(engine.clock.nowMs());
        engine.step();
    }
    return 0;
}

}  // namespace zub_fuzz
