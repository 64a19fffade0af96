/*
 * Turns the command line into GameOptions and picks the asset and save folders. parseOptions tries
 * the game's own options first and hands what is left to the SDL layer's consumeOption, then
 * checks combinations once all arguments are read. The helpers share one error string: a matched
 * option with a bad value still counts as matched, so callers test the string before they use the
 * value. The folder functions go from explicit choice to default.
 */
#include "app/options.h"

#include <cstdlib>
#include <system_error>

#include "libs/chapters.h"
#include "core/files.h"
#include "libs/overscan.h"
#include "sdl/parse_number.h"

namespace zub {

namespace {

/// The value of a game option at args[i] ("--name VALUE" or "--name=VALUE"); moves i to
/// its last argument. Nothing when args[i] is not that option.
std::optional<std::string> optionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name, std::string& error) {
    const std::string& a = args[i];
    // "--level=M1" leaves "M1"; "--level=" leaves an empty string without an error, so the caller
    // has to judge it.
    if (a.rfind(name + "=", 0) == 0) return a.substr(name.size() + 1);
    if (a != name) return std::nullopt;
    // The next option is no value ("--documents --headless"); "--name=--x" still gives one.
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        // An empty string, not nothing, marks the option as recognised, so the caller stops at
        // this error instead of trying other options.
        error = name + " needs a value";
        return std::string();
    }
    // Leaves i on the value, and the caller's loop then steps past it.
    return args[++i];
}

std::optional<double> parseNumber(const std::string& text) {
    double v = 0;
    if (!eng::sdl::parseNumber(text, v)) return std::nullopt;
    return v;
}

bool isDirectory(const std::filesystem::path& p) {
    std::error_code ec;
    // The error_code overload gives false for an unreadable path instead of throwing.
    return std::filesystem::is_directory(p, ec);
}

}  // namespace

// "all" gives the codes in the order of chapters(), a known code gives a list of just that one,
// and anything else gives nothing.
std::optional<std::vector<std::string>> autoplayChapters(const std::string& value) {
    std::vector<std::string> all;
    for (const Chapter& c : chapters()) all.push_back(c.code);
    if (value == "all") return all;
    if (findChapter(value)) return std::vector<std::string>{value};
    return std::nullopt;
}

// Stops at the first bad argument with false and a message in error; fields set by earlier
// arguments stay set in out.
bool parseOptions(const std::vector<std::string>& args, GameOptions& out, std::string& error) {
    error.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            // Parsing goes on after the help flag, so a later bad argument still makes the call
            // fail.
            out.help = true;
            continue;
        }
        if (args[i] == "--autoplay" || args[i].rfind("--autoplay=", 0) == 0) {
            // The chapter is optional: "--autoplay" alone plays chapter M.
            const bool named = args[i] != "--autoplay" || (i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0);
            // The 11 skipped characters are "--autoplay=", so "--autoplay=C" gives "C". A separate
            // value is taken only when it does not start with "-": in "--autoplay -h" the chapter
            // is M and "-h" is read next.
            const std::string value = args[i] == "--autoplay" ? (named ? args[++i] : "M") : args[i].substr(11);
            const auto chapters = autoplayChapters(value);
            if (!chapters) {
                error = "--autoplay takes a chapter (M, C, S or F) or all, not \"" + value + "\"";
                return false;
            }
            out.autoplay = true;
            out.autoplayChapters = *chapters;
            continue;
        }
        if (auto v = optionValue(args, i, "--documents", error)) {
            // Catches "--documents=", while an error already set by optionValue keeps its own
            // message.
            if (error.empty() && v->empty()) error = "--documents needs a folder";
            if (!error.empty()) return false;
            out.documents = *v;
            continue;
        }
        if (auto v = optionValue(args, i, "--overscan", error)) {
            if (!error.empty()) return false;
            out.startup.overscan = parseNumber(*v);
            // Text that is not a number and a number that Overscan refuses both end in the same
            // message.
            if (!out.startup.overscan || !Overscan::isUsable(*out.startup.overscan)) {
                error = "--overscan needs a number of steps below " + std::to_string(Overscan::kNoSceneSteps) +
                        ", not \"" + *v + "\"";
                return false;
            }
            continue;
        }
        if (auto v = optionValue(args, i, "--level", error)) {
            if (!error.empty()) return false;
            out.startup.level = LevelCode::parse(*v);
            if (!out.startup.level) {
                error = "--level needs a level such as M1, C12, S24 or F1, not \"" + *v + "\"";
                return false;
            }
            continue;
        }
        // consumeOption moves the copy past what it used; i goes to one before that, because the
        // loop adds one.
        std::size_t at = i;
        if (eng::sdl::consumeOption(args, at, out.run, error)) {
            if (!error.empty()) return false;
            i = at - 1;
            continue;
        }
        error = "unknown option \"" + args[i] + "\"";
        return false;
    }
    // Tested after the loop so that the order of the options does not matter.
    if (out.autoplay && (!out.documents.empty() || out.startup.level)) {
        error = "--autoplay starts from a new save of its own and from the splash screen; it takes no --documents "
                "or --level";
        return false;
    }
    // A chapter played alone after the first starts in its level 1; chapter M and the
    // whole game start at the splash screen.
    if (out.autoplay && out.autoplayChapters.front() != "M") out.startup.level = LevelCode{out.autoplayChapters.front(), 1};
    return true;
}

std::string helpText() {
    return "usage: zub [options]\n"
           "  --documents DIR        keep the save file in DIR (default: $ZUB_DOCUMENTS, else\n"
           "                         the user's data folder, ~/.local/share/zub)\n"
           "  --overscan N           frame the screen for a TV that cuts off its edges: N steps\n"
           "                         of 2.5 % on every side, for this run only (nothing is stored)\n"
           "  --level CODE           developers: start in a level, e.g. M1, C12, S24, F1 (stores\n"
           "                         its chapter as the current one), instead of the splash screen\n"
           "  --autoplay [CHAPTER]   developers: watch the game play a chapter (M, the default; C,\n"
           "                         S, F) or all of them (all) by itself with the stored\n"
           "                         solutions, from a new save in a temporary folder\n"
           "  --help                 show this text\n" +
           eng::sdl::optionsHelp();
}

std::filesystem::path findAssets(const std::filesystem::path& executableDir) {
    // A variable that is set but empty counts as unset. A set one is returned without checking
    // that the folder exists.
    if (const char* env = std::getenv("ZUB_ASSETS"); env && *env) return env;
    for (const std::filesystem::path& p : {executableDir / "assets", executableDir / ".." / "share" / "zub" / "assets"})
        if (isDirectory(p)) return p.lexically_normal();
    // The last resort is the source tree's folder, returned even when it does not exist.
    return std::filesystem::path(ZUB_SOURCE_DIR) / "assets";
}

// The option wins over the environment variable, which wins over the engine's default folder.
std::filesystem::path documentsFolder(const GameOptions& options) {
    if (!options.documents.empty()) return options.documents;
    if (const char* env = std::getenv("ZUB_DOCUMENTS"); env && *env) return env;
    return eng::Files::defaultDocumentsDir("zub");
}

}  // namespace zub
