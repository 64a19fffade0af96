// The resource roots of the play tests and benchmarks: folders made once per run whose
// "levels" holds fixture maps (tests/fixtures/levels by default) and whose other folders
// are the shipped assets' (as symbolic links), so the play scenes load the fixtures by
// their game paths ("levels/M1.json").
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace play_testing {

/// A resource root whose "levels" is `levels` (a folder of the source tree, relative to it).
inline std::filesystem::path resourceRootWithLevels(const std::string& levels) {
    static std::map<std::string, std::filesystem::path> roots;
    static std::vector<std::filesystem::path> made;
    if (auto it = roots.find(levels); it != roots.end()) return it->second;
    const std::filesystem::path source = ZUB_SOURCE_DIR;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("zub-play-assets-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(roots.size()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(source / "assets"))
        if (entry.path().filename() != "levels")
            std::filesystem::create_symlink(entry.path(), dir / entry.path().filename());
    std::filesystem::create_directory_symlink(source / levels, dir / "levels");
    if (made.empty())
        std::atexit([] {
            std::error_code ec;
            for (const auto& d : made) std::filesystem::remove_all(d, ec);  // the links, not what they point to
        });
    made.push_back(dir);
    roots[levels] = dir;
    return dir;
}

inline std::filesystem::path playResourceRoot() { return resourceRootWithLevels("tests/fixtures/levels"); }

}  // namespace play_testing
