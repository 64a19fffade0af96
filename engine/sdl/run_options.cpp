/*
 * Reads backend options one at a time into a RunOptions. consumeOption splits off an inline value,
 * checks the name against two lists, finds the value and then stores it according to the name,
 * with parseSize handling window sizes. A caller loops over its arguments with a shared index and
 * checks the error after a true result, since true means the option was recognised, not that its
 * value was good.
 */
#include "sdl/run_options.h"

#include <cmath>

#include "sdl/parse_number.h"

namespace eng::sdl {

namespace {

bool parseSize(const std::string& s, int& w, int& h) {
    const std::size_t x = s.find('x');
    if (x == std::string::npos) return false;
    double a = 0, b = 0;
    // The split is at the first "x", so "8x6x4" leaves "6x4" as the height, which parseNumber
    // refuses.
    if (!parseNumber(s.substr(0, x), a) || !parseNumber(s.substr(x + 1), b)) return false;
    // The range check also keeps the casts below defined. Whole numbers in exponent form pass:
    // "8e2x600" gives 800 by 600.
    if (a < 1 || b < 1 || a > 16384 || b > 16384 || a != std::floor(a) || b != std::floor(b)) return false;
    // Written after both sides pass, so a bad size leaves the earlier one in place.
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

bool consumeOption(const std::vector<std::string>& args, std::size_t& i, RunOptions& out, std::string& error) {
    if (i >= args.size()) return false;
    std::string name = args[i], inlineValue;
    bool hasInline = false;
    // Cuts at the first "=", so "--script=a=b.txt" yields the value "a=b.txt".
    if (const std::size_t eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
        inlineValue = name.substr(eq + 1);
        name.erase(eq);
        hasInline = true;
    }
    static const char* const flags[] = {"--headless", "--fullscreen", "--no-vsync"};
    static const char* const valued[] = {"--script", "--screenshot", "--quit-after",
                                         "--report", "--platform",   "--window"};
    bool isFlag = false, isValued = false;
    for (const char* f : flags) isFlag = isFlag || name == f;
    for (const char* v : valued) isValued = isValued || name == v;
    if (!isFlag && !isValued) return false;
    // Comes after the name check, so an argument that is not ours leaves the caller's error text
    // untouched.
    error.clear();
    std::size_t next = i + 1;
    if (isFlag) {
        i = next;
        if (hasInline) {
            error = name + " takes no value";
            return true;
        }
        if (name == "--headless") out.headless = true;
        if (name == "--fullscreen") out.fullscreen = true;
        if (name == "--no-vsync") out.vsync = false;
        return true;
    }
    std::string value;
    if (hasInline) {
        value = inlineValue;
    } else if (next < args.size() && args[next].rfind("--", 0) != 0) {
        // A following argument that starts with "--" is not taken as a value; the inline form can
        // still pass one.
        value = args[next++];
    } else {
        // Steps past the name alone, so in "--script --headless" the next call still reads
        // --headless.
        i = next;
        error = name + " needs a value";
        return true;
    }
    i = next;
    if (name == "--script") {
        if (value.empty()) error = "--script needs a file";
        out.script = value;
    } else if (name == "--report") {
        if (value.empty()) error = "--report needs a file";
        out.report = value;
    } else if (name == "--platform") {
        if (value.empty()) error = "--platform needs a name";
        out.platform = value;
    } else if (name == "--quit-after") {
        double ms = 0;
        // Negative times are refused because a negative quitAfterMs means no limit.
        if (!parseNumber(value, ms) || ms < 0)
            error = "--quit-after needs a time in ms, not \"" + value + "\"";
        else
            out.quitAfterMs = ms;
    } else if (name == "--window") {
        if (!parseSize(value, out.windowWidth, out.windowHeight))
            error = "--window needs WIDTHxHEIGHT, not \"" + value + "\"";
    } else if (name == "--screenshot") {
        const std::size_t colon = value.find(':');
        double ms = 0;
        // The first colon ends the time, so "500:a:b.png" means 500 ms and the file "a:b.png".
        // Repeated options append in argument order, where other options overwrite.
        if (colon == std::string::npos || !parseNumber(value.substr(0, colon), ms) || ms < 0 ||
            colon + 1 >= value.size())
            error = "--screenshot needs MS:FILE.png, not \"" + value + "\"";
        else
            out.screenshots.emplace_back(ms, value.substr(colon + 1));
    }
    return true;
}

std::string optionsHelp() {
    return "  --headless             run without a display: dummy video and audio, no real-time pacing\n"
           "  --script FILE          replay a timed input script (see docs/headless.md)\n"
           "  --screenshot MS:FILE   save what the player sees at MS ms as a PNG (repeatable)\n"
           "  --quit-after MS        end the run at MS ms of game time\n"
           "  --report FILE          write a JSON summary of the run when it ends\n"
           "  --platform NAME        report this platform name to the game (e.g. tvOS, Android)\n"
           "  --window WxH           window size in points (headless: picture size in pixels)\n"
           "  --fullscreen           start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --no-vsync             do not wait for the display's refresh\n";
}

}  // namespace eng::sdl
