// The floors of the source tree: every quoted include of engine/ and game/ names a file
// on its own floor or a lower one, so the code's dependencies run one way, down. The
// floors, from the bottom:
//   engine/core; engine/sdl, physics, audio, particles; engine/level;
//   game/base (context, store files, the scene base); game/libs and game/Published;
//   the help deck (game/slideView, game/mydata, game/config); game/classes; game/play;
//   the scene modules at the top of game/; game/app; game/main.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = ZUB_SOURCE_DIR;

/// The floor of a file named as its includes name it (relative to engine/ or game/), -1
/// for a name of neither tree.
int floorOf(const std::string& tree, const std::string& name) {
    const std::string folder = name.find('/') == std::string::npos ? "" : name.substr(0, name.find('/'));
    if (tree == "engine") {
        if (folder == "core") return 0;
        if (folder == "sdl" || folder == "physics" || folder == "audio" || folder == "particles") return 1;
        if (folder == "level") return 2;
        return -1;
    }
    if (folder == "base") return 10;
    if (folder == "libs" || folder == "Published") return 11;
    if (name.starts_with("slideView.") || name.starts_with("mydata.") || name == "config.h") return 12;
    if (folder == "classes") return 13;
    if (folder == "play") return 14;
    if (folder.empty()) return name == "main.cpp" ? 17 : 15;
    if (folder == "app") return 16;
    return -1;
}

/// The floor an include names, looked up where the build finds it: beside the engine's
/// folders, or beside the game's.
int floorOfInclude(const std::string& include) {
    if (fs::exists(kRoot / "engine" / include)) return floorOf("engine", include);
    if (fs::exists(kRoot / "game" / include)) return floorOf("game", include);
    return -1;
}

TEST(Floors, EveryIncludeRunsDown) {
    const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0;
    for (const char* tree : {"engine", "game"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / tree)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".h" && path.extension() != ".cpp") continue;
            const std::string name = fs::relative(path, kRoot / tree).generic_string();
            const int own = floorOf(tree, name);
            ASSERT_GE(own, 0) << tree << "/" << name << " lies on no floor";
            ++files;
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, quoted)) continue;
                const int target = floorOfInclude(m[1]);
                if (target < 0) continue;  // a header beside the file, or a third party's
                EXPECT_LE(target, own) << tree << "/" << name << ":" << number << " includes \"" << m[1]
                                       << "\", a floor above its own";
            }
        }
    }
    EXPECT_GT(files, 100);  // the trees were found
}

}  // namespace
